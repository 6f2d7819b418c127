// The input check of the section chain, one table per family: each input is either refused,
// with the field's label in the message and the model left as it was, or still computed when it
// is unusual but physically meaningful.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "input/section_build.h"
#include "model/mesh_fixture.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using Changes = std::initializer_list<std::pair<Field, const char*>>;

struct Case {
    int type;
    Changes changes;
    const char* label;  // the field the refusal names; nullptr: the input computes
};

using test::panel;

std::string describe(const Case& c) {
    std::string text = "type " + std::to_string(c.type);
    for (const auto& [field, value] : c.changes)
        text += std::string(" ") + field_name(field) + "=" + value;
    return text;
}

void expect_checked(const Case* begin, const Case* end) {
    SectionModel reference;
    build_section(reference, read_column_input(panel(3, {})));
    for (const Case* c = begin; c != end; ++c) {
        SectionModel m = reference;
        try {
            build_section(m, read_column_input(panel(c->type, c->changes)));
            if (c->label != nullptr) {
                ADD_FAILURE() << "accepted: " << describe(*c);
                continue;
            }
            // A computed section has fibers, all finite, and some concrete or steel.
            double area = 0;
            for (int i = 1; i <= m.FIB.size(); ++i) {
                EXPECT_TRUE(std::isfinite(m.FIB[i].X) && std::isfinite(m.FIB[i].Y) &&
                            std::isfinite(m.FIB[i].A))
                    << describe(*c) << " fiber " << i;
                area += m.FIB[i].A;
            }
            EXPECT_GT(area, 0) << describe(*c);
        } catch (const InputError& e) {
            if (c->label == nullptr) {
                ADD_FAILURE() << "refused: " << describe(*c) << ": " << e.what();
                continue;
            }
            EXPECT_NE(std::string(e.what()).find(std::string("“") + c->label + "”"),
                      std::string::npos)
                << describe(*c) << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("超出允许范围"), std::string::npos) << e.what();
            EXPECT_EQ(static_cast<const SectionVars&>(m),
                      static_cast<const SectionVars&>(reference))
                << describe(*c);
            EXPECT_EQ(m.FIB, reference.FIB) << describe(*c);
        }
    }
}

// Mesh counts too small to hold the section's material or its lever arms.
TEST(InputCheck, Meshes) {
    const Case cases[] = {
        {1, {{Field::MeshDivisionsX, "2"}}, "X方向划分网格数量"},  // no core cells at all
        {1, {{Field::MeshDivisionsY, "4"}}, "Y方向划分网格数量"},
        {6, {{Field::MeshDivisionsX, "2"}, {Field::MeshDivisionsY, "2"}}, "X方向划分网格数量"},
        {5, {{Field::MeshDivisionsX, "0"}}, "环向划分网格数量"},  // no fibers
        {2, {{Field::MeshDivisionsX, "1"}}, "环向划分网格数量"},  // the whole disc at one point
        {7, {{Field::MeshDivisionsX, "2"}}, "环向划分网格数量"},
        {5, {{Field::MeshDivisionsY, "0"}}, "径向划分网格数量"},
        {3, {{Field::FlangeDivisions, "1"}}, "翼缘划分网格数量"},
        {4, {{Field::WebDivisions, "0"}}, "腹板划分网格数量"},
        {8, {{Field::FlangeDivisions, "2"}}, "钢管内环向划分数量"},
        {8, {{Field::WebDivisions, "0"}}, "钢管内径向划分数量"},
        // The coarsest meshes that still represent their sections.
        {1, {{Field::MeshDivisionsX, "5"}, {Field::MeshDivisionsY, "5"}}, nullptr},
        {6, {{Field::MeshDivisionsX, "5"}, {Field::MeshDivisionsY, "7"}}, nullptr},
        {2, {{Field::MeshDivisionsX, "3"}, {Field::MeshDivisionsY, "1"}}, nullptr},
        {3, {{Field::FlangeDivisions, "2"}, {Field::WebDivisions, "2"}}, nullptr},
        {8, {{Field::FlangeDivisions, "3"}, {Field::WebDivisions, "1"}}, nullptr},
    };
    expect_checked(std::begin(cases), std::end(cases));
}

// Parts that cannot stand where the mesh puts them.
TEST(InputCheck, Geometry) {
    const Case cases[] = {
        {3,
         {{Field::SectionWidth, "1500"},
          {Field::SectionDepth, "1500"},
          {Field::ShapeYDepth, "1600"},
          {Field::ShapeXDepth, "1600"}},
         "型钢Y方向：截面高度h"},
        {3, {{Field::ShapeXFlangeWidth, "2300"}}, "型钢X方向：截面宽度b"},
        {4, {{Field::ShapeYFlangeWidth, "2300"}}, "型钢Y方向：截面宽度b"},
        {7,
         {{Field::ShapeYDepth, "2100"}, {Field::ShapeYFlangeWidth, "900"}},
         "型钢Y方向：截面高度h"},                                 // corners outside the circle
        {1, {{Field::XBarDiameter, "3000"}}, "X方向钢筋：直径"},  // bars sticking out
        {1, {{Field::CornerBarDiameter, "81"}}, "角部钢筋：直径"},
        {1,
         {{Field::XBarsPerRow, "100"}, {Field::XBarDiameter, "30"}},
         "X方向钢筋：根数"},                                   // overlapping in a row
        {2, {{Field::XBarsPerRow, "400"}}, "环向钢筋：根数"},  // overlapping on a ring
        {1,
         {{Field::XBarRows, "2"}, {Field::XBarDiameter, "50"}, {Field::CoverOrWall, "60"}},
         "X方向钢筋：排数"},                                // rows 40 apart
        {1, {{Field::XBarRows, "30"}}, "X方向钢筋：排数"},  // rows past the centre
        {8, {{Field::YBarRows, "30"}}, "Y方向钢筋：排数"},
        {2, {{Field::XBarRows, "30"}}, "环向钢筋：排数"},  // rings past the centre
        // Steel shapes in the cover, on the bars, or crossing each other but at their webs.
        {3,
         {{Field::ShapeYDepth, "2150"}},
         "型钢Y方向：截面高度h"},  // inside the section, in the cover
        {4, {{Field::ShapeYFlangeWidth, "2130"}}, "型钢Y方向：截面宽度b"},
        {7,
         {{Field::ShapeYDepth, "2000"}, {Field::ShapeYFlangeWidth, "800"}},
         "型钢Y方向：截面高度h"},
        {3,
         {{Field::ShapeYDepth, "2060"}},
         "型钢Y方向：截面高度h"},  // a flange on the inner row of bars
        {7,
         {{Field::ShapeYDepth, "2030"}, {Field::ShapeYFlangeWidth, "100"}},
         "型钢Y方向：截面高度h"},  // on a ring bar
        {3,
         {{Field::ShapeYFlangeWidth, "1000"},
          {Field::ShapeXDepth, "800"},
          {Field::ShapeXFlangeWidth, "1600"}},
         "型钢Y方向：截面宽度b"},  // flanges crossing
        {3,
         {{Field::ShapeYDepth, "130"}},
         "型钢Y方向：截面高度h"},  // the X web through the Y flanges
        {7, {{Field::ShapeXDepth, "130"}}, "型钢X方向：截面高度h"},
        {8, {{Field::ShapeYDepth, "5000"}}, "钢管：截面高度h"},  // tube larger than the section
        {8, {{Field::ShapeYDepth, "2150"}}, "钢管：截面高度h"},  // crossing the bars
        {8,
         {{Field::ShapeYFlangeThickness, "800"}},
         "钢管：翼缘厚度tf"},  // wall as thick as the radius
        {5, {{Field::CoverOrWall, "1100"}}, "钢管厚度tw"},
        {5, {{Field::CoverOrWall, "0"}}, "钢管厚度tw"},  // a tube without steel
        // Unusual but meaningful: no bars and no cover, the thinnest tube wall, a large cross just
        // inside the inner ring of bars, flanges touching at their corners, bars of 40 in rows 40
        // apart, a small column.
        {1,
         {{Field::CoverOrWall, "0"},
          {Field::XBarRows, "0"},
          {Field::YBarRows, "0"},
          {Field::CornerBars, "0"}},
         nullptr},
        {5, {{Field::CoverOrWall, "1"}}, nullptr},
        {7,
         {{Field::ShapeYDepth, "1700"},
          {Field::ShapeYFlangeWidth, "1000"},
          {Field::ShapeXDepth, "1700"},
          {Field::ShapeXFlangeWidth, "1000"}},
         nullptr},
        {3, {{Field::ShapeYFlangeWidth, "1480"}, {Field::ShapeXFlangeWidth, "1480"}}, nullptr},
        {1, {{Field::XBarDiameter, "40"}, {Field::YBarDiameter, "40"}}, nullptr},
        {4,
         {{Field::SectionWidth, "400"},
          {Field::SectionDepth, "600"},
          {Field::CoverOrWall, "35"},
          {Field::XBarsPerRow, "2"},
          {Field::YBarsPerRow, "3"},
          {Field::XBarRows, "1"},
          {Field::YBarRows, "1"},
          {Field::ShapeYDepth, "300"},
          {Field::ShapeYFlangeWidth, "200"},
          {Field::ShapeYFlangeThickness, "12"},
          {Field::ShapeYWebThickness, "8"}},
         nullptr},
    };
    expect_checked(std::begin(cases), std::end(cases));
}

// Strengths, strains and moduli that no material has, and law selectors outside their list.
TEST(InputCheck, Materials) {
    const Case cases[] = {
        {1,
         {{Field::EdgeConcreteFc, "-27.5"}, {Field::Core1ConcreteFc, "-27.5"}},
         "核心区混凝土本构(1)：受压屈服强度fc"},
        {2, {{Field::EdgeConcreteFc, "-27.5"}}, "边缘区混凝土本构：受压屈服强度fc"},
        {1, {{Field::Core1ConcreteFc, "0"}}, "核心区混凝土本构(1)：受压屈服强度fc"},
        {1, {{Field::EdgeConcreteE0, "0"}}, "边缘区混凝土本构：屈服强度对应应变e0"},
        {1,
         {{Field::Core1ConcreteE0, "0.004"}},
         "核心区混凝土本构(1)：屈服强度对应应变e0"},  // beyond ecu
        {8, {{Field::Core2ConcreteEcu, "-0.0035"}}, "核心区混凝土本构(2)：极限强度对应应变ecu"},
        {1, {{Field::BarEs, "-206000"}}, "钢筋本构：弹性模量 Es"},
        {1, {{Field::BarFy, "0"}}, "钢筋本构：屈服强度fy"},
        {3, {{Field::SteelFy, "-1"}}, "型钢本构：屈服强度fy"},
        {1, {{Field::EdgeConcreteLaw, "-1"}}, "边缘区混凝土本构：本构类型"},
        {1, {{Field::BarLaw, "2"}}, "钢筋本构：本构类型"},  // past the last law
        // Unusual but meaningful: the peak at the ultimate strain, an unused fcu of 0, ultra-high
        // performance concrete, high-strength steel.
        {1, {{Field::Core1ConcreteE0, "0.0035"}}, nullptr},
        {1, {{Field::EdgeConcreteFcu, "0"}}, nullptr},
        {1, {{Field::EdgeConcreteFc, "150"}, {Field::Core1ConcreteFc, "150"}}, nullptr},
        {3, {{Field::BarFy, "1000"}, {Field::SteelFy, "960"}}, nullptr},
    };
    expect_checked(std::begin(cases), std::end(cases));
}

// Finite texts so large (or so small) that products of them overflow or vanish.
TEST(InputCheck, Overflow) {
    const Case cases[] = {
        {1, {{Field::SectionWidth, "1e103"}, {Field::SectionDepth, "1e103"}}, "截面宽度B"},
        {2, {{Field::SectionWidth, "1e200"}}, "直径D"},
        {1,
         {{Field::SectionWidth, "1e-200"}, {Field::SectionDepth, "1e-200"}},
         "截面宽度B"},  // a section of zero area
        {1, {{Field::CoverOrWall, "1e200"}}, "保护层厚度as"},
        {1, {{Field::EdgeConcreteFc, "1e308"}}, "边缘区混凝土本构：受压屈服强度fc"},
        {1, {{Field::BarFy, "1e308"}}, "钢筋本构：屈服强度fy"},
        {1, {{Field::BarEs, "1e308"}}, "钢筋本构：弹性模量 Es"},
        {3, {{Field::ShapeYFlangeWidth, "1e300"}}, "型钢Y方向：截面宽度b"},
        {1, {{Field::XBarDiameter, "1"}, {Field::YBarDiameter, "1e300"}}, "Y方向钢筋：直径"},
        // The bounds themselves still compute: a section of 100 m, a tiny cover.
        {1, {{Field::SectionWidth, "100000"}, {Field::SectionDepth, "100000"}}, nullptr},
        {1,
         {{Field::CoverOrWall, "1e-300"},
          {Field::XBarRows, "0"},
          {Field::YBarRows, "0"},
          {Field::CornerBars, "0"}},
         nullptr},
    };
    expect_checked(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace zelqor
