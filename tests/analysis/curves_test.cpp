#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/capacity.h"
#include "analysis/mm_curve.h"
#include "analysis/pm_curve.h"
#include "analysis_fixtures.h"
#include "input/settings.h"
#include "reference_search.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using testing::built;
using testing::inputs_with;
using testing::same_bits;

PmSettings pm_settings(int NPM, int K, int N) {
    PmSettings s;
    s.NPM = NPM;
    s.sweep.K = K;
    s.sweep.N = N;
    return s;
}

MmSettings mm_settings(int NMM, int K, int N) {
    MmSettings s;
    s.NMM = NMM;
    s.sweep.K = K;
    s.sweep.N = N;
    return s;
}

std::vector<double> inner(const std::vector<double>& v) { return {v.begin() + 1, v.end() - 1}; }

// Hand sums for the default section (type 1, 2200 × 2200, 100 bars of 25 mm): concrete
// 2200² mm² at fc 27.5, bars 100 × 3.14·25²/4 = 49 062.5 mm² at fy 330.
TEST(Capacity, DefaultSectionEqualsTheHandSums) {
    const SectionModel m = built(FormInputs::defaults());
    EXPECT_NEAR(m.NMAX, (2200.0 * 2200.0 * 27.5 + 49062.5 * 330) / 1000, 1e-6);
    EXPECT_NEAR(m.NMIN, -49062.5 * 330 / 1000, 1e-9);
}

// Type 8: the deduction fibers take the core concrete (1) back out where the tube's concrete
// is, so NMAX is the default's plus the tube's steel and its inner concrete at fc 11.9, minus
// the same area at 27.5.
TEST(Capacity, DeductionFibersSubtract) {
    const SectionModel m = built(inputs_with({{Field::SectionType, "7"}}));
    double concrete2 = 0, deduct = 0, steel = 0, rest = 0;
    for (int i = 1; i <= m.FIB.size(); ++i) {
        const TFIB& f = m.FIB[i];
        if (f.TY == FT_CORE_CONCRETE2)
            concrete2 += f.A;
        else if (f.TY == FT_CORE_CONCRETE1_DEDUCT)
            deduct += f.A;
        else if (f.TY == FT_STEEL)
            steel += f.A;
        else
            rest += f.A * (f.TY == FT_REBAR ? 330 : 27.5);
    }
    EXPECT_GT(deduct, 0);
    EXPECT_NEAR(concrete2, deduct, 1e-6 * deduct);
    EXPECT_NEAR(m.NMAX, (rest + steel * 260 + concrete2 * 11.9 - deduct * 27.5) / 1000,
                1e-6 * m.NMAX);
}

TEST(Capacity, AllConcreteSectionHasNoTensionCapacity) {
    SectionModel m = built(
        inputs_with({{Field::XBarRows, "0"}, {Field::YBarRows, "0"}, {Field::CornerBars, "0"}}));
    EXPECT_EQ(m.NMIN, 0);
    EXPECT_NEAR(m.NMAX, 2200.0 * 2200.0 * 27.5 / 1000, 1e-6);
    Progress progress;
    GEN_PM_CURVE(m, pm_settings(4, 2, 20), 0, progress);
    EXPECT_EQ(m.PMX_P[0], 0);
    EXPECT_EQ(m.PMX_M[0], 0);
}

// The searched points carry exactly the bits of the plain transcription in
// reference_search.h, for concrete with bars, embedded steel shapes, and the type 8 tube with
// its deduction fibers; with the default settings and with others.
TEST(PmCurve, EqualsThePlainSearchBitForBit) {
    struct Case {
        FormInputs in;
        PmSettings s;
    };
    const Case cases[] = {
        {FormInputs::defaults(), pm_settings(10, 5, 100)},
        {inputs_with({{Field::SectionType, "2"}}), pm_settings(7, 4, 33)},
        {inputs_with({{Field::SectionType, "7"}, {Field::SectionDepth, "1800"}}),
         pm_settings(6, 3, 40)},
        {inputs_with({{Field::SectionType, "1"}}), pm_settings(6, 3, 40)},  // a circle
    };
    for (const Case& c : cases) {
        SectionModel m = built(c.in);
        for (double ANG : {0.0, 90.0}) {
            Progress progress;
            GEN_PM_CURVE(m, c.s, ANG, progress);
            const reference::Curve r = reference::pm_curve(m, c.s.NPM, c.s.sweep.K, c.s.sweep.N,
                                                           c.s.sweep.lambda, c.s.sweep.ecu, ANG);
            SCOPED_TRACE(::testing::Message() << "type " << m.SEC_TYPE << " angle " << ANG);
            EXPECT_TRUE(same_bits(inner(ANG == 0 ? m.PMX_P : m.PMY_P), r.P));
            EXPECT_TRUE(same_bits(inner(ANG == 0 ? m.PMX_M : m.PMY_M), r.M));
        }
    }
}

TEST(PmCurve, EndPointsCountsAndTheTargetsNearNmax) {
    SectionModel m = built(FormInputs::defaults());
    Progress progress;
    GEN_PM_CURVE(m, pm_settings(10, 5, 100), 0, progress);
    ASSERT_EQ(m.NPM, 10);
    ASSERT_EQ(m.PMX_P.size(), 11u);
    ASSERT_EQ(m.PMY_P.size(), 11u);  // the Y arrays are resized and get their end points too
    EXPECT_EQ(m.PMX_P[0], m.NMIN);
    EXPECT_EQ(m.PMY_P[0], m.NMIN);
    EXPECT_EQ(m.PMX_P[10], m.NMAX);
    EXPECT_EQ(m.PMY_P[10], m.NMAX);
    EXPECT_EQ(m.PMX_M[0], 0);
    EXPECT_EQ(m.PMX_M[10], 0);
    EXPECT_EQ(m.PMY_P[5], 0);  // not searched at angle 0
    // Points rise with the targets and every one reaches its level, point 9 too, although
    // its target lies beyond the most compressed plane of the first sweep with λ = 1.2 (top
    // corners at εcu, bottom at εcu/11): the range is widened until it brackets the target.
    for (int i = 1; i <= 10; ++i) EXPECT_GT(m.PMX_P[i], m.PMX_P[i - 1]);
    for (int i = 1; i <= 9; ++i) {
        const double target = (m.NMAX - m.NMIN) / 10 * i + m.NMIN;
        EXPECT_NEAR(m.PMX_P[i], target, 1.0) << i;
        EXPECT_GT(m.PMX_M[i], 0) << i;
    }
}

TEST(PmCurve, FewPointsAndOtherAngles) {
    SectionModel m = built(FormInputs::defaults());
    Progress progress;
    GEN_PM_CURVE(m, pm_settings(1, 5, 100), 0, progress);
    EXPECT_EQ(m.PMX_P, (std::vector<double>{m.NMIN, m.NMAX}));
    EXPECT_EQ(m.PMX_M, (std::vector<double>{0, 0}));
    GEN_PM_CURVE(m, pm_settings(0, 5, 100), 0, progress);
    EXPECT_EQ(m.PMX_P, (std::vector<double>{m.NMAX}));
    // Another angle writes the end points of both curves and nothing else; existing elements
    // are kept when the arrays grow.
    m.PMX_P = {1, 2, 3};
    m.PMX_M = {4, 5, 6};
    GEN_PM_CURVE(m, pm_settings(3, 5, 100), 45, progress);
    EXPECT_EQ(m.PMX_P, (std::vector<double>{m.NMIN, 2, 3, m.NMAX}));
    EXPECT_EQ(m.PMX_M, (std::vector<double>{0, 5, 6, 0}));
}

// B = H and a mesh that turns into itself by 90°: the curves about X and about Y coincide up to
// the rounding of the fiber coordinates. The rectangle's cover strips are cut differently
// along X and Y, so its curves agree to the mesh's resolution only.
TEST(PmCurve, CurvesAboutXAndYCoincideForASquareSymmetricSection) {
    struct Case {
        FormInputs in;
        double tolerance;  // relative to the largest moment
    };
    const Case cases[] = {
        {inputs_with({{Field::SectionType, "1"}}), 1e-9},  // circle, 12 sectors, 12 bars per ring
        {FormInputs::defaults(), 1e-3},
    };
    for (const Case& c : cases) {
        SectionModel m = built(c.in);
        Progress progress;
        GEN_PM_CURVE(m, pm_settings(10, 5, 100), 0, progress);
        GEN_PM_CURVE(m, pm_settings(10, 5, 100), 90, progress);
        const double largest = *std::max_element(m.PMX_M.begin(), m.PMX_M.end());
        for (int i = 0; i <= 10; ++i) {
            EXPECT_NEAR(m.PMX_P[i], m.PMY_P[i], c.tolerance * m.NMAX)
                << "type " << m.SEC_TYPE << " " << i;
            EXPECT_NEAR(m.PMX_M[i], m.PMY_M[i], c.tolerance * largest)
                << "type " << m.SEC_TYPE << " " << i;
        }
    }
}

TEST(MmCurve, EqualsThePlainSearchBitForBit) {
    struct Case {
        FormInputs in;
        MmSettings s;
        double level;
    };
    const Case cases[] = {
        {FormInputs::defaults(), mm_settings(36, 5, 100), 0},
        {inputs_with({{Field::SectionType, "3"}}), mm_settings(10, 3, 25), 30000},
        {inputs_with({{Field::SectionType, "7"}}), mm_settings(8, 4, 30), -5000},
        {inputs_with({{Field::SectionType, "1"}}), mm_settings(12, 4, 40), 20000},  // a circle
        {inputs_with({{Field::SectionType, "6"}}), mm_settings(12, 4, 40), 9000},
    };
    for (const Case& c : cases) {
        SectionModel m = built(c.in);
        Progress progress;
        GEN_MM_CURVE(m, c.s, c.level, progress);
        const reference::Curve r = reference::mm_curve(m, c.s.NMM, c.s.sweep.K, c.s.sweep.N,
                                                       c.s.sweep.lambda, c.s.sweep.ecu, c.level);
        SCOPED_TRACE(::testing::Message() << "type " << m.SEC_TYPE);
        EXPECT_EQ(m.NMM, c.s.NMM);
        EXPECT_EQ(m.P_LEVEL, c.level);
        EXPECT_TRUE(same_bits(m.MM_X, r.X));
        EXPECT_TRUE(same_bits(m.MM_Y, r.Y));
    }
}

// Pure bending of the doubly symmetric default section: the point at α + 180° is the
// reflection of the point at α. Only 0° and 180° differ: their slopes are +0.0001 and −0.0001,
// lines tilted the other way, so there the small My is mirrored instead. Points 0 and 36 stand
// at 0° with the slopes +0.0001 and −0.0001: nearly, not exactly, equal. At 90° and 270° the
// slope is 100, not vertical, so Mx is small but not zero.
TEST(MmCurve, PureBendingCurveOfTheDefaultSectionIsPointSymmetric) {
    SectionModel m = built(FormInputs::defaults());
    Progress progress;
    GEN_MM_CURVE(m, mm_settings(36, 5, 100), 0, progress);
    ASSERT_EQ(m.MM_X.size(), 37u);
    ASSERT_EQ(m.MM_Y.size(), 37u);
    const double largest = *std::max_element(m.MM_X.begin(), m.MM_X.end());
    EXPECT_GT(largest, 10000);
    for (int j = 1; j < 18; ++j) {
        EXPECT_NEAR(m.MM_X[j], -m.MM_X[j + 18], 1e-6 * largest) << j;
        EXPECT_NEAR(m.MM_Y[j], -m.MM_Y[j + 18], 1e-6 * largest) << j;
    }
    EXPECT_NEAR(m.MM_X[0], -m.MM_X[18], 1e-6 * largest);
    EXPECT_NEAR(m.MM_Y[0], m.MM_Y[18], 1e-6 * largest);
    EXPECT_NE(m.MM_Y[0], 0);
    // Compression on top at 0°: negative Mx; positive My at 90°, positive Mx at 180°.
    EXPECT_LT(m.MM_X[0], -0.9 * largest);
    EXPECT_GT(m.MM_Y[9], 0.9 * largest);
    EXPECT_GT(m.MM_X[18], 0.9 * largest);
    EXPECT_NE(m.MM_X[0], m.MM_X[36]);
    EXPECT_NEAR(m.MM_X[0], m.MM_X[36], 1e-3 * largest);
    EXPECT_NE(m.MM_X[9], 0);
    EXPECT_LT(std::fabs(m.MM_X[9]), 0.05 * largest);
}

// A level beyond the section's axial capacities is refused before any search, with the model
// as it was; the capacities themselves give the single point (0, 0) in every direction.
TEST(MmCurve, LevelsOutsideTheAxialCapacitiesAreRefusedAndTheLimitsArePoints) {
    SectionModel m = built(FormInputs::defaults());
    Progress progress;
    GEN_MM_CURVE(m, mm_settings(8, 2, 20), 1000, progress);
    const SectionModel before = m;
    for (double level :
         {std::nextafter(m.NMAX, HUGE_VAL), 1e9, std::nextafter(m.NMIN, -HUGE_VAL), -1e9}) {
        EXPECT_THROW(GEN_MM_CURVE(m, mm_settings(8, 2, 20), level, progress), InputError) << level;
        testing::expect_same_results(m, before);
    }
    for (double level : {m.NMAX, m.NMIN}) {
        GEN_MM_CURVE(m, mm_settings(8, 2, 20), level, progress);
        EXPECT_EQ(m.P_LEVEL, level);
        ASSERT_EQ(m.MM_X.size(), 9u);
        for (size_t j = 0; j < 9; ++j) {
            EXPECT_EQ(m.MM_X[j], 0) << level;
            EXPECT_EQ(m.MM_Y[j], 0) << level;
        }
    }
}

TEST(Parallel, ResultsDoNotDependOnTheNumberOfThreads) {
    SectionModel one = built(inputs_with({{Field::SectionType, "2"}}));
    SectionModel many = one;
    const int threads = omp_get_max_threads();
    Progress progress;
    omp_set_num_threads(1);
    GEN_PM_CURVE(one, pm_settings(10, 5, 100), 90, progress);
    GEN_MM_CURVE(one, mm_settings(24, 4, 50), 20000, progress);
    omp_set_num_threads(3);
    GEN_PM_CURVE(many, pm_settings(10, 5, 100), 90, progress);
    GEN_MM_CURVE(many, mm_settings(24, 4, 50), 20000, progress);
    omp_set_num_threads(threads);
    EXPECT_TRUE(same_bits(one.PMY_P, many.PMY_P));
    EXPECT_TRUE(same_bits(one.PMY_M, many.PMY_M));
    EXPECT_TRUE(same_bits(one.MM_X, many.MM_X));
    EXPECT_TRUE(same_bits(one.MM_Y, many.MM_Y));
}

// The scroll bar: 0 at the top gives NMAX, 100 at the bottom NMIN, rounded halves to even,
// except that a whole number beyond a capacity is pulled back inside it (the Mx-My chain
// refuses levels outside the capacities).
TEST(ScrollLevel, PositionsToLevels) {
    EXPECT_EQ(scroll_level(10000, -2000, 0), 10000);
    EXPECT_EQ(scroll_level(10000, -2000, 50), 4000);
    EXPECT_EQ(scroll_level(10000, -2000, 100), -2000);
    EXPECT_EQ(scroll_level(2.5, 0, 0), 2);
    EXPECT_EQ(scroll_level(3.5, 0, 0), 3);                        // 4 would lie above NMAX
    EXPECT_EQ(scroll_level(149291.25, -16190.625, 100), -16190);  // −16191 would lie below NMIN
    EXPECT_EQ(scroll_level(149290.625, -16190.625, 25), 107920);  // 107920.3125
    EXPECT_EQ(scroll_level(0.8, 0.2, 0), 0.8);  // no whole number inside: the exact level
}

}  // namespace
}  // namespace zelqor
