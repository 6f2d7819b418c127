#include "input/section_build.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "model/mesh_fixture.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using Changes = std::initializer_list<std::pair<Field, const char*>>;

using test::panel;

SectionModel built(int type, Changes changes = {}) {
    SectionModel m;
    build_section(m, read_column_input(panel(type, changes)));
    return m;
}

// Distinct texts in every material box, to see which box feeds which field (each within its
// range: a modulus is at least 1000 MPa).
const Changes kNumberedMaterials = {
    {Field::EdgeConcreteFc, "1.1"},
    {Field::EdgeConcreteE0, "0.0012"},
    {Field::EdgeConcreteEcu, "0.0013"},
    {Field::EdgeConcreteFcu, "1.4"},
    {Field::Core1ConcreteFc, "2.1"},
    {Field::Core1ConcreteE0, "0.0022"},
    {Field::Core1ConcreteEcu, "0.0023"},
    {Field::Core1ConcreteFcu, "2.4"},
    {Field::Core2ConcreteFc, "3.1"},
    {Field::Core2ConcreteE0, "0.0032"},
    {Field::Core2ConcreteEcu, "0.0033"},
    {Field::Core2ConcreteFcu, "3.4"},
    {Field::BarEs, "4100"},
    {Field::BarFy, "4.2"},
    {Field::SteelEs, "5100"},
    {Field::SteelFy, "5.2"},
};

TEST(FiberMaterials, EachFiberTypeGetsItsGroupWithTheCrossedFcuEcuBoxes) {
    const SectionModel m = built(8, kNumberedMaterials);
    struct Expected {
        int ty;
        double fc, e0, ecu, fcu;  // from the boxes in the order 14, 15, 16, 17 of each group
    };
    const Expected concrete[] = {{FT_EDGE_CONCRETE, 1.1, 0.0012, 0.0013, 1.4},
                                 {FT_CORE_CONCRETE1, 2.1, 0.0022, 0.0023, 2.4},
                                 {FT_CORE_CONCRETE1_DEDUCT, 2.1, 0.0022, 0.0023, 2.4},
                                 {FT_CORE_CONCRETE2, 3.1, 0.0032, 0.0033, 3.4}};
    int seen = 0;
    for (int i = 1; i <= m.FIB.size(); ++i) {
        const TFIB& f = m.FIB[i];
        for (const Expected& e : concrete) {
            if (f.TY != e.ty) continue;
            ++seen;
            EXPECT_EQ(f.CONCTYPE, 1);
            EXPECT_EQ(f.FC, e.fc);
            EXPECT_EQ(f.E0, e.e0);
            EXPECT_EQ(f.ECU, e.ecu);
            EXPECT_EQ(f.FCU, e.fcu);
            EXPECT_EQ(f.STEELTYPE, 0);
            EXPECT_EQ(f.ES, 0.0);
        }
        if (f.TY == FT_REBAR || f.TY == FT_STEEL) {
            ++seen;
            EXPECT_EQ(f.STEELTYPE, 1);
            EXPECT_EQ(f.ES, f.TY == FT_REBAR ? 4100 : 5100);
            EXPECT_EQ(f.FY, f.TY == FT_REBAR ? 4.2 : 5.2);
            EXPECT_EQ(f.CONCTYPE, 0);
            EXPECT_EQ(f.FC, 0.0);
        }
    }
    EXPECT_EQ(seen, 404);
}

TEST(FiberMaterials, AGroupNoFiberUsesIsNotRead) {
    // Type 1 has no steel shape and no core concrete (2).
    const SectionModel m = built(1, {{Field::SteelEs, "0"}, {Field::Core2ConcreteFc, "abc"}});
    EXPECT_EQ(m.FIB.size(), 248);
}

SectionModel snapshot_of(const SectionModel& m) { return m; }

void expect_same_section(const SectionModel& a, const SectionModel& b) {
    EXPECT_EQ(static_cast<const SectionVars&>(a), static_cast<const SectionVars&>(b));
    EXPECT_EQ(a.FIB.size(), b.FIB.size());
    EXPECT_EQ(a.FIB, b.FIB);
}

// Every refused input: the message names the field by its label for that section type, and
// the model keeps the section it held before, variables, fibers and materials alike.
TEST(BuildSection, RefusedInputNamesTheFieldAndChangesNothing) {
    struct Case {
        int type;
        Changes changes;
        const char* label;
    };
    const Case cases[] = {
        // Counts below their limits, or above the fiber cap.
        {1, {{Field::MeshDivisionsX, "1"}}, "X方向划分网格数量"},
        {1, {{Field::MeshDivisionsY, "0"}}, "Y方向划分网格数量"},
        {6, {{Field::MeshDivisionsX, "1"}}, "X方向划分网格数量"},
        {2, {{Field::MeshDivisionsX, "-1"}}, "环向划分网格数量"},
        {5, {{Field::MeshDivisionsY, "-1"}}, "径向划分网格数量"},
        {7, {{Field::FlangeDivisions, "-1"}}, "翼缘划分网格数量"},
        {8, {{Field::WebDivisions, "-1"}}, "钢管内径向划分数量"},
        {1, {{Field::XBarRows, "3000000"}}, "X方向钢筋：排数"},
        // Negative bar counts and diameters.
        {1, {{Field::XBarsPerRow, "-1"}}, "X方向钢筋：根数"},
        {1, {{Field::YBarRows, "-2"}}, "Y方向钢筋：排数"},
        {2, {{Field::XBarRows, "-1"}}, "环向钢筋：排数"},
        {1, {{Field::XBarDiameter, "-25"}}, "X方向钢筋：直径"},
        {1, {{Field::CornerBars, "-1"}}, "角部钢筋：根数"},
        {1, {{Field::CornerBarDiameter, "-0.1"}}, "角部钢筋：直径"},
        // Zero or negative sizes; covers and walls that leave no core.
        {1, {{Field::SectionWidth, "0"}}, "截面宽度B"},
        {1, {{Field::SectionDepth, "-2200"}}, "截面宽度H"},
        {2, {{Field::SectionWidth, "0"}}, "直径D"},
        {5, {{Field::SectionWidth, "-1"}}, "钢管直径D"},
        {1, {{Field::CoverOrWall, "1100"}}, "保护层厚度as"},
        {1, {{Field::CoverOrWall, "-1"}}, "保护层厚度as"},
        {2, {{Field::CoverOrWall, "1100"}}, "保护层厚度as"},
        {5, {{Field::CoverOrWall, "1100"}}, "钢管厚度tw"},
        {6, {{Field::PlateThicknessY, "1100"}}, "Y方向板厚"},
        {6, {{Field::CoverOrWall, "-5"}}, "X方向板厚"},
        // Steel shapes with negative sizes or flanges thicker than half the depth.
        {3, {{Field::ShapeYFlangeThickness, "900"}}, "型钢Y方向：翼缘厚度tf"},
        {3, {{Field::ShapeXFlangeWidth, "-600"}}, "型钢X方向：截面宽度b"},
        {4, {{Field::ShapeYWebThickness, "-20"}}, "型钢Y方向：腹板厚度tw"},
        {8, {{Field::ShapeYFlangeThickness, "900"}}, "钢管：翼缘厚度tf"},
        // Meshes above two million fibers name the counts that make them.
        {1,
         {{Field::MeshDivisionsX, "1500"}, {Field::MeshDivisionsY, "1500"}},
         "X方向划分网格数量"},
        {8,
         {{Field::FlangeDivisions, "1500"}, {Field::WebDivisions, "1500"}},
         "钢管内环向划分数量"},
        // Texts that are not numbers, and selectors outside their items.
        {1, {{Field::XBarsPerRow, "12.5"}}, "X方向钢筋：根数"},
        {1, {{Field::SectionWidth, "abc"}}, "截面宽度B"},
        {1, {{Field::SectionType, "8"}}, "截面类型"},
        {1, {{Field::EdgeConcreteLaw, "4"}}, "边缘区混凝土本构：本构类型"},  // past the last law
        {8,
         {{Field::Core1ConcreteLaw, "-1"}},
         "核心区混凝土本构(1)：本构类型"},  // nothing selected: no law
        {8, {{Field::SteelLaw, "-1"}}, "型钢本构：本构类型"},
        // Material boxes, found through the fibers that read them.
        {1, {{Field::BarEs, "0"}}, "钢筋本构：弹性模量 Es"},
        {5, {{Field::SteelEs, "0"}}, "型钢本构：弹性模量 Es"},
        {8, {{Field::Core2ConcreteFc, "abc"}}, "核心区混凝土本构(2)：受压屈服强度fc"},
        {1, {{Field::EdgeConcreteEcu, "x"}}, "边缘区混凝土本构：极限强度对应应变ecu"},
    };
    SectionModel m = built(3, kNumberedMaterials);
    const SectionModel before = snapshot_of(m);
    for (const Case& c : cases) {
        const std::string where = "type " + std::to_string(c.type) + ", " +
                                  field_name(c.changes.begin()->first) + std::string(" = ") +
                                  c.changes.begin()->second;
        try {
            build_section(m, read_column_input(panel(c.type, c.changes)));
            ADD_FAILURE() << "accepted: " << where;
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.label), std::string::npos)
                << where << ": " << e.what();
        }
        expect_same_section(m, before);
    }
}

TEST(BuildSection, MessagesSayWhatIsAllowed) {
    struct Case {
        Changes changes;
        const char* allowed;
    };
    const Case cases[] = {
        {{{Field::MeshDivisionsX, "1"}}, "5 到 2000000"},
        {{{Field::XBarsPerRow, "-1"}}, "0 到 2000000"},
        {{{Field::MeshDivisionsX, "1500"}, {Field::MeshDivisionsY, "1500"}}, "2000000"},
        {{{Field::XBarDiameter, "-25"}}, "1 到 100000"},
    };
    for (const Case& c : cases) {
        SectionModel m;
        try {
            build_section(m, read_column_input(panel(1, c.changes)));
            ADD_FAILURE() << "accepted: " << c.changes.begin()->first;
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.allowed), std::string::npos) << e.what();
        }
    }
}

TEST(BuildSection, AGoodPanelAfterARefusedOneRebuildsEverything) {
    SectionModel m = built(3);
    EXPECT_THROW(build_section(m, read_column_input(panel(8, {{Field::WebDivisions, "-1"}}))),
                 InputError);
    build_section(m, read_column_input(panel(8)));
    EXPECT_EQ(m.SEC_TYPE, 8);
    EXPECT_EQ(m.FIB.size(), 404);
    EXPECT_EQ(m.FIB[404].STEELTYPE, 1);
    EXPECT_EQ(m.FIB[404].ES, 215000.0);
}

}  // namespace
}  // namespace zelqor
