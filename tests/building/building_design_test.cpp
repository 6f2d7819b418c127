// The building check with a design code: every member's verdict from its load cases.
#include <gtest/gtest.h>

#include <algorithm>

#include "building/building_check.h"
#include "building/building_file.h"
#include "building/building_table.h"
#include "building_fixture.h"

namespace zelqor {
namespace {

using test::TempFolder;
using test::test_building;

TEST(BuildingDesignCheck, EveryMemberGetsItsVerdictFailingFirst) {
    TempFolder folder;
    BuildingFile file = read_building_file(test_building().write(folder));
    file.design = BuildingDesign{};  // 二级 frame, middle columns, seismic names E, EX, EY
    SurfaceCache cache;
    const BuildingCheck c = check_building(file, read_column_forces(file.forces), cache, 2);
    ASSERT_TRUE(c.design);
    ASSERT_EQ(c.members.size(), 17U);
    int failing = 0;
    bool failing_first = true;
    for (size_t k = 0; k < c.members.size(); ++k) {
        const MemberCheck& m = c.members[k];
        ASSERT_TRUE(m.verdict);
        failing += m.fails() ? 1 : 0;
        if (k > 0 && m.fails() && !c.members[k - 1].fails()) failing_first = false;
        // Three load cases, each from its two stations 3.6 m apart.
        ASSERT_EQ(m.verdict->combinations.size(), 3U);
        for (const design::GbCombinationVerdict& v : m.verdict->combinations) {
            EXPECT_EQ(v.seismic, v.name != "1.2D+1.6L") << v.name;
            ASSERT_TRUE(v.second_order_x);
        }
    }
    EXPECT_EQ(c.failing, failing);
    EXPECT_TRUE(failing_first);
    // Beyond the squash load (L3/C4, 1.05 NMAX at station 0) fails whatever else passes.
    const auto beyond = std::find_if(c.members.begin(), c.members.end(), [&](const MemberCheck& m) {
        return c.forces.stories[static_cast<size_t>(m.story)] == "L3" &&
               c.forces.columns[static_cast<size_t>(m.column)] == "C4";
    });
    ASSERT_NE(beyond, c.members.end());
    EXPECT_TRUE(beyond->fails());

    // The seismic axial ratio of a member of section A (600 × 600, fc as its box holds it) is
    // its case's largest N over fc·A, by hand from the rows.
    const test::TestBuilding& b = test_building();
    const MemberCheck& l1c1 = *std::find_if(c.members.begin(), c.members.end(), [&](auto& m) {
        return c.forces.stories[static_cast<size_t>(m.story)] == "L1" &&
               c.forces.columns[static_cast<size_t>(m.column)] == "C1";
    });
    const double fc = b.section_a.real(Field::EdgeConcreteFc);
    // L1 is story 3, C1 column 0; case 1 has rows 2 and 3.
    const double n = b.surface_a.NMAX * std::max(b.axial_ratio(3, 0, 2), b.axial_ratio(3, 0, 3));
    const design::GbCombinationVerdict& seismic = l1c1.verdict->combinations[1];
    ASSERT_EQ(seismic.checks.size(), 2U);
    EXPECT_NEAR(*seismic.checks[1].value, n * 1000.0 / (fc * 600.0 * 600.0), 1e-9);

    // The table and its CSV carry the verdict.
    EXPECT_EQ(building_column_count(c), kBuildingColumns + kDesignColumns);
    const std::string csv = building_csv_text(c);
    EXPECT_NE(csv.find("设计结论"), std::string::npos);
    EXPECT_NE(csv.find("不满足"), std::string::npos);
}

}  // namespace
}  // namespace zelqor
