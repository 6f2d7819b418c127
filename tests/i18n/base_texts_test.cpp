// The texts of the input side (text, model, materials, input) in English: the labels of the
// input controls, the names of the section kinds, zones and laws, the tooltips, the refusals of
// bad input and the limit-strain warnings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "english_text.h"
#include "i18n/language.h"
#include "input/column_input.h"
#include "input/limit_strains.h"
#include "input/section_build.h"
#include "materials/grade_presets.h"
#include "materials/grade_table.h"
#include "materials/hoop_confinement.h"
#include "materials/law_table.h"
#include "materials/material_zones.h"
#include "model/field_ranges.h"
#include "model/field_tooltips.h"
#include "model/form_inputs.h"
#include "model/section_kinds.h"
#include "names/field_controls.h"
#include "names/section_file.h"
#include "text/file_io.h"
#include "text/input_error.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {
namespace {

// Whether a %1 ... %9 of a pattern was left unfilled.
bool has_placeholder(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') return true;
    }
    return false;
}

void expect_english(const std::string& text, const std::string& what) {
    EXPECT_EQ(test::first_not_english(text), "") << what << ": " << text;
    EXPECT_FALSE(has_placeholder(text)) << what << ": " << text;
    EXPECT_FALSE(text.empty()) << what;
}

FormInputs inputs(int type, const std::vector<std::pair<Field, const char*>>& texts) {
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionType, std::to_string(type - 1));
    for (const auto& [field, text] : texts) in.set(field, text);
    return in;
}

// The message of the InputError `run` throws; "" when it throws none.
std::string refusal(const std::function<void()>& run) {
    try {
        run();
    } catch (const InputError& e) {
        return e.what();
    }
    return "";
}

TEST(EnglishInputTexts, RefusalsOfBadInput) {
    const LanguageScope english(Language::English);
    const MaterialZone& steel_zone = material_zones().back();
    struct Case {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> parts;
    };
    const std::vector<Case> cases = {
        {"not a number",
         [] {
             inputs(1, {{Field::SectionWidth, "abc"}}).real(Field::SectionWidth);
         },
         {"The input \"abc\" for \"Section width B\" is not a valid number"}},
        {"a circular section's own label",
         [] {
             inputs(2, {{Field::SectionWidth, "1e"}}).real(Field::SectionWidth);
         },
         {"The input \"1e\" for \"Diameter D\""}},
        {"not a whole number",
         [] {
             inputs(1, {{Field::MeshDivisionsX, "1.5"}}).integer(Field::MeshDivisionsX);
         },
         {"The input \"1.5\" for \"Mesh divisions, X\" is not a whole number or is out of range"}},
        {"outside a control's range",
         [] {
             inputs(1, {{Field::SectionWidth, "0"}}).real(Field::SectionWidth);
         },
         {"\"Section width B\" is 0, out of range: must be a number from 1 to 100000 (mm)."}},
        {"no such control",
         [] { control_text(FormInputs::defaults(), "Edit999"); },
         {"There is no input control named \"Edit999\""}},
        {"no such section type",
         [] {
             inputs(1, {{Field::SectionType, "9"}}).section_type();
         },
         {"The choice \"9\" of \"Section type\" is invalid",
          "from 0 to 7 (section types 1 to 8)."}},
        {"no such law",
         [] {
             inputs(1, {{Field::EdgeConcreteLaw, "7"}}).law_code(Field::EdgeConcreteLaw, 4);
         },
         {"\"Edge concrete: Law\" is 7, out of range: can only be 0 to 3 (a law in the list)."}},
        {"too few mesh divisions",
         [] {
             section_fibers(read_column_input(inputs(1, {{Field::MeshDivisionsX, "2"}})));
         },
         {"\"Mesh divisions, X\" is 2, out of range: must be a whole number from 5 to",
          " (1 cell on each side is cover or plate"}},
        {"bars sticking out of the section",
         [] {
             section_fibers(read_column_input(inputs(1, {{Field::XBarDiameter, "100"}})));
         },
         {"\"X bars: Diameter\" is 100, out of range:",
          "lie 40 mm from the face of the section (\"Cover as\")", "(80.00 mm)"}},
        {"a cover that leaves no core",
         [] {
             section_fibers(read_column_input(inputs(1, {{Field::CoverOrWall, "1100"}})));
         },
         {"\"Cover as\" is 1100, out of range: \"Section width B\" minus twice \"Cover as\""}},
        {"peak strain after the ultimate strain",
         [] {
             read_column_input(inputs(1, {{Field::EdgeConcreteE0, "0.004"}}))
                 .zone_material(material_zones()[0]);
         },
         {"\"Edge concrete: Strain e0 at fc\" is 0.004, out of range: it must not exceed "
          "\"Edge concrete: Strain ecu at fcu\" (0.0035); the peak strain must come before the "
          "ultimate strain."}},
        {"a near-zero modulus",
         [] {
             inputs(1, {{Field::BarEs, "1e-320"}}).real(Field::BarEs);
         },
         {"\"Rebar: Elastic modulus Es\" is 1e-320, out of range: must be a number from 1000 to "
          "10000000 (MPa)."}},
        {"a tube without a wall",
         [] {
             inputs(5, {{Field::CoverOrWall, "0"}}).real(Field::CoverOrWall);
         },
         {"\"Tube wall tw\" is 0, out of range: must be a number from 1 to 100000 (mm;"}},
        {"a descending branch that would rise",
         [] {
             read_column_input(
                 inputs(1, {{Field::EdgeConcreteLaw, "2"}, {Field::EdgeConcreteFcu, "30"}}))
                 .zone_material(material_zones()[0]);
         },
         {"\"Edge concrete: Ultimate strength fcu\" is 30, out of range: it must not exceed "
          "\"Edge concrete: Compressive strength fc\" (27.5); the descending branch falls from "
          "its peak fc to fcu; with fcu above fc it would rise instead."}},
        {"confinement past Mander's calibration",
         [] {
             read_column_input(
                 inputs(1, {{Field::EdgeConcreteLaw, "3"}, {Field::EdgeConcreteConfining, "600"}}))
                 .zone_material(material_zones()[0]);
         },
         {"is 600, out of range: it must be at most 0.3 fc (8.25 MPa), the range Mander's "
          "confined strength was calibrated for"}},
        {"hoops that overlap",
         [] {
             HoopTexts t;
             t.form = HoopForm::Spiral;
             t.core_x = "500";
             t.bars_area = "0";
             t.hoop_d = "10";
             t.spacing = "10";
             t.fyh = "400";
             hoop_confinement(t);
         },
         {"\"Hoop spacing s (mm)\" is 10, out of range: it must be greater than the hoop "
          "diameter (10 mm)"}},
        {"a sweep count of 0",
         [] {
             read_column_input(inputs(1, {{Field::PmSweeps, "0"}})).pm_sweep.get();
         },
         {"\"P-M curves: Sweeps K\" is 0, out of range: must be a whole number from 1 to"}},
        {"a steel grade without steel",
         [&steel_zone] {
             preset_texts(steel_zone, inputs(1, {{Field::SteelGrade, "1"}}));
         },
         {"the section type \"Rectangular RC column\" has no steel shape or tube",
          "Choose \"Custom\""}},
        {"not a section file",
         [] { parse_section_file("{}", "a.zsec"); },
         {"\"a.zsec\" is not a Zelqor section file"}},
        {"a section file with an unknown control",
         [] {
             parse_section_file(R"({"format": "zelqor-section", "version": 1,
                                    "controls": {"Edit999": "1"}, "colours": {}})",
                                "b.zsec");
         },
         {"The section file \"b.zsec\" is damaged and cannot be opened: it holds an unknown "
          "control \"Edit999\"."}},
        {"a missing file",
         [] { read_whole_file("/nonexistent/zelqor.zsec", 1 << 20); },
         {"Cannot open the file \"/nonexistent/zelqor.zsec\": the file or folder does not "
          "exist."}},
        {"a grade table line of two columns",
         [] { parse_grade_rows("a,b\n"); },
         {"Line 1 of the grade table is wrong: expected 7 columns, found 2."}},
    };
    for (const Case& c : cases) {
        const std::string message = refusal(c.run);
        expect_english(message, c.what);
        for (const std::string& part : c.parts)
            EXPECT_NE(message.find(part), std::string::npos) << c.what << "\n" << message;
    }
}

// The warnings name the zones by their English captions, without the word "law".
TEST(EnglishInputTexts, LimitStrainWarnings) {
    const LanguageScope english(Language::English);
    const LimitStrainCheck past = check_limit_strain(
        read_column_input(
            inputs(1, {{Field::EdgeConcreteLaw, "1"}, {Field::PmLimitStrain, "-0.0040"}})),
        Search::PM);
    ASSERT_EQ(past.warnings.size(), 1u);
    const std::string text = limit_warning_lines(past);
    expect_english(text, "past the ultimate strain");
    for (const char* part :
         {"\"P-M curves: Concrete limit strain\" is -0.0040", "Edge concrete (Code curve) 0.0032",
          "Core concrete (1) (Code, simplified) 0.0035", "between -0.0032 and 0."})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_EQ(
        past.warnings[0].brief,
        "Limit strain -0.0040 is past the ultimate strain of Edge concrete, Core concrete (1) "
        "(the smallest is 0.0032)");
    EXPECT_EQ(
        law_ends_line(past),
        "Ultimate strains of the laws in use: Edge concrete 0.0032, Core concrete (1) 0.0035.");

    const LimitStrainCheck steel = check_limit_strain(
        read_column_input(inputs(1, {{Field::BarLaw, "1"}, {Field::BarFractureStrain, "0.008"}})),
        Search::PM);
    ASSERT_EQ(steel.warnings.size(), 1u);
    expect_english(steel.warnings[0].text, "past fracture");
    expect_english(steel.warnings[0].brief, "past fracture, brief");
    EXPECT_NE(steel.warnings[0].text.find("\"Rebar: Fracture strain εsu\" is 0.008"),
              std::string::npos)
        << steel.warnings[0].text;
    EXPECT_EQ(steel.warnings[0].brief,
              "εsu 0.008 of Rebar is less than 0.01; steel beyond it counts as fractured");

    const LimitStrainCheck mander = check_limit_strain(
        read_column_input(
            inputs(1, {{Field::Core1ConcreteLaw, "3"}, {Field::MmLimitStrain, "-0.005"}})),
        Search::MM);
    ASSERT_EQ(mander.warnings.size(), 2u);
    const LimitWarning& unseen = mander.warnings[1];
    ASSERT_EQ(unseen.kind, LimitWarningKind::ConfinementUnseen);
    expect_english(unseen.text, "confinement unseen");
    expect_english(unseen.brief, "confinement unseen, brief");
    for (const char* part :
         {"\"Core concrete (1): Confined ultimate strain εcu\" is 0.015, more than twice "
          "\"Mx-My curve: Concrete limit strain\" (-0.005)",
          "set \"Mx-My curve: Concrete limit strain\" to about -0.015."})
        EXPECT_NE(unseen.text.find(part), std::string::npos) << part << "\n" << unseen.text;
}

// Every name the window and the messages show has its English, and Chinese comes back at the
// end of the scope.
TEST(EnglishInputTexts, LabelsAndNames) {
    {
        const LanguageScope english(Language::English);
        for (const FormField& f : form_fields()) {
            for (const SectionKind& k : section_kinds()) {
                expect_english(field_label(f.field, k.number), control_name(f.field));
                expect_english(field_tooltip(f.field, k.number),
                               control_name(f.field) + " (tooltip)");
            }
            if (const FieldRange* range = field_range(f.field))
                expect_english(text::tr_text("model", range->allowed),
                               control_name(f.field) + " (range)");
        }
        ASSERT_EQ(section_type_names().size(), section_kinds().size());
        for (const std::string& name : section_type_names()) expect_english(name, "section type");
        EXPECT_EQ(section_type_names().front(), "Rectangular RC column");
        for (const MaterialZone& zone : material_zones()) {
            expect_english(text::tr_text("materials", zone.caption), zone.caption);
            EXPECT_EQ(preset_items(zone).front(), "Custom");
            for (const Law& law : family_laws(zone.family))
                expect_english(text::tr_text("materials", law.item), law.item);
        }
        EXPECT_EQ(preset_basis_items(), (std::vector<std::string>{"Design", "Characteristic"}));
        EXPECT_EQ(quote_text("a\nb"), "\"a\\x0Ab\"");

        // The tooltip: the label, then the range ("Allowed: …") or what the control takes.
        struct Tip {
            Field field;
            int type;
            const char* tip;
        };
        for (const Tip& t : std::vector<Tip>{
                 {Field::SectionWidth, 1,
                  "Section width B\nAllowed: a number from 1 to 100000 (mm)"},
                 {Field::SectionWidth, 2, "Diameter D\nAllowed: a number from 1 to 100000 (mm)"},
                 {Field::MeshDivisionsX, 1, "Mesh divisions, X\nWhole number"},
                 {Field::NetConcrete, 1,
                  "Deduct concrete under bars and steel\ncan only be 0 (not ticked) or "
                  "1 (ticked)"},
                 {Field::EdgeConcreteLaw, 1, "Edge concrete: Law"},
             })
            EXPECT_EQ(field_tooltip(t.field, t.type), t.tip) << t.field;
    }
    EXPECT_EQ(field_label(Field::SectionWidth, 1), "截面宽度B");
    EXPECT_EQ(field_label(Field::SectionWidth, 2), "直径D");
    EXPECT_EQ(section_type_names().front(), "矩形混凝土柱");
    EXPECT_EQ(preset_items(material_zones().front()).front(), "自定义");
    EXPECT_EQ(preset_basis_items().front(), "设计值");
    EXPECT_EQ(quote_text("a"), "“a”");
    EXPECT_EQ(field_tooltip(Field::SectionWidth, 1),
              "截面宽度B\n取值 1 到 100000 之间的数（单位 mm）");
}

// A section file is data: its text does not change with the language.
TEST(EnglishInputTexts, SectionFilesDoNotChange) {
    SectionFile file;
    file.inputs = inputs(2, {{Field::SectionWidth, "800"}});
    const std::string chinese = section_file_text(file);
    const LanguageScope english(Language::English);
    EXPECT_EQ(section_file_text(file), chinese);
    EXPECT_NE(chinese.find("圆形混凝土柱"), std::string::npos) << chinese;
}

}  // namespace
}  // namespace zelqor
