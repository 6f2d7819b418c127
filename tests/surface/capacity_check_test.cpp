#include "surface/capacity_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../analysis/bisection_reference.h"
#include "analysis/capacity.h"
#include "input/section_build.h"
#include "surface/circle_surface.h"
#include "surface/pmm_surface.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

// A surface of NPM = 4 levels between NMIN = -1000 and NMAX = 3000 whose rings are circles
// (point j of NMM at angle j·360/NMM degrees).
SectionModel circle_surface(int nmm = 36) {
    SectionModel m;
    test::set_circular_surface(m, nmm);
    return m;
}

void add_forces(SectionModel& m, const std::vector<TNODE>& forces) {
    m.FNODE.clear();
    for (const TNODE& f : forces) m.FNODE.push_back(f);
}

TEST(CapacityCheck, DemandOnASurfaceNodeUsesAllTheCapacity) {
    const SectionModel m = circle_surface();
    for (int j : {1, 5, 18, 36}) {
        const CapacityRow row = check_demand(m, m.PMM_P[2], m.PMM_X[2][j], m.PMM_Y[2][j]);
        ASSERT_EQ(row.state, CapacityState::Ratio);
        EXPECT_NEAR(row.ratio, 1.0, 1e-12) << "node " << j;
    }
}

TEST(CapacityCheck, RatioScalesWithTheMomentAtTheSameAxialForce) {
    const SectionModel m = circle_surface();
    const double base = check_demand(m, 500, 120, -70).ratio;
    for (double k : {0.5, 2.0, 3.7})
        EXPECT_NEAR(check_demand(m, 500, 120 * k, -70 * k).ratio, k * base, 1e-12);
}

TEST(CapacityCheck, ContourIsInterpolatedBetweenTheBracketingLevels) {
    const SectionModel m = circle_surface(360);  // fine rings: nearly true circles
    // Halfway between the rings of radius 300 (P = 0) and 400 (P = 1000) the radius is 350.
    EXPECT_NEAR(check_demand(m, 500, 350, 0).ratio, 1.0, 1e-9);
    // A quarter of the way from the tension end (radius 0) to P = 0 (radius 300): radius 75.
    EXPECT_NEAR(check_demand(m, -750, 0, 75).ratio, 1.0, 1e-3);
}

TEST(CapacityCheck, AxialForceOutsideTheSurfaceIsBeyondCapacity) {
    const SectionModel m = circle_surface();
    EXPECT_EQ(check_demand(m, 3000.5, 0, 0).state, CapacityState::BeyondAxial);
    EXPECT_EQ(check_demand(m, -1001, 10, 0).state, CapacityState::BeyondAxial);
    // At an end level the contour is a point: no moment is carried, none is 0.
    EXPECT_EQ(check_demand(m, 3000, 10, 0).state, CapacityState::NoCapacity);
    const CapacityRow zero = check_demand(m, 3000, 0, 0);
    EXPECT_EQ(zero.state, CapacityState::Ratio);
    EXPECT_EQ(zero.ratio, 0.0);
    EXPECT_EQ(ratio_text(check_demand(m, 5000, 0, 0)), "超出轴力范围");
}

TEST(CapacityCheck, PointSymmetricSurfaceGivesEqualRatiosForOppositeMoments) {
    const SectionModel m = circle_surface(36);
    for (double p : {-400.0, 250.0, 1900.0}) {
        EXPECT_NEAR(check_demand(m, p, 130, 55).ratio, check_demand(m, p, -130, -55).ratio, 1e-12);
    }
}

TEST(CapacityCheck, TableIsSortedGoverningFirstAndCountsTheExceeding) {
    SectionModel m = circle_surface();
    add_forces(m, {{10, 0, 0}, {500, 0, 1000}, {0, 0, 5000}, {200, 100, 0}});
    const CapacityCheck c = check_capacity(m);
    ASSERT_EQ(c.rows.size(), 4u);
    EXPECT_EQ(c.rows[0].number, 3);  // beyond the axial range
    EXPECT_EQ(c.rows[1].number, 2);  // ratio about 3
    EXPECT_EQ(c.rows[2].number, 4);
    EXPECT_EQ(c.rows[3].number, 1);
    EXPECT_EQ(c.exceeding, 2);
    EXPECT_EQ(c.NPM, 4);
    EXPECT_EQ(c.NMM, 36);
}

TEST(CapacityCheck, MarksTheCombinationsAboveCapacityUntilTheNextSurface) {
    SectionModel m = circle_surface();
    add_forces(m, {{10, 0, 0}, {500, 0, 1000}, {0, 0, 5000}, {200, 100, 0}});
    mark_exceeding(m, check_capacity(m));
    // Number 2 lies outside its ring (500 against 400), number 3 beyond NMAX.
    EXPECT_EQ(m.FNODE_EXCEEDS, (std::vector<char>{0, 0, 1, 1, 0}));

    // A new surface has new force nodes: the marks of the old check go.
    GEN_PMM_NODE(m);
    EXPECT_TRUE(m.FNODE_EXCEEDS.empty());
}

TEST(CapacityCheck, RefusedWithoutSurfaceOrForces) {
    SectionModel empty;
    EXPECT_THROW(check_capacity(empty), InputError);
    const SectionModel no_forces = circle_surface();
    EXPECT_THROW(check_capacity(no_forces), InputError);
}

// Near the squash load the rings belong to their levels, so a demand at 0.97 NMAX with 2.5
// times the moment capacity there rates above 2 on a coarse and on a fine surface alike.
TEST(CapacityCheck, DemandNearTheSquashLoadFailsOnEverySurface) {
    FormInputs in = FormInputs::defaults();
    const SectionModel section = [&] {
        SectionModel m;
        build_section(m, read_column_input(in));
        CALC_NMAX(m, SweepSettings{}.ecu);
        return m;
    }();
    const double P = 0.97 * section.NMAX;
    const double capacity =
        std::fabs(reference::plane_at_level(section, 0.0001, P, -0.0035).Sx) / 1e6;
    for (const char* NPM : {"10", "20", "40"}) {
        in.set(Field::PmAxialIntervals, NPM);
        SectionModel m;
        Progress progress;
        store_surface(m, run_surface_chain(m, read_column_input(in), progress));
        const CapacityRow row = check_demand(m, P, 2.5 * capacity, 0);
        ASSERT_EQ(row.state, CapacityState::Ratio) << NPM;
        EXPECT_GT(row.ratio, 2.0) << "NPM " << NPM;
    }
}

}  // namespace
}  // namespace zelqor
