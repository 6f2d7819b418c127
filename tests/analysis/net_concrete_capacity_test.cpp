// The net-concrete option on the 600 × 600 column with 16 bars of 25 mm: a published
// section-analysis library that takes the bars' concrete out gives a squash load of
// 12 274.6 kN and Mx 1030.08 kN·m at 2000 kN (12 490.5 and 1038.34 without the deduction).
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/plane_search.h"
#include "analysis_fixtures.h"
#include "bisection_reference.h"
#include "input/settings.h"

namespace zelqor {
namespace {

using testing::built;

SectionModel column(const char* net) {
    return built(testing::column_600({{Field::NetConcrete, net}}));
}

// Mx (kN·m) about X at an axial level, found by the search and by the independent bisection.
struct AtLevel {
    double found;
    double reference;
};
AtLevel moment_at(const SectionModel& m, double level) {
    const SweepSettings settings;
    const SearchSection sec = make_search_section(m);
    SearchScratch scratch;
    Progress progress;
    PlaneSums found;
    EXPECT_EQ(search_plane(sec, 0.0001, level, settings, EndPlanes::Selectable, best_sweep_isa(),
                           scratch, progress, found),
              SearchOutcome::Found);
    const reference::Sums expected = reference::plane_at_level(m, 0.0001, level, settings.ecu);
    return {std::fabs(found.Sx) / 1e6, std::fabs(expected.Sx) / 1e6};
}

TEST(NetConcreteCapacity, MatchesThePublishedFiguresWithAndWithoutTheDeduction) {
    struct Case {
        const char* net;
        double squash;
        double moment_at_2000;
    };
    for (const Case& c : {Case{"1", 12274.6, 1030.08}, Case{"0", 12490.5, 1038.34}}) {
        SCOPED_TRACE(c.net);
        const SectionModel m = column(c.net);
        EXPECT_NEAR(m.NMAX, c.squash, 0.003 * c.squash);
        EXPECT_NEAR(m.NMIN, -2590.5, 1e-9);
        const AtLevel mx = moment_at(m, 2000);
        EXPECT_NEAR(mx.found, c.moment_at_2000, 0.003 * c.moment_at_2000);
        EXPECT_NEAR(mx.found, mx.reference, 0.001 * mx.reference);
    }
}

// Ac,net·fc + As·fy exactly: the deduction takes out each bar's area at the concrete's fc.
TEST(NetConcreteCapacity, SquashLoadIsNetConcreteTimesFcPlusSteelTimesFy) {
    const SectionModel m = column("1");
    const double As = 16 * 3.14 / 4 * 25 * 25;
    EXPECT_NEAR(m.NMAX, ((600.0 * 600.0 - As) * 27.5 + As * 330) / 1000, 1e-9 * m.NMAX);
}

}  // namespace
}  // namespace zelqor
