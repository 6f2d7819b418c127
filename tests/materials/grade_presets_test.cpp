// Choosing a grade for a material zone: the boxes it fills and nothing else, design or standard
// values, the steel shape's strength by its thickest plate, and refusals that change nothing.
#include "materials/grade_presets.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "text/input_error.h"

namespace zelqor {
namespace {

using Texts = std::map<std::string, std::string>;

const MaterialZone& zone(const char* preset) {
    for (const MaterialZone& z : material_zones()) {
        if (std::string(z.preset) == preset) return z;
    }
    throw std::logic_error(std::string("no zone with grade selector ") + preset);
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
    for (const auto& [control, text] : preset_texts(z, in)) texts[control] = text;
    return texts;
}

// Each zone fills exactly its boxes of the roles the grade defines, from the grade's row; a
// concrete's fcu follows its law (fc, or 0.85·fc for the descending branch).
TEST(GradePresets, GradeFillsExactlyItsBoxes) {
    struct Case {
        const char* preset;
        const char* grade;
        int basis;            // 0 design, 1 standard
        const char* section;  // ComboBox1: the section type's item
        Texts set;            // other boxes typed first
        Texts expected;
    };
    const Case cases[] = {
        {"ComboBox8",
         "C60",
         0,
         "0",
         {},
         {{"Edit14", "27.5"}, {"Edit17", "27.5"}, {"Edit73", "60"}, {"Edit75", "36000"}}},
        {"ComboBox8",
         "C60",
         1,
         "0",
         {},
         {{"Edit14", "38.5"}, {"Edit17", "38.5"}, {"Edit73", "60"}, {"Edit75", "36000"}}},
        {"ComboBox10",
         "C20",
         0,
         "0",
         {},
         {{"Edit18", "9.6"}, {"Edit21", "9.6"}, {"Edit77", "20"}, {"Edit79", "25500"}}},
        {"ComboBox12",
         "C80",
         1,
         "0",
         {},
         {{"Edit22", "50.2"}, {"Edit25", "50.2"}, {"Edit81", "80"}, {"Edit83", "38000"}}},
        // Under the descending branch fcu is 0.85·fc, so the line from fc falls: 0.85 · 19.1
        // = 16.235 to four digits, 0.85 · 26.8 = 22.78.
        {"ComboBox8",
         "C40",
         0,
         "0",
         {{"ComboBox2", "2"}},
         {{"Edit14", "19.1"}, {"Edit17", "16.24"}, {"Edit73", "40"}, {"Edit75", "32500"}}},
        {"ComboBox12",
         "C40",
         1,
         "7",
         {{"ComboBox4", "2"}, {"Edit25", "100"}},
         {{"Edit22", "26.8"}, {"Edit25", "22.78"}, {"Edit81", "40"}, {"Edit83", "32500"}}},
        {"ComboBox14", "HPB300", 0, "0", {}, {{"Edit26", "210000"}, {"Edit27", "270"}}},
        {"ComboBox14", "HRB400", 1, "0", {}, {{"Edit26", "200000"}, {"Edit27", "400"}}},
        // The steel shape: the row of its thickest plate (type 3: flanges Edit44, Edit48, webs
        // Edit45, Edit49; type 5: the tube wall Edit3; type 6: walls Edit3, Edit41; type 8: the
        // tube wall Edit44). Standard values are the grade's number at any thickness.
        {"ComboBox16", "Q355", 0, "2", {}, {{"Edit28", "206000"}, {"Edit29", "290"}}},  // tf 60
        {"ComboBox16", "Q355", 1, "2", {}, {{"Edit28", "206000"}, {"Edit29", "355"}}},
        {"ComboBox16",
         "Q355",
         0,
         "2",
         {{"Edit44", "16"}, {"Edit48", "12"}, {"Edit45", "10"}, {"Edit49", "10"}},
         {{"Edit28", "206000"}, {"Edit29", "305"}}},
        {"ComboBox16",
         "Q235",
         0,
         "2",
         {{"Edit44", "16"}, {"Edit48", "16.5"}, {"Edit45", "10"}, {"Edit49", "10"}},
         {{"Edit28", "206000"}, {"Edit29", "205"}}},
        {"ComboBox16",  // a web thicker than the flanges governs
         "Q420",
         0,
         "3",
         {{"Edit44", "14"}, {"Edit45", "41"}},
         {{"Edit28", "206000"}, {"Edit29", "320"}}},
        {"ComboBox16",
         "Q390",
         0,
         "4",
         {{"Edit3", "20"}},
         {{"Edit28", "206000"}, {"Edit29", "330"}}},
        {"ComboBox16",
         "Q390",
         0,
         "5",
         {{"Edit3", "12"}, {"Edit41", "45"}},
         {{"Edit28", "206000"}, {"Edit29", "310"}}},
        {"ComboBox16",
         "Q235",
         0,
         "7",
         {{"Edit44", "40"}},
         {{"Edit28", "206000"}, {"Edit29", "205"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.preset) + " " + c.grade + " section item " + c.section);
        const MaterialZone& z = zone(c.preset);
        FormInputs in = FormInputs::defaults();
        in.set("ComboBox1", c.section);
        for (const auto& [control, text] : c.set) in.set(control, text);
        in.set(z.preset, item_of(z, c.grade));
        in.set(z.basis, std::to_string(c.basis));
        EXPECT_EQ(filled(z, in), c.expected);

        // apply_presets changes those boxes and nothing else.
        FormInputs applied = in;
        apply_presets(applied);
        Texts expected_all = in.texts();
        for (const auto& [control, text] : c.expected) expected_all[control] = text;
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
    EXPECT_EQ(preset_items(zone("ComboBox8")).size(), 14U);
    EXPECT_EQ(preset_items(zone("ComboBox14")).size(), 5U);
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
         {{"ComboBox1", "0"}, {"ComboBox16", "2"}},
         {"型钢本构：牌号", "Q355", "矩形混凝土柱", "没有型钢或钢管", "自定义"}},
        {"a flange thicker than the table",
         {{"ComboBox1", "2"}, {"ComboBox16", "1"}, {"Edit48", "80"}},
         {"型钢X方向：翼缘厚度tf", "80 mm", "63 mm", "GB 50017-2017", "自定义"}},
        {"a tube wall thicker than the table",
         {{"ComboBox1", "4"}, {"ComboBox16", "4"}, {"Edit3", "63.5"}},
         {"钢管厚度tw", "63.5 mm", "Q420"}},
        {"a grade item out of the list",
         {{"ComboBox10", "14"}},
         {"核心区混凝土本构(1)：强度等级", "14", "0 到 13"}},
        {"a value item out of the list",
         {{"ComboBox14", "1"}, {"ComboBox15", "2"}},
         {"钢筋本构：强度取值", "0 到 1"}},
        {"a thickness that is no number",
         {{"ComboBox1", "3"}, {"ComboBox16", "1"}, {"Edit44", "abc"}},
         {"型钢Y方向：翼缘厚度tf", "abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormInputs in = FormInputs::defaults();
        in.set("ComboBox8", "5");  // edge concrete C40: a zone before the refused one
        for (const auto& [control, text] : c.set) in.set(control, text);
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
        const char* zone;  // its grade selector
        int code;
        Texts set;
        Texts expected;
    };
    const Case cases[] = {
        {"ComboBox8", 3, {}, {{"Edit17", "23.38"}}},
        {"ComboBox10", 3, {{"Edit18", "19.1"}, {"Edit21", "27.5"}}, {{"Edit21", "16.24"}}},
        {"ComboBox12", 3, {{"Edit25", "abc"}}, {{"Edit25", "10.12"}}},
        {"ComboBox8", 3, {{"Edit17", "20"}}, {}},
        {"ComboBox8", 3, {{"Edit17", "0"}}, {}},
        {"ComboBox8", 3, {{"Edit14", "abc"}}, {}},
        {"ComboBox8", 1, {}, {}},
        {"ComboBox8", 4, {}, {}},
        {"ComboBox14", 2, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " law " + std::to_string(c.code));
        FormInputs in = FormInputs::defaults();
        for (const auto& [control, text] : c.set) in.set(control, text);
        Texts texts;
        for (const auto& [control, text] : law_choice_texts(zone(c.zone), c.code, in))
            texts[control] = text;
        EXPECT_EQ(texts, c.expected);
    }
}

TEST(GradePresets, ThickestPlateOfTheSectionsSteel) {
    struct Case {
        const char* section;
        Texts set;
        const char* control;  // "" for a section without steel
        double thickness;
    };
    const Case cases[] = {
        {"0", {}, "", 0},
        {"1", {}, "", 0},
        {"2", {{"Edit48", "70"}}, "Edit48", 70},
        {"3", {{"Edit48", "70"}}, "Edit44", 60},  // type 4 has no shape along X
        {"3", {{"Edit44", "20"}, {"Edit45", "25"}}, "Edit45", 25},
        {"4", {{"Edit3", "14"}}, "Edit3", 14},
        {"5", {{"Edit3", "14"}, {"Edit41", "18"}}, "Edit41", 18},
        {"6", {{"Edit49", "61"}}, "Edit49", 61},
        {"7", {{"Edit44", "22"}, {"Edit45", "90"}}, "Edit44", 22},  // the tube has no web
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("section item ") + c.section);
        FormInputs in = FormInputs::defaults();
        in.set("ComboBox1", c.section);
        for (const auto& [control, text] : c.set) in.set(control, text);
        const std::optional<SteelPlate> plate = thickest_steel_plate(in);
        if (std::string(c.control).empty()) {
            EXPECT_FALSE(plate.has_value());
            continue;
        }
        ASSERT_TRUE(plate.has_value());
        EXPECT_EQ(plate->control, c.control);
        EXPECT_EQ(plate->thickness, c.thickness);
    }
}

}  // namespace
}  // namespace zelqor
