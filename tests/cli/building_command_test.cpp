#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "../building/building_fixture.h"
#include "cli_run.h"
#include "text/columns.h"

namespace zelqor {
namespace {

using test::run;
using test::TempFolder;

class BuildingCommand : public ::testing::Test {
   protected:
    TempFolder folder;
    std::string zbld = test::test_building().write(folder);
};

TEST_F(BuildingCommand, PrintsTheMembersWorstFirstAndFlagsTheFailures) {
    const auto r = run({"building", zbld});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("已验算构件 17 个，比值大于 1 的构件 3 个，未指定截面的构件 7 个"),
              std::string::npos)
        << r.out;
    std::vector<std::string> flagged;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > 3 && line.substr(line.size() - 3) == "  *") flagged.push_back(line);
    }
    ASSERT_EQ(flagged.size(), 3u) << r.out;
    EXPECT_NE(flagged[0].find("超出轴力范围"), std::string::npos) << flagged[0];
    EXPECT_NE(flagged[1].find("1.350"), std::string::npos) << flagged[1];
    EXPECT_NE(flagged[2].find("1.200"), std::string::npos) << flagged[2];
    EXPECT_NE(r.out.find("楼层 L1，柱 C6（6 行内力）"), std::string::npos) << r.out;
}

TEST_F(BuildingCommand, JsonAndCsvHoldTheSameMembers) {
    const std::string csv = folder.file("out/result.csv");
    std::filesystem::create_directories(folder.file("out"));
    const auto r = run({"building", zbld, "--json", "--csv", csv, "--jobs", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["NROWS"], 144);
    EXPECT_EQ(j["FAILING"], 3);
    ASSERT_EQ(j["MEMBERS"].size(), 17u);
    const nlohmann::json& worst = j["MEMBERS"][0];
    EXPECT_EQ(worst["STORY"], "L3");
    EXPECT_EQ(worst["COLUMN"], "C4");
    EXPECT_EQ(worst["CASE"], "1.2D+1.6L");
    EXPECT_EQ(worst["STATE"], "beyond-axial");
    EXPECT_TRUE(worst["RATIO"].is_null());
    EXPECT_EQ(j["MEMBERS"][1]["CASE"], "0.9D-1.0EY");
    EXPECT_EQ(j["MEMBERS"][1]["EXCEEDING"], 2);
    EXPECT_EQ(j["UNCOVERED"].size(), 7u);

    const std::string text = test::read_text(csv);
    ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    size_t lines = 0;
    for (char ch : text) lines += ch == '\n' ? 1 : 0;
    EXPECT_EQ(lines, 1u + 17u + 7u);  // header, members, uncovered members
    EXPECT_NE(text.find("\r\nL3,C4,"), std::string::npos);
}

TEST_F(BuildingCommand, BadInputExitsWithTwoAndWritesNoTable) {
    const std::string csv = folder.file("result.csv");
    test::write_text(csv, "the previous table");
    test::write_text(folder.file("forces/columns.csv"), "P,M2,M3\n-1,2,3\n");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"building", zbld, "--csv", csv}, "“Story”列"},
        {{"building", folder.file("none.zbld"), "--csv", csv}, "none.zbld"},
        {{"building", zbld, "--jobs", "0", "--csv", csv}, "jobs"},
    };
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(test::read_text(csv), "the previous table");
    }
}

// Chinese labels and long file names keep their columns: every row's section name starts where
// its title does, two places after the widest column label.
TEST_F(BuildingCommand, TheTableKeepsItsColumnsForChineseLabels) {
    test::write_text(folder.file("forces/columns.csv"),
                     "Story,Column,Unique Name,Output Case,Station,P,M2,M3\n"
                     "屋面层,C2,1,组合1,0,-1000,10,20\n"
                     "一层,边柱KZ12,2,组合1,0,-1000,10,20\n");
    test::write_text(zbld,
                     "{\"format\": \"zelqor-building\", \"version\": 1, \"forces\": "
                     "\"forces/columns.csv\", \"rules\": [{\"section\": "
                     "\"sections/A-copy.zsec\"}]}");
    const auto r = run({"building", zbld});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<size_t> starts;
    bool table = false;
    for (std::string line; std::getline(lines, line);) {
        table = table || line.rfind("楼层", 0) == 0;
        if (!table) continue;
        for (const char* name : {"截面", "A-copy.zsec"}) {
            const size_t at = line.find(name);
            if (at != std::string::npos) starts.push_back(display_width(line.substr(0, at)));
        }
        if (line.find("C2") != std::string::npos) {
            EXPECT_NE(line.find("C2        A-copy.zsec"), std::string::npos) << line;
        }
    }
    ASSERT_EQ(starts.size(), 3u) << r.out;
    EXPECT_EQ(starts[0], starts[1]) << r.out;
    EXPECT_EQ(starts[0], starts[2]) << r.out;
}

// A rule that gives no member its section is a warning on standard error and a JSON entry.
TEST_F(BuildingCommand, RulesThatGiveNoSectionAreWarnedAndListed) {
    std::string rules = test::TestBuilding::kRules;
    rules.replace(rules.rfind(']'), 1,
                  ",\n  {\"section\": \"sections/B.zsec\", \"columns\": [\"C1\"]}\n ]");
    test::write_text(zbld,
                     "{\"format\": \"zelqor-building\", \"version\": 1, \"forces\": "
                     "\"forces/columns.csv\", \"rules\": " +
                         rules + "}");
    const auto r = run({"building", zbld, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("警告：整楼验算文件"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("第 5 条规则没有给任何构件指定截面"), std::string::npos) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    ASSERT_EQ(j["UNUSED_RULES"].size(), 1u);
    EXPECT_EQ(j["UNUSED_RULES"][0]["RULE"], 5);
    EXPECT_EQ(j["UNUSED_RULES"][0]["REASON"], "shadowed");
}

}  // namespace
}  // namespace zelqor
