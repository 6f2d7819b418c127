// Choosing a grade for a material zone: the boxes it fills and nothing else, design or standard
// values, the steel shape's strength by its thickest plate, and refusals that change nothing.
#include "materials/grade_presets.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "text/input_error.h"

namespace zelqor {
namespace {

using Texts = std::map<Field, std::string>;

const MaterialZone& zone(Field preset) {
    for (const MaterialZone& z : material_zones()) {
        if (z.preset == preset) return z;
    }
    throw std::logic_error(std::string("no zone with grade selector ") + field_name(preset));
}

// The item of `grade` in the zone's grade selector.
std::string item_of(const MaterialZone& z, const std::string& grade) {
    const std::vector<std::string> items = preset_items(z);
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == grade) return std::to_string(i);
    }
    throw std::logic_error("no grade " + grade);
}

Texts filled(const MaterialZone& z, FormInputs in) {
    Texts texts;
    for (const auto& [field, text] : preset_texts(z, in)) texts[field] = text;
    return texts;
}

// Each zone fills exactly its boxes of the roles the grade defines, from the grade's row; a
// concrete's fcu follows its law (fc, or 0.85·fc for the descending branch).
TEST(GradePresets, GradeFillsExactlyItsBoxes) {
    struct Case {
        Field preset;
        const char* grade;
        int basis;            // 0 design, 1 standard
        const char* section;  // the section type's item
        Texts set;            // other boxes typed first
        Texts expected;
    };
    const Case cases[] = {
        {Field::EdgeConcreteGrade,
         "C60",
         0,
         "0",
         {},
         {{Field::EdgeConcreteFc, "27.5"},
          {Field::EdgeConcreteFcu, "27.5"},
          {Field::EdgeConcreteFcuk, "60"},
          {Field::EdgeConcreteEc, "36000"}}},
        {Field::EdgeConcreteGrade,
         "C60",
         1,
         "0",
         {},
         {{Field::EdgeConcreteFc, "38.5"},
          {Field::EdgeConcreteFcu, "38.5"},
          {Field::EdgeConcreteFcuk, "60"},
          {Field::EdgeConcreteEc, "36000"}}},
        {Field::Core1ConcreteGrade,
         "C20",
         0,
         "0",
         {},
         {{Field::Core1ConcreteFc, "9.6"},
          {Field::Core1ConcreteFcu, "9.6"},
          {Field::Core1ConcreteFcuk, "20"},
          {Field::Core1ConcreteEc, "25500"}}},
        {Field::Core2ConcreteGrade,
         "C80",
         1,
         "0",
         {},
         {{Field::Core2ConcreteFc, "50.2"},
          {Field::Core2ConcreteFcu, "50.2"},
          {Field::Core2ConcreteFcuk, "80"},
          {Field::Core2ConcreteEc, "38000"}}},
        // Under the descending branch fcu is 0.85·fc, so the line from fc falls: 0.85 · 19.1
        // = 16.235 to four digits, 0.85 · 26.8 = 22.78.
        {Field::EdgeConcreteGrade,
         "C40",
         0,
         "0",
         {{Field::EdgeConcreteLaw, "2"}},
         {{Field::EdgeConcreteFc, "19.1"},
          {Field::EdgeConcreteFcu, "16.24"},
          {Field::EdgeConcreteFcuk, "40"},
          {Field::EdgeConcreteEc, "32500"}}},
        {Field::Core2ConcreteGrade,
         "C40",
         1,
         "7",
         {{Field::Core2ConcreteLaw, "2"}, {Field::Core2ConcreteFcu, "100"}},
         {{Field::Core2ConcreteFc, "26.8"},
          {Field::Core2ConcreteFcu, "22.78"},
          {Field::Core2ConcreteFcuk, "40"},
          {Field::Core2ConcreteEc, "32500"}}},
        {Field::BarGrade, "HPB300", 0, "0", {}, {{Field::BarEs, "210000"}, {Field::BarFy, "270"}}},
        {Field::BarGrade, "HRB400", 1, "0", {}, {{Field::BarEs, "200000"}, {Field::BarFy, "400"}}},
        // The steel shape: the row of its thickest plate (type 3: flanges Edit44, Edit48, webs
        // Edit45, Edit49; type 5: the tube wall Edit3; type 6: walls Edit3, Edit41; type 8: the
        // tube wall Edit44). Standard values are the grade's number at any thickness.
        {Field::SteelGrade,
         "Q355",
         0,
         "2",
         {},
         {{Field::SteelEs, "206000"}, {Field::SteelFy, "290"}}},  // tf 60
        {Field::SteelGrade,
         "Q355",
         1,
         "2",
         {},
         {{Field::SteelEs, "206000"}, {Field::SteelFy, "355"}}},
        {Field::SteelGrade,
         "Q355",
         0,
         "2",
         {{Field::ShapeYFlangeThickness, "16"},
          {Field::ShapeXFlangeThickness, "12"},
          {Field::ShapeYWebThickness, "10"},
          {Field::ShapeXWebThickness, "10"}},
         {{Field::SteelEs, "206000"}, {Field::SteelFy, "305"}}},
        {Field::SteelGrade,
         "Q235",
         0,
         "2",
         {{Field::ShapeYFlangeThickness, "16"},
          {Field::ShapeXFlangeThickness, "16.5"},
          {Field::ShapeYWebThickness, "10"},
          {Field::ShapeXWebThickness, "10"}},
         {{Field::SteelEs, "206000"}, {Field::SteelFy, "205"}}},
        {Field::SteelGrade,  // a web thicker than the flanges governs
         "Q420",
         0,
         "3",
         {{Field::ShapeYFlangeThickness, "14"}, {Field::ShapeYWebThickness, "41"}},
         {{Field::SteelEs, "206000"}, {Field::SteelFy, "320"}}},
        {Field::SteelGrade,
         "Q390",
         0,
         "4",
         {{Field::CoverOrWall, "20"}},
         {{Field::SteelEs, "206000"}, {Field::SteelFy, "330"}}},
        {Field::SteelGrade,
         "Q390",
         0,
         "5",
         {{Field::CoverOrWall, "12"}, {Field::PlateThicknessY, "45"}},
         {{Field::SteelEs, "206000"}, {Field::SteelFy, "310"}}},
        {Field::SteelGrade,
         "Q235",
         0,
         "7",
         {{Field::ShapeYFlangeThickness, "40"}},
         {{Field::SteelEs, "206000"}, {Field::SteelFy, "205"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(field_name(c.preset)) + " " + c.grade + " section item " +
                     c.section);
        const MaterialZone& z = zone(c.preset);
        FormInputs in = FormInputs::defaults();
        in.set(Field::SectionType, c.section);
        for (const auto& [field, text] : c.set) in.set(field, text);
        in.set(z.preset, item_of(z, c.grade));
        in.set(z.basis, std::to_string(c.basis));
        EXPECT_EQ(filled(z, in), c.expected);

        // apply_presets changes those boxes and nothing else.
        FormInputs applied = in;
        apply_presets(applied);
        std::vector<std::string> expected_all = in.texts();
        for (const auto& [field, text] : c.expected) expected_all[field_index(field)] = text;
        EXPECT_EQ(applied.texts(), expected_all);
    }
}

// "自定义" is every selector's first item and the default: the default column, and any column
// without a grade, is left exactly as it is.
TEST(GradePresets, CustomFillsNothing) {
    for (const MaterialZone& z : material_zones()) {
        EXPECT_EQ(preset_items(z).front(), "自定义");
        EXPECT_EQ(FormInputs::defaults().text(z.preset), "0");
        EXPECT_EQ(FormInputs::defaults().text(z.basis), "0");
        EXPECT_TRUE(preset_texts(z, FormInputs::defaults()).empty()) << z.caption;
    }
    EXPECT_EQ(preset_items(zone(Field::EdgeConcreteGrade)).size(), 14U);
    EXPECT_EQ(preset_items(zone(Field::BarGrade)).size(), 5U);
    EXPECT_EQ(preset_basis_items(), (std::vector<std::string>{"设计值", "标准值"}));
    FormInputs in = FormInputs::defaults();
    apply_presets(in);
    EXPECT_EQ(in.texts(), FormInputs::defaults().texts());
}

// A grade that cannot be filled is refused with a message that says why and what to do, and
// apply_presets then changes no box, not even those of the zones before it.
TEST(GradePresets, RefusalsSayWhyAndChangeNothing) {
    struct Case {
        const char* what;
        Texts set;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"no steel in a reinforced concrete column",
         {{Field::SectionType, "0"}, {Field::SteelGrade, "2"}},
         {"型钢本构：牌号", "Q355", "矩形混凝土柱", "没有型钢或钢管", "自定义"}},
        {"a flange thicker than the table",
         {{Field::SectionType, "2"},
          {Field::SteelGrade, "1"},
          {Field::ShapeXFlangeThickness, "80"}},
         {"型钢X方向：翼缘厚度tf", "80 mm", "63 mm", "GB 50017-2017", "自定义"}},
        {"a tube wall thicker than the table",
         {{Field::SectionType, "4"}, {Field::SteelGrade, "4"}, {Field::CoverOrWall, "63.5"}},
         {"钢管厚度tw", "63.5 mm", "Q420"}},
        {"a grade item out of the list",
         {{Field::Core1ConcreteGrade, "14"}},
         {"核心区混凝土本构(1)：强度等级", "14", "0 到 13"}},
        {"a value item out of the list",
         {{Field::BarGrade, "1"}, {Field::BarBasis, "2"}},
         {"钢筋本构：强度取值", "0 到 1"}},
        {"a thickness that is no number",
         {{Field::SectionType, "3"},
          {Field::SteelGrade, "1"},
          {Field::ShapeYFlangeThickness, "abc"}},
         {"型钢Y方向：翼缘厚度tf", "abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormInputs in = FormInputs::defaults();
        in.set(Field::EdgeConcreteGrade, "5");  // edge concrete C40: a zone before the refused one
        for (const auto& [field, text] : c.set) in.set(field, text);
        const FormInputs before = in;
        try {
            apply_presets(in);
            ADD_FAILURE() << "accepted";
        } catch (const InputError& e) {
            const std::string message = e.what();
            for (const std::string& part : c.says)
                EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
        }
        EXPECT_EQ(in.texts(), before.texts());
    }
}

// Choosing the descending branch gives it a falling line: fcu = 0.85·fc when fcu does not lie
// below fc (0.85 · 27.5 = 23.375, four digits 23.38); an fcu already below fc is the person's own.
TEST(GradePresets, DescendingLawChosenFillsFcuBelowFc) {
    struct Case {
        Field zone;  // its grade selector
        int code;
        Texts set;
        Texts expected;
    };
    const Case cases[] = {
        {Field::EdgeConcreteGrade, 3, {}, {{Field::EdgeConcreteFcu, "23.38"}}},
        {Field::Core1ConcreteGrade,
         3,
         {{Field::Core1ConcreteFc, "19.1"}, {Field::Core1ConcreteFcu, "27.5"}},
         {{Field::Core1ConcreteFcu, "16.24"}}},
        {Field::Core2ConcreteGrade,
         3,
         {{Field::Core2ConcreteFcu, "abc"}},
         {{Field::Core2ConcreteFcu, "10.12"}}},
        {Field::EdgeConcreteGrade, 3, {{Field::EdgeConcreteFcu, "20"}}, {}},
        {Field::EdgeConcreteGrade, 3, {{Field::EdgeConcreteFcu, "0"}}, {}},
        {Field::EdgeConcreteGrade, 3, {{Field::EdgeConcreteFc, "abc"}}, {}},
        {Field::EdgeConcreteGrade, 1, {}, {}},
        {Field::EdgeConcreteGrade, 4, {}, {}},
        {Field::BarGrade, 2, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(field_name(c.zone)) + " law " + std::to_string(c.code));
        FormInputs in = FormInputs::defaults();
        for (const auto& [field, text] : c.set) in.set(field, text);
        Texts texts;
        for (const auto& [field, text] : law_choice_texts(zone(c.zone), c.code, in))
            texts[field] = text;
        EXPECT_EQ(texts, c.expected);
    }
}

TEST(GradePresets, ThickestPlateOfTheSectionsSteel) {
    struct Case {
        const char* section;
        Texts set;
        std::optional<Field> field;  // nothing for a section without steel
        double thickness;
    };
    const Case cases[] = {
        {"0", {}, std::nullopt, 0},
        {"1", {}, std::nullopt, 0},
        {"2", {{Field::ShapeXFlangeThickness, "70"}}, Field::ShapeXFlangeThickness, 70},
        {"3",
         {{Field::ShapeXFlangeThickness, "70"}},
         Field::ShapeYFlangeThickness,
         60},  // type 4 has no shape along X
        {"3",
         {{Field::ShapeYFlangeThickness, "20"}, {Field::ShapeYWebThickness, "25"}},
         Field::ShapeYWebThickness,
         25},
        {"4", {{Field::CoverOrWall, "14"}}, Field::CoverOrWall, 14},
        {"5",
         {{Field::CoverOrWall, "14"}, {Field::PlateThicknessY, "18"}},
         Field::PlateThicknessY,
         18},
        {"6", {{Field::ShapeXWebThickness, "61"}}, Field::ShapeXWebThickness, 61},
        {"7",
         {{Field::ShapeYFlangeThickness, "22"}, {Field::ShapeYWebThickness, "90"}},
         Field::ShapeYFlangeThickness,
         22},  // the tube has no web
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("section item ") + c.section);
        FormInputs in = FormInputs::defaults();
        in.set(Field::SectionType, c.section);
        for (const auto& [field, text] : c.set) in.set(field, text);
        const std::optional<SteelPlate> plate = thickest_steel_plate(in);
        if (!c.field) {
            EXPECT_FALSE(plate.has_value());
            continue;
        }
        ASSERT_TRUE(plate.has_value());
        EXPECT_EQ(plate->field, *c.field);
        EXPECT_EQ(plate->thickness, c.thickness);
    }
}

}  // namespace
}  // namespace zelqor
