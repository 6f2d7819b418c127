// --apply-presets: the command line fills the boxes of the zones with a grade chosen, as choosing
// the grade in the window does; without it the boxes are the texts given (a section file's own).
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_run.h"
#include "names/section_file.h"

namespace zelqor::test {
namespace {

// The text of a control in the output of `fields`.
std::string field_text(const std::string& fields, const std::string& control) {
    const size_t at = fields.find(control + "\t");
    if (at == std::string::npos || (at != 0 && fields[at - 1] != '\n')) return "<missing>";
    const size_t text = fields.find('\t', at + control.size() + 1) + 1;
    return fields.substr(text, fields.find('\n', text) - text);
}

TEST(PresetsOption, FillsTheChosenGradesBoxesAfterTheTexts) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> shown;
    };
    const Case cases[] = {
        // C40 design for the edge concrete, HRB400 standard for the bars.
        {{"--set", "ComboBox8=5", "--set", "ComboBox14=3", "--set", "ComboBox15=1",
          "--apply-presets"},
         {{"ComboBox8", "5"},
          {"Edit14", "19.1"},
          {"Edit73", "40"},
          {"Edit75", "32500"},
          {"Edit15", "0.002"},  // e0, ecu: not the grade's
          {"Edit17", "19.1"},   // fcu: fc under law 1, which carries it without reading it
          {"Edit18", "27.5"},   // the zones without a grade keep their texts
          {"Edit26", "200000"},
          {"Edit27", "400"}}},
        // Under the descending branch fcu falls to 0.85·fc: 0.85 · 19.1 = 16.235.
        {{"--set", "ComboBox2=2", "--set", "ComboBox8=5", "--apply-presets"},
         {{"Edit14", "19.1"}, {"Edit17", "16.24"}}},
        // Without the option the texts stay as given.
        {{"--set", "ComboBox8=5"}, {{"ComboBox8", "5"}, {"Edit14", "27.5"}, {"Edit73", "60"}}},
        // The grade is applied after --set: it wins over a typed box of its own.
        {{"--set", "ComboBox14=3", "--set", "Edit27=999", "--apply-presets"}, {{"Edit27", "360"}}},
        // The steel shape of type 3 (flanges 60 mm) by its thickness row.
        {{"--type", "3", "--set", "ComboBox16=2", "--apply-presets"},
         {{"Edit28", "206000"}, {"Edit29", "290"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("fields");
        const CliResult r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const auto& [control, text] : c.shown)
            EXPECT_EQ(field_text(r.out, control), text) << control;
    }
}

// The filled boxes are what the commands compute with.
TEST(PresetsOption, CommandsUseTheFilledBoxes) {
    const CliResult r =
        run({"--set", "ComboBox14=3", "--set", "ComboBox8=1", "--apply-presets", "mesh", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json fib = nlohmann::json::parse(r.out)["FIB"];
    bool edge = false;
    for (const nlohmann::json& f : fib) {
        if (f["TY"] == 11) {
            EXPECT_EQ(f["FY"], 360.0);
            EXPECT_EQ(f["ES"], 200000.0);
        }
        if (f["TY"] == 0) {
            edge = true;
            EXPECT_EQ(f["FC"], 9.6);  // C20
        }
    }
    EXPECT_TRUE(edge);
}

// A section file keeps its grades and its own boxes: opening it never fills them again.
TEST(PresetsOption, SectionFileKeepsGradeAndBoxes) {
    SectionFile file;
    file.inputs.set(Field::EdgeConcreteGrade, "5");  // C40, whose fc is 19.1
    file.inputs.set(Field::EdgeConcreteFc, "18");    // typed by hand afterwards
    const std::string path =
        (std::filesystem::temp_directory_path() / "zelqor_presets_option_test.zsec").string();
    write_section_file(path, file);
    const CliResult kept = run({"--section", path, "fields"});
    const CliResult filled = run({"--section", path, "--apply-presets", "fields"});
    std::filesystem::remove(path);
    ASSERT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(field_text(kept.out, "ComboBox8"), "5");
    EXPECT_EQ(field_text(kept.out, "Edit14"), "18");
    ASSERT_EQ(filled.status, 0) << filled.err;
    EXPECT_EQ(field_text(filled.out, "Edit14"), "19.1");
}

TEST(PresetsOption, RefusedGradeExitsWithStatus2) {
    const CliResult r = run({"--set", "ComboBox16=1", "--apply-presets", "mesh"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("没有型钢或钢管"), std::string::npos) << r.err;
    // Without the option the grade is only kept: the section without steel computes.
    EXPECT_EQ(run({"--set", "ComboBox16=1", "mesh"}).status, 0);
}

}  // namespace
}  // namespace zelqor::test
