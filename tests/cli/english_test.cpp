// The command-line tool in English (--lang en): its messages and text reports, and its JSON,
// which must not change with the language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../building/building_fixture.h"
#include "cli_run.h"
#include "english_text.h"

namespace zelqor {
namespace {

using test::CliResult;
using test::first_chinese;
using test::run;

std::vector<std::string> in_english(std::vector<std::string> args) {
    args.insert(args.begin(), {"--lang", "en"});
    return args;
}

struct Refusal {
    std::vector<std::string> args;
    std::string message;  // a part of the English message
};

TEST(EnglishCommandLine, MistakesAreExplainedInEnglish) {
    std::vector<Refusal> cases = {
        {{"--type", "99", "mesh"},
         "\"--type\" is 99, out of range: the section type must be 1 to 8."},
        {{"--set", "Edit1", "mesh"}, "\"--set Edit1\" is malformed: write CONTROL=TEXT"},
        {{"--section", "", "mesh"}, "\"--section\" has no file name"},
        {{"mphi"}, "mphi needs \"--level\""},
        {{"mphi", "--level", "0"}, "mphi needs \"--angle\""},
        {{"mphi", "--level", "0", "--angle", "400"}, "\"--angle\" is 400, out of range"},
        {{"mphi", "--level", "0", "--angle", "0", "--steps", "0"},
         "\"--steps\" is 0, out of range: must be an integer from 1 to "},
        {{"opensees", "--gj", "1e16"}, "\"--gj 1e16\" is only for sections of 3D models"},
    };
#ifdef ZELQOR_HAVE_PLOTS
    cases.push_back(
        {{"state", "--level", "0", "--out", "x.png"}, "state needs either \"--step K\""});
    cases.push_back({{"state", "--out", "x.png"}, "state needs \"--level\""});
    cases.push_back(
        {{"state", "--level", "0", "--step", "200", "--out", "x.png"},
         "\"--step\" is 200, out of range: must be an integer from 1 to 100 (--steps)."});
#endif
    for (const Refusal& c : cases) {
        const CliResult r = run(in_english(c.args));
        SCOPED_TRACE(c.args.back() + ": " + r.err);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos);
        EXPECT_EQ(first_chinese(r.err), "");
        // The same mistake in Chinese, as before.
        const CliResult zh = run(c.args);
        EXPECT_EQ(zh.status, 2);
        EXPECT_NE(first_chinese(zh.err), "");
    }
}

TEST(EnglishCommandLine, AnUnknownLanguageIsRefusedBeforeAnythingRuns) {
    for (const char* code : {"fr", "", "EN_", "english-us"}) {
        const CliResult r = run({"--lang", code, "mesh"});
        EXPECT_EQ(r.status, 2) << code;
        EXPECT_EQ(r.out, "") << code;
        EXPECT_NE(r.err.find(std::string("--lang ") + code), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("use zh or en"), std::string::npos) << r.err;
    }
    EXPECT_EQ(run({"--lang", "en", "mesh"}).status, 0);
    EXPECT_EQ(run({"--lang", "zh", "mesh"}).status, 0);
}

TEST(EnglishCommandLine, MeshReportIsInEnglish) {
    const CliResult r = run(in_english({"mesh"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Total rebar area = 49063\n"), std::string::npos) << r.out.substr(0, 400);
    EXPECT_NE(r.out.find("Rebar ratio (%) = 1.014\n"), std::string::npos);
    EXPECT_EQ(first_chinese(r.out), "");
    // The numbers are those of the Chinese report.
    const CliResult zh = run({"mesh"});
    EXPECT_EQ(r.out.substr(r.out.find("\n\n")), zh.out.substr(zh.out.find("\n\n")));
}

TEST(EnglishCommandLine, BuildingTableHasEnglishHeadsAndSummary) {
    test::TempFolder folder;
    const std::string zbld = test::test_building().write(folder);
    const CliResult r = run(in_english({"building", zbld}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("17 members checked, 3 with a ratio above 1, 7 without a section"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Story L1, column C6 (6 force rows)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Governing case"), std::string::npos);
    EXPECT_EQ(r.out.find("已验算构件"), std::string::npos);
    EXPECT_EQ(r.out.find("楼层"), std::string::npos);
}

// The JSON of every command that has it is the same whatever the language.
TEST(EnglishCommandLine, JsonDoesNotChangeWithTheLanguage) {
    test::TempFolder folder;
    const std::string zbld = test::test_building().write(folder);
    const std::string forces = std::string(ZELQOR_TEST_DATA_DIR) + "/etabs_columns_old.csv";
    const std::vector<std::vector<std::string>> commands = {
        {"mesh", "--json"},
        {"pm", "--json"},
        {"mm", "--json"},
        {"--type", "3", "check", "--forces", forces, "--json"},
        {"forces", forces, "--json"},
        {"mphi", "--level", "20000", "--angle", "90", "--steps", "10", "--json"},
        {"building", zbld, "--json"},
    };
    for (const std::vector<std::string>& args : commands) {
        const CliResult zh = run(args);
        const CliResult en = run(in_english(args));
        SCOPED_TRACE(args.front() + " " + args[1]);
        ASSERT_EQ(zh.status, 0) << zh.err;
        ASSERT_EQ(en.status, 0) << en.err;
        EXPECT_FALSE(zh.out.empty());
        EXPECT_EQ(en.out, zh.out);
    }
}

}  // namespace
}  // namespace zelqor
