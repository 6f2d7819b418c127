// A member's rows of a column-force table become its GB load combinations: ends, length and
// the forces checked.
#include "verdicts/gb_member_combinations.h"

#include <gtest/gtest.h>

namespace zelqor {
namespace {

ColumnForceRow row(int load_case, const char* station, double p, double mx, double my) {
    ColumnForceRow r;
    r.load_case = load_case;
    r.station = station;
    r.P = p;
    r.MX = mx;
    r.MY = my;
    return r;
}

TEST(GbMemberCombinations, CasesTakeTheirEndStationsAndLength) {
    const std::vector<std::string> cases = {"1.3D+1.5L", "1.2D+1.3EX", "ENV Max"};
    // Stations out of order in the file; the middle one holds the largest My.
    const std::vector<ColumnForceRow> rows = {
        row(0, "3", 990.0, 200.0, 10.0),   row(1, "3", 700.0, -80.0, 5.0),
        row(0, "0", 1000.0, 150.0, -10.0), row(0, "1.5", 995.0, 175.0, -30.0),
        row(1, "0", 710.0, 120.0, 0.0),    row(2, "0", 500.0, 50.0, 0.0),
    };
    const std::vector<design::GbCombination> c = gb_member_combinations(rows, cases);
    ASSERT_EQ(c.size(), 3U);
    // In the order the cases first appear.
    EXPECT_EQ(c[0].name, "1.3D+1.5L");
    EXPECT_EQ(c[0].n, 1000.0);
    EXPECT_EQ(c[0].mx, 200.0);
    EXPECT_EQ(c[0].my, -30.0);
    ASSERT_TRUE(c[0].ends_x && c[0].ends_y && c[0].lc);
    EXPECT_EQ(c[0].ends_x->m1, 150.0);  // 150 at station 0, 200 at 3: single curvature
    EXPECT_EQ(c[0].ends_x->m2, 200.0);
    EXPECT_TRUE(c[0].ends_x->single_curvature);
    EXPECT_FALSE(c[0].ends_y->single_curvature);  // −10 and +10
    EXPECT_EQ(*c[0].lc, 3000.0);
    // Case 1: 120 at 0 and −80 at 3: double curvature.
    EXPECT_EQ(c[1].ends_x->m1, 80.0);
    EXPECT_EQ(c[1].ends_x->m2, 120.0);
    EXPECT_FALSE(c[1].ends_x->single_curvature);
    EXPECT_EQ(c[1].mx, 120.0);
    // One station: no ends.
    EXPECT_FALSE(c[2].ends_x || c[2].ends_y || c[2].lc);
    EXPECT_EQ(c[2].mx, 50.0);

    // A height from the building file is the length.
    EXPECT_EQ(*gb_member_combinations(rows, cases, 4500.0)[0].lc, 4500.0);
    // Rows without stations have no ends.
    std::vector<ColumnForceRow> unplaced = rows;
    for (ColumnForceRow& r : unplaced) r.station.clear();
    for (const design::GbCombination& u : gb_member_combinations(unplaced, cases))
        EXPECT_FALSE(u.ends_x || u.lc) << u.name;
}

}  // namespace
}  // namespace zelqor
