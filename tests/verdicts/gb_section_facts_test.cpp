// What the GB checks take from a column: areas, grades, depths, worked out by hand from the
// bar layout of each panel.
#include "verdicts/gb_section_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "input/column_input.h"
#include "input/section_build.h"
#include "materials/grade_presets.h"
#include "materials/material_zones.h"
#include "model/mesh_fixture.h"

namespace zelqor {
namespace {

// The item of `grade` in the grade selector of the zone fed by fiber type `type`.
std::string grade_item(int type, const std::string& grade) {
    const std::vector<std::string> items = preset_items(*zone_of_type(type));
    return std::to_string(std::find(items.begin(), items.end(), grade) - items.begin());
}

GbSectionFacts facts_of(const FormInputs& in) {
    SectionModel m;
    build_section(m, read_column_input(in));
    return gb_section_facts(m, in);
}

TEST(GbSectionFacts, RectangleWithGradesChosen) {
    // 400 × 500, as = 40 to the bar centres; one 20 mm bar in the middle of each X face (top,
    // bottom), none on the Y faces, one 20 mm bar at each corner:
    // As = 2 × 3.14 × 20²/4 + 4 × 0.785 × 20² = 628 + 1256 = 1884 mm²;
    // top face: two corners and its middle bar = 942 mm²; a Y face: two corners = 628 mm².
    const FormInputs in = test::panel(1, {{Field::SectionWidth, "400"},
                                          {Field::SectionDepth, "500"},
                                          {Field::CoverOrWall, "40"},
                                          {Field::XBarRows, "1"},
                                          {Field::XBarsPerRow, "1"},
                                          {Field::XBarDiameter, "20"},
                                          {Field::YBarRows, "0"},
                                          {Field::CornerBars, "1"},
                                          {Field::CornerBarDiameter, "20"},
                                          {Field::MeshDivisionsX, "10"},
                                          {Field::MeshDivisionsY, "10"}});
    FormInputs graded = in;
    graded.set(Field::EdgeConcreteGrade, grade_item(FT_EDGE_CONCRETE, "C30"));
    graded.set(Field::BarGrade, grade_item(FT_REBAR, "HRB400"));
    const GbSectionFacts f = facts_of(graded);
    const design::GbColumnSection& s = f.section;
    EXPECT_DOUBLE_EQ(s.area, 200000.0);
    EXPECT_DOUBLE_EQ(s.fc, 14.3);
    EXPECT_EQ(s.concrete_grade, 30);
    EXPECT_EQ(s.bar_fyk, 400);
    EXPECT_NEAR(s.bar_area, 1884.0, 1e-9);
    ASSERT_TRUE(s.one_side_bar_area);
    EXPECT_NEAR(*s.one_side_bar_area, 628.0, 1e-9);
    EXPECT_EQ(s.material, design::ColumnMaterial::reinforced_concrete);
    EXPECT_DOUBLE_EQ(s.about_x.h, 500.0);
    EXPECT_DOUBLE_EQ(s.about_x.h0, 460.0);
    EXPECT_NEAR(s.about_x.i, 144.3376, 1e-4);
    EXPECT_DOUBLE_EQ(s.about_y.h, 400.0);
    EXPECT_DOUBLE_EQ(s.about_y.h0, 360.0);
    EXPECT_TRUE(f.notes.empty());

    // "自定义": fc as the boxes give it, said in a note; no bar grade.
    const GbSectionFacts custom = facts_of(in);
    EXPECT_GT(custom.section.fc, 0.0);
    EXPECT_EQ(custom.section.bar_fyk, 0);
    ASSERT_EQ(custom.notes.size(), 1U);
}

TEST(GbSectionFacts, CircleAndSteelSections) {
    // D = 600, as = 50: the bar circle's radius rs = 250, h0 = r + rs = 550, i = D/4 = 150,
    // A = π × 600²/4 = 282 743.3 mm²; no one-side ratio on a circle.
    const GbSectionFacts circle = facts_of(test::panel(
        2,
        {{Field::SectionWidth, "600"}, {Field::SectionDepth, "600"}, {Field::CoverOrWall, "50"}}));
    EXPECT_NEAR(circle.section.area, 282743.34, 0.01);
    EXPECT_FALSE(circle.section.one_side_bar_area);
    EXPECT_NEAR(circle.section.about_x.h0, 550.0, 1e-9);
    EXPECT_NEAR(circle.section.about_y.h0, 550.0, 1e-9);
    EXPECT_DOUBLE_EQ(circle.section.about_x.i, 150.0);
    for (int type = 3; type <= 8; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(facts_of(test::panel(type)).section.material, design::ColumnMaterial::with_steel);
    }
}

}  // namespace
}  // namespace zelqor
