#include "building/member_rules.h"

#include <gtest/gtest.h>

namespace zelqor {
namespace {

// A force file's labels without rows: the rules only look at the labels.
ColumnForces labels(std::vector<std::string> stories, std::vector<std::string> columns) {
    ColumnForces f;
    f.stories = std::move(stories);
    f.columns = std::move(columns);
    return f;
}

BuildingRule rule(int number, LabelSet columns, LabelSet stories) {
    BuildingRule r;
    r.number = number;
    r.line = number + 4;
    r.columns = std::move(columns);
    r.stories = std::move(stories);
    return r;
}

LabelSet picks(std::vector<LabelPick> p) { return LabelSet{false, std::move(p)}; }
const LabelSet kEvery{};

// The stories as ETABS lists them (top down) and labels whose trailing numbers and prefixes
// a column range has to tell apart.
const ColumnForces kForces =
    labels({"RF", "L3", "L2", "L1", "B1"}, {"C1", "C3", "C8", "C10", "CA5", "C", "W2"});

std::vector<std::string> covered_columns(const LabelSet& columns) {
    BuildingFile file;
    file.rules = {rule(1, columns, picks({{"L2", ""}}))};
    const std::vector<int> of = assign_rules(file, kForces).rule_of;
    std::vector<std::string> out;
    const size_t story = 2;  // L2
    for (size_t c = 0; c < kForces.columns.size(); ++c) {
        if (of[story * kForces.columns.size() + c] == 0) out.push_back(kForces.columns[c]);
    }
    return out;
}

TEST(MemberRules, ColumnRangesRunOverTheTrailingNumbersOfOnePrefix) {
    const struct {
        LabelSet columns;
        std::vector<std::string> covered;
    } cases[] = {
        {picks({{"C3", "C8"}}), {"C3", "C8"}},
        {picks({{"C8", "C3"}}), {"C3", "C8"}},
        {picks({{"C1", "C12"}}), {"C1", "C3", "C8", "C10"}},
        {picks({{"CA1", "CA9"}}), {"CA5"}},
        {picks({{"C1", "C1"}, {"W2", ""}}), {"C1", "W2"}},
        {kEvery, {"C1", "C3", "C8", "C10", "CA5", "C", "W2"}},
    };
    int number = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(covered_columns(c.columns), c.covered) << "case " << number++;
    }
}

TEST(MemberRules, StoryRangesFollowTheForceFileAndTheFirstRuleWins) {
    BuildingFile file;
    file.rules = {rule(1, picks({{"C1", ""}}), picks({{"L1", "L3"}})),
                  rule(2, kEvery, picks({{"RF", ""}, {"L2", "B1"}})), rule(3, kEvery, kEvery)};
    const std::vector<int> of = assign_rules(file, kForces).rule_of;
    const size_t n = kForces.columns.size();
    // Column C1 (index 0) by story, top down: RF, L3, L2, L1, B1.
    const int c1[] = {1, 0, 0, 0, 1};
    // Column C3 (index 1).
    const int c3[] = {1, 2, 1, 1, 1};
    for (size_t s = 0; s < kForces.stories.size(); ++s) {
        EXPECT_EQ(of[s * n + 0], c1[s]) << kForces.stories[s];
        EXPECT_EQ(of[s * n + 1], c3[s]) << kForces.stories[s];
    }
}

TEST(MemberRules, UncoveredMembersHaveNoRule) {
    BuildingFile file;
    file.rules = {rule(1, picks({{"C1", "C3"}}), kEvery)};
    const std::vector<int> of = assign_rules(file, kForces).rule_of;
    EXPECT_EQ(of[0], 0);   // RF/C1
    EXPECT_EQ(of[2], -1);  // RF/C8
}

}  // namespace
}  // namespace zelqor
