#include "building/building_check.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "building/building_file.h"
#include "building_fixture.h"
#include "names/section_file.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using test::TempFolder;
using test::test_building;

struct Expected {
    const char* story;
    const char* column;
    const char* load_case;
    const char* station;
    double ratio;  // 0: beyond the axial range
    int exceeding;
};

std::string member_name(const BuildingCheck& c, const MemberCheck& m) {
    return c.forces.stories[static_cast<size_t>(m.story)] + "/" +
           c.forces.columns[static_cast<size_t>(m.column)];
}

class BuildingCheckTest : public ::testing::Test {
   protected:
    TempFolder folder;
    std::string zbld = test_building().write(folder);
};

TEST_F(BuildingCheckTest, FindsExactlyThePlantedFailuresWorstFirst) {
    SurfaceCache cache;
    const BuildingCheck c = run_building_check(read_building_file(zbld), cache, 2);
    const Expected failures[] = {
        {"L3", "C4", "1.2D+1.6L", "0", 0.0, 1},
        {"L4", "C3", "0.9D-1.0EY", "0", 1.35, 2},
        {"L2", "C1", "1.2D+1.0L+1.0EX", "3.6", 1.2, 1},
    };
    ASSERT_EQ(c.failing, 3);
    ASSERT_EQ(c.members.size(), 17u);
    for (size_t k = 0; k < std::size(failures); ++k) {
        const Expected& e = failures[k];
        const MemberCheck& m = c.members[k];
        const ColumnForceRow& row = c.forces.rows[static_cast<size_t>(m.row)];
        SCOPED_TRACE(member_name(c, m));
        EXPECT_EQ(c.forces.stories[static_cast<size_t>(m.story)], e.story);
        EXPECT_EQ(c.forces.columns[static_cast<size_t>(m.column)], e.column);
        EXPECT_EQ(c.forces.cases[static_cast<size_t>(row.load_case)], e.load_case);
        EXPECT_EQ(row.station, e.station);
        EXPECT_EQ(m.governing.number, row.line);
        EXPECT_EQ(m.exceeding, e.exceeding);
        EXPECT_EQ(m.combinations, 6);
        if (e.ratio == 0.0) {
            EXPECT_EQ(m.governing.state, CapacityState::BeyondAxial);
            EXPECT_NEAR(m.axial_ratio, 1.05, 1e-12);
        } else {
            ASSERT_EQ(m.governing.state, CapacityState::Ratio);
            EXPECT_NEAR(m.governing.ratio, e.ratio, 1e-9);
        }
    }
    // Every other member stays within the ratios the building was made with, falling.
    for (size_t k = std::size(failures); k < c.members.size(); ++k) {
        const MemberCheck& m = c.members[k];
        SCOPED_TRACE(member_name(c, m));
        const size_t s = static_cast<size_t>(m.story), col = static_cast<size_t>(m.column);
        EXPECT_FALSE(m.governing.exceeds());
        EXPECT_EQ(m.exceeding, 0);
        EXPECT_NEAR(m.governing.ratio, test::TestBuilding::member_ratio(s, col), 1e-9);
        EXPECT_LE(m.governing.ratio, c.members[k - 1].governing.ratio);
        // The governing row is the member's last (load case 3, station 3.6).
        const ColumnForceRow& row = c.forces.rows[static_cast<size_t>(m.row)];
        EXPECT_EQ(c.forces.cases[static_cast<size_t>(row.load_case)], "0.9D-1.0EY");
        EXPECT_EQ(row.station, "3.6");
        EXPECT_NEAR(m.axial_ratio, test::TestBuilding::axial_ratio(s, col, 5), 1e-12);
    }
}

TEST_F(BuildingCheckTest, FirstMatchingRuleGivesTheSection) {
    SurfaceCache cache;
    const BuildingCheck c = run_building_check(read_building_file(zbld), cache, 1);
    // story/column → rule number, by the rules written in the fixture.
    const std::map<std::string, int> rules = {
        {"L1/C1", 1}, {"L2/C1", 1}, {"L3/C1", 2}, {"L4/C1", 2}, {"L1/C2", 1}, {"L2/C2", 1},
        {"L3/C2", 4}, {"L4/C2", 4}, {"L1/C3", 2}, {"L4/C3", 2}, {"L3/C4", 2}, {"L4/C5", 3},
    };
    for (const MemberCheck& m : c.members) {
        const auto it = rules.find(member_name(c, m));
        if (it == rules.end()) continue;
        EXPECT_EQ(m.rule, it->second) << it->first;
        const bool a = it->second != 2;
        EXPECT_EQ(m.NMAX, a ? test_building().surface_a.NMAX : test_building().surface_b.NMAX)
            << it->first;
    }
    // A.zsec and its copy under another name share one surface.
    ASSERT_EQ(c.sections.size(), 2u);
    EXPECT_EQ(c.sections[0].section, "sections/A.zsec");
    EXPECT_EQ(c.sections[1].section, "sections/B.zsec");
    EXPECT_EQ(cache.generated(), 2);
}

TEST_F(BuildingCheckTest, MembersNoRuleCoversAreListedNotChecked) {
    SurfaceCache cache;
    const BuildingCheck c = run_building_check(read_building_file(zbld), cache, 1);
    std::vector<std::string> uncovered;
    for (const UncoveredMember& u : c.uncovered) {
        uncovered.push_back(c.forces.stories[static_cast<size_t>(u.story)] + "/" +
                            c.forces.columns[static_cast<size_t>(u.column)]);
        EXPECT_EQ(u.rows, 6);
    }
    // In file order: stories top down, column labels across.
    EXPECT_EQ(uncovered, (std::vector<std::string>{"L4/C6", "L3/C5", "L3/C6", "L2/C5", "L2/C6",
                                                   "L1/C5", "L1/C6"}));
    EXPECT_EQ(c.members.size() + c.uncovered.size(), 24u);
}

TEST_F(BuildingCheckTest, ChangedForcesAreCheckedAgainWithoutNewSurfaces) {
    SurfaceCache cache;
    const BuildingFile file = read_building_file(zbld);
    run_building_check(file, cache, 2);
    ASSERT_EQ(cache.generated(), 2);

    test::TestBuilding changed = test_building();
    changed.planted[{"L2", "C1", "1.2D+1.0L+1.0EX", "3.6"}] = 1.6;
    test::write_text(folder.file("forces/columns.csv"), test::etabs_table(changed.rows()));
    const BuildingCheck c = run_building_check(file, cache, 2);
    EXPECT_EQ(cache.generated(), 2);
    ASSERT_FALSE(c.members.empty());
    EXPECT_EQ(member_name(c, c.members[1]), "L2/C1");
    EXPECT_NEAR(c.members[1].governing.ratio, 1.6, 1e-9);

    // A section whose content changed is generated again; the other one is not.
    FormInputs wider = test_building().section_b;
    wider.set(Field::SectionWidth, "900");
    write_section_file(folder.file("sections/B.zsec"), {wider, default_section_colours()});
    run_building_check(read_building_file(zbld), cache, 2);
    EXPECT_EQ(cache.generated(), 3);
}

TEST_F(BuildingCheckTest, SectionFilesForceFactorsApplyAsInTheirOwnCheck) {
    SurfaceCache cache;
    const BuildingCheck base = run_building_check(read_building_file(zbld), cache, 1);
    // Moments × 1.1 at the same P: every ratio of section B grows by exactly that factor.
    FormInputs factored = test_building().section_b;
    factored.set(Field::ForceFactorMx, "1.1");
    factored.set(Field::ForceFactorMy, "1.1");
    write_section_file(folder.file("sections/B.zsec"), {factored, default_section_colours()});
    const BuildingCheck c = run_building_check(read_building_file(zbld), cache, 1);
    ASSERT_EQ(c.members.size(), base.members.size());
    int on_b = 0;
    for (const MemberCheck& m : c.members) {
        const auto same =
            std::find_if(base.members.begin(), base.members.end(),
                         [&](const auto& b) { return b.story == m.story && b.column == m.column; });
        ASSERT_NE(same, base.members.end());
        SCOPED_TRACE(member_name(c, m));
        const bool b = m.section == "sections/B.zsec";
        on_b += b;
        EXPECT_EQ(m.governing.P, same->governing.P);
        if (m.governing.state != CapacityState::Ratio) continue;
        EXPECT_NEAR(m.governing.ratio, same->governing.ratio * (b ? 1.1 : 1.0), 1e-9);
        EXPECT_EQ(m.governing.MX, same->governing.MX * (b ? 1.1 : 1.0));
    }
    EXPECT_EQ(on_b, 10);  // C1 on L3 and L4, C3 and C4 on every story

    factored.set(Field::ForceFactorP, "x");
    write_section_file(folder.file("sections/B.zsec"), {factored, default_section_colours()});
    try {
        run_building_check(read_building_file(zbld), cache, 1);
        ADD_FAILURE() << "a factor of x was taken";
    } catch (const InputError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("第 2 条规则的截面文件“sections/B.zsec”"), std::string::npos)
            << message;
        EXPECT_NE(message.find("“x”"), std::string::npos) << message;
    }
}

TEST_F(BuildingCheckTest, ResultDoesNotDependOnTheNumberOfJobs) {
    SurfaceCache one, two;
    const BuildingFile file = read_building_file(zbld);
    const BuildingCheck a = run_building_check(file, one, 1);
    const BuildingCheck b = run_building_check(file, two, 3);
    ASSERT_EQ(a.members.size(), b.members.size());
    for (size_t k = 0; k < a.members.size(); ++k) {
        EXPECT_EQ(a.members[k].row, b.members[k].row);
        EXPECT_EQ(a.members[k].governing.ratio, b.members[k].governing.ratio);
    }
}

}  // namespace
}  // namespace zelqor
