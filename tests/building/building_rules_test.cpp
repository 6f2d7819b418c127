// What a building check says about its rules and files beyond the ratios: rules that give no
// member a section, force factors of 0, rules edited on the page, section files missing, labels a
// spreadsheet would run as formulas.
#include <gtest/gtest.h>

#include "building/building_check.h"
#include "building/building_table.h"
#include "building_fixture.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using test::TempFolder;

std::string with_rules(const std::string& rules) {
    return "{\n \"format\": \"zelqor-building\",\n \"version\": 1,\n \"forces\": "
           "\"forces/columns.csv\",\n \"rules\": " +
           rules + "\n}\n";
}

std::string message_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const InputError& e) {
        return e.what();
    }
    return "(accepted)";
}

// A rule behind others that cover all its members, and one whose labels no member has, are
// reported with the reason; the rules that give sections are not.
TEST(BuildingRules, RulesThatGiveNoMemberASectionAreReported) {
    TempFolder folder;
    const std::string zbld = test::test_building().write(folder);
    std::string rules = test::TestBuilding::kRules;
    rules.replace(rules.rfind(']'), 1,
                  ",\n  {\"section\": \"sections/B.zsec\", \"columns\": [\"C1\"]},\n"
                  "  {\"section\": \"sections/B.zsec\", \"columns\": [{\"from\": \"C9\", \"to\": "
                  "\"C7\"}]}\n ]");
    test::write_text(zbld, with_rules(rules));
    SurfaceCache cache;
    const BuildingCheck c = run_building_check(read_building_file(zbld), cache, 1);
    ASSERT_EQ(c.unused_rules.size(), 2u);
    EXPECT_EQ(c.unused_rules[0].rule, 5);
    EXPECT_TRUE(c.unused_rules[0].shadowed);
    EXPECT_EQ(c.unused_rules[1].rule, 6);
    EXPECT_FALSE(c.unused_rules[1].shadowed);
    const std::string shadowed = unused_rule_text(c.unused_rules[0]);
    EXPECT_NE(shadowed.find("第 5 条规则"), std::string::npos) << shadowed;
    EXPECT_NE(shadowed.find("前面的规则"), std::string::npos) << shadowed;
    EXPECT_NE(unused_rule_text(c.unused_rules[1]).find("没有它所写的楼层和柱号"),
              std::string::npos);
    EXPECT_EQ(c.members.size(), 17u);  // as without the two rules
}

// A factor of 0 on P (or MX, MY) lets every member pass: the section that has one says so.
TEST(BuildingRules, AForceFactorOfZeroIsSaid) {
    TempFolder folder;
    const std::string zbld = test::test_building().write(folder);
    FormInputs b = test::test_building().section_b;
    b.set(Field::ForceFactorMx, "0");
    write_section_file(folder.file("sections/B.zsec"), SectionFile{b, default_section_colours()});
    SurfaceCache cache;
    const BuildingCheck c = run_building_check(read_building_file(zbld), cache, 1);
    for (const SectionUse& s : c.sections) {
        const bool zero = s.section == "sections/B.zsec";
        EXPECT_EQ(s.warning.find("“弯矩MX：放大倍数”为 0") != std::string::npos, zero)
            << s.section << ": " << s.warning;
    }
}

// A building whose section file is missing opens as a draft to be put right; its check names the
// rule and the file.
TEST(BuildingRules, ADraftOpensWithAMissingSectionFile) {
    TempFolder folder;
    const std::string zbld = test::test_building().write(folder);
    std::filesystem::remove(folder.file("sections/B.zsec"));
    const BuildingDraft d = read_building_draft(zbld);
    ASSERT_EQ(d.rules.size(), 4u);
    EXPECT_EQ(d.rules[1].section, "sections/B.zsec");
    EXPECT_EQ(d.rules[1].line, 8);
    EXPECT_EQ(resolved_draft(d, zbld).rules[1].section, folder.file("sections/B.zsec"));
    const std::string message = message_of([&] { load_building(d, zbld); });
    EXPECT_NE(message.find("第 8 行的第 2 条规则"), std::string::npos) << message;
    EXPECT_NE(message.find("sections/B.zsec"), std::string::npos) << message;
}

// A rule edited on the page is named as it stands there, never by a line of a file.
TEST(BuildingRules, ARuleEditedOnThePageIsQuotedAsEdited) {
    TempFolder folder;
    const std::string zbld = test::test_building().write(folder);
    BuildingDraft d;
    d.forces = folder.file("forces/columns.csv");
    BuildingDraftRule rule;
    rule.section = folder.file("sections/B.zsec");
    rule.columns = LabelSet{false, {{"C1", ""}, {"C9", ""}}};
    d.rules.push_back(rule);
    const BuildingFile file = load_building(d, zbld);
    SurfaceCache cache;
    const std::string message = message_of([&] { run_building_check(file, cache, 1); });
    EXPECT_NE(message.find("第 1 条规则（截面文件“" + folder.file("sections/B.zsec") +
                           "”，柱号“C1, C9”，楼层“全部”）中的柱号“C9”不在内力文件"),
              std::string::npos)
        << message;
    EXPECT_EQ(message.find("行的"), std::string::npos) << message;
}

// Labels a spreadsheet would run as formulas are written as text; numbers stay numbers.
TEST(BuildingRules, FormulaLikeLabelsAreTextInTheCsv) {
    TempFolder folder;
    const std::string zbld = test::test_building().write(folder);
    test::write_text(folder.file("forces/columns.csv"),
                     "Story,Column,Unique Name,Output Case,Station,P,M2,M3\n"
                     "=SUM(A1),-C1,@7,+EX,0,-1000,-12,30\n");
    test::write_text(zbld, with_rules("[{\"section\": \"sections/A.zsec\"}]"));
    SurfaceCache cache;
    const std::string csv =
        building_csv_text(run_building_check(read_building_file(zbld), cache, 1));
    for (const char* cell : {"\"'=SUM(A1)\",\"'-C1\",\"'@7\"", ",\"'+EX\",", ",-12.00,"})
        EXPECT_NE(csv.find(cell), std::string::npos) << csv << "\nlacks " << cell;
}

}  // namespace
}  // namespace zelqor
