// The building page's texts: label lists, building files written back, a member's own forces.
#include <gtest/gtest.h>

#include "building/building_check.h"
#include "building/label_text.h"
#include "building_fixture.h"
#include "forces/column_forces.h"
#include "forces/force_reader.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using test::TempFolder;

std::string picks_of(const LabelSet& set) {
    if (set.every) return "*";
    std::string text;
    for (const LabelPick& p : set.picks)
        text += "[" + p.from + (p.is_range() ? "|" + p.to : "") + "]";
    return text;
}

TEST(LabelText, ReadsListsAndRangesAsTheRulesTableWritesThem) {
    struct Case {
        const char* text;
        LabelKind kind;
        const char* picks;
    };
    const Case cases[] = {
        {"", LabelKind::Column, "*"},
        {"   ", LabelKind::Story, "*"},
        {"C1", LabelKind::Column, "[C1]"},
        {"C1, C3~C8", LabelKind::Column, "[C1][C3|C8]"},
        {"C1，C3～C8", LabelKind::Column, "[C1][C3|C8]"},  // full-width comma and tilde
        {" L1 ~ L10 ,RF", LabelKind::Story, "[L1|L10][RF]"},
        {"屋面~L2", LabelKind::Story, "[屋面|L2]"},  // story ranges need no numbers
        {"C4~C1", LabelKind::Column, "[C4|C1]"},     // either end first: C1 to C4
    };
    for (const Case& c : cases) {
        const LabelSet set = parse_label_text(c.text, c.kind, 1);
        EXPECT_EQ(picks_of(set), c.picks) << c.text;
        EXPECT_EQ(picks_of(parse_label_text(label_set_text(set), c.kind, 1)), c.picks) << c.text;
    }
}

TEST(LabelText, RefusesWhatNoRuleCanMeanNamingTheRuleAndTheText) {
    struct Case {
        const char* text;
        LabelKind kind;
        const char* why;
    };
    const Case cases[] = {
        {"C1,,C2", LabelKind::Column, "两个逗号之间是空的"},
        {"C3~", LabelKind::Column, "缺少一端"},
        {"~L3", LabelKind::Story, "缺少一端"},
        {"C1~C2~C3", LabelKind::Column, "有两个 ~"},
        {"C1~D4", LabelKind::Column, "同一前缀加数字"},
        {"CA~CB", LabelKind::Column, "同一前缀加数字"},
    };
    for (const Case& c : cases) {
        try {
            parse_label_text(c.text, c.kind, 3);
            ADD_FAILURE() << c.text << " was taken";
        } catch (const InputError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("第 3 条规则"), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("“") + c.text + "”"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

TEST(BuildingFileText, WritesBackWhatWasReadWithPathsRelativeToItsFolder) {
    TempFolder folder;
    const std::string zbld = test::test_building().write(folder);
    const BuildingFile original = read_building_file(zbld);
    const std::string copy = folder.file("copy.zbld");
    const std::string text = building_file_text(draft_of(original), copy);
    EXPECT_NE(text.find("\"forces\": \"forces/columns.csv\""), std::string::npos) << text;
    EXPECT_NE(text.find("{\"section\":\"sections/B.zsec\",\"columns\":[\"C1\",{\"from\":\"C3\","
                        "\"to\":\"C4\"}]}"),
              std::string::npos)
        << text;
    const BuildingFile back = parse_building_file(text, copy);
    EXPECT_EQ(back.forces, original.forces);
    ASSERT_EQ(back.rules.size(), original.rules.size());
    for (size_t k = 0; k < back.rules.size(); ++k) {
        EXPECT_EQ(back.rules[k].path, original.rules[k].path);
        EXPECT_EQ(back.rules[k].line, static_cast<int>(k) + 6) << "one rule a line";
        EXPECT_EQ(picks_of(back.rules[k].columns), picks_of(original.rules[k].columns));
        EXPECT_EQ(picks_of(back.rules[k].stories), picks_of(original.rules[k].stories));
    }
    // Saved into another folder: the paths outside it stay absolute and still lead there.
    TempFolder elsewhere;
    const std::string moved = elsewhere.file("moved.zbld");
    const BuildingFile far =
        parse_building_file(building_file_text(draft_of(original), moved), moved);
    EXPECT_EQ(far.rules[0].path, original.rules[0].path);
    EXPECT_EQ(far.forces, original.forces);
}

TEST(BuildingFileText, KeepsTheDesignCodeAndVersionOneWithoutIt) {
    TempFolder folder;
    const std::string zbld = test::test_building().write(folder);
    BuildingDraft draft = draft_of(read_building_file(zbld));
    const std::string copy = folder.file("copy.zbld");
    EXPECT_NE(building_file_text(draft, copy).find("\"version\": 1,"), std::string::npos);

    BuildingDesign design;
    design.settings.grade = design::SeismicGrade::grade1;
    design.settings.structure = design::StructureType::frame_wall;
    design.settings.seismic_patterns = {"EQ", "地震"};
    draft.design = design;
    draft.rules[1].position = design::ColumnPosition::corner;
    draft.rules[1].height = 3600.0;
    const std::string text = building_file_text(draft, copy);
    EXPECT_NE(text.find("\"version\": 2,"), std::string::npos) << text;
    const BuildingFile back = parse_building_file(text, copy);
    ASSERT_TRUE(back.design);
    EXPECT_EQ(back.design->settings.grade, design::SeismicGrade::grade1);
    EXPECT_EQ(back.design->settings.structure, design::StructureType::frame_wall);
    EXPECT_EQ(back.design->settings.position, design::ColumnPosition::middle_or_side);
    EXPECT_EQ(back.design->settings.seismic_patterns, design.settings.seismic_patterns);
    EXPECT_FALSE(back.rules[0].position || back.rules[0].height);
    EXPECT_EQ(back.rules[1].position, design::ColumnPosition::corner);
    EXPECT_EQ(back.rules[1].height, 3600.0);
}

TEST(MemberForceTable, ReadsBackAsTheMembersOwnRowsBitForBit) {
    TempFolder folder;
    const std::string zbld = test::test_building().write(folder);
    const ColumnForces all = read_column_forces(read_building_file(zbld).forces);
    for (const auto& [story, column] : {std::pair{0, 2}, std::pair{3, 5}}) {
        const std::string table = member_force_table(all, story, column);
        const ForceTable read = read_force_table(table, std::nullopt);
        const ColumnForces members = parse_column_forces(table, "member.csv");
        std::vector<const ColumnForceRow*> expected;
        for (const ColumnForceRow& r : all.rows) {
            if (r.story == story && r.column == column) expected.push_back(&r);
        }
        ASSERT_EQ(read.FORCE.size(), static_cast<int>(expected.size()));
        ASSERT_EQ(members.rows.size(), expected.size());
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(read.FORCE[static_cast<int>(k) + 1].P, expected[k]->P);
            EXPECT_EQ(read.FORCE[static_cast<int>(k) + 1].MX, expected[k]->MX);
            EXPECT_EQ(read.FORCE[static_cast<int>(k) + 1].MY, expected[k]->MY);
            EXPECT_EQ(members.cases[static_cast<size_t>(members.rows[k].load_case)],
                      all.cases[static_cast<size_t>(expected[k]->load_case)]);
            EXPECT_EQ(members.rows[k].station, expected[k]->station);
            EXPECT_EQ(members.rows[k].unique_name, expected[k]->unique_name);
        }
        EXPECT_EQ(members.stories,
                  std::vector<std::string>{all.stories[static_cast<size_t>(story)]});
    }
}

TEST(BuildingCheckProgress, ReportsTheSectionsDoneAndStopsWhenAsked) {
    TempFolder folder;
    const BuildingFile file = read_building_file(test::test_building().write(folder));
    SurfaceCache cache;
    {
        // Asked to stop before the first surface: nothing generated, nothing cached.
        Progress stopped;
        stopped.cancel();
        EXPECT_THROW(run_building_check(file, cache, 2, &stopped), Cancelled);
        EXPECT_EQ(cache.generated(), 0);
    }
    std::vector<int> heard;
    Progress progress([&heard](int percent) { heard.push_back(percent); });
    const BuildingCheck c = run_building_check(file, cache, 1, &progress);
    EXPECT_EQ(c.failing, 3);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 100);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_EQ(cache.generated(), 2);  // A and its copy share one surface
}

}  // namespace
}  // namespace zelqor
