// Second-order moments by GB 50010-2010 6.2.3–6.2.5, every expected value computed by hand from
// the clauses.
#include "design/gb_slenderness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "text/input_error.h"

namespace zelqor::design {
namespace {

// 400 × 500 mm, C30 (fc = 14.3 MPa), as = 40 mm: h0 = 460 mm, A = 200 000 mm²,
// i = 500/√12 = 144.338 mm; bending about the 500 mm depth.
GbSecondOrderInput column(double n, double m1, double m2, bool single, double lc) {
    GbSecondOrderInput in;
    in.n = n;
    in.moments = {m1, m2, single};
    in.lc = lc;
    in.h = 500.0;
    in.h0 = 460.0;
    in.i = 500.0 / std::sqrt(12.0);
    in.area = 200000.0;
    in.fc = 14.3;
    return in;
}

TEST(GbSecondOrder, WorkedSingleCurvatureColumn) {
    // N = 1000 kN, M1 = 150, M2 = 200 kN·m single curvature, lc = 6.0 m.
    // 6.2.3: M1/M2 = 0.75 ≤ 0.9; N/(fc·A) = 1e6/(14.3×2e5) = 0.3497 ≤ 0.9;
    //        lc/i = 6000/144.338 = 41.57 > 34 − 12×0.75 = 25: not skipped.
    // 6.2.4: Cm = 0.7 + 0.3×0.75 = 0.925; ea = max(20, 500/30 = 16.7) = 20 mm;
    //        ζc = 0.5×14.3×2e5/1e6 = 1.43 → 1.0; M2/N = 200e6/1e6 = 200 mm;
    //        ηns = 1 + (6000/500)²×1.0/(1300×(200 + 20)/460) = 1 + 144/621.739 = 1.23161;
    //        Cm·ηns = 0.925×1.23161 = 1.13924 ≥ 1; M = 1.13924×200 = 227.85 kN·m.
    const GbSecondOrder r = gb_second_order(column(1000, 150, 200, true, 6000));
    EXPECT_FALSE(r.skipped);
    EXPECT_NEAR(r.moment_ratio.value, 0.75, 1e-12);
    EXPECT_NEAR(r.axial_ratio.value, 0.34965, 1e-5);
    EXPECT_NEAR(r.slenderness.value, 41.569, 1e-3);
    EXPECT_NEAR(r.slenderness_limit.value, 25.0, 1e-12);
    ASSERT_TRUE(r.cm && r.ea && r.zeta_c && r.eta_ns && r.cm_eta_ns);
    EXPECT_NEAR(r.cm->value, 0.925, 1e-12);
    EXPECT_NEAR(r.ea->value, 20.0, 1e-12);
    EXPECT_NEAR(r.zeta_c->value, 1.0, 1e-12);
    EXPECT_NEAR(r.eta_ns->value, 1.2316, 1e-4);
    EXPECT_NEAR(r.cm_eta_ns->value, 1.13924, 1e-5);
    EXPECT_NEAR(r.moment.value, 227.8, 0.05);
    // Each value names its clause.
    EXPECT_EQ(r.slenderness_limit.clause,
              (Clause{DesignCode::gb50010, ClauseKind::equation, "6.2.3"}));
    EXPECT_EQ(r.ea->clause, (Clause{DesignCode::gb50010, ClauseKind::article, "6.2.5"}));
    EXPECT_EQ(r.eta_ns->clause, (Clause{DesignCode::gb50010, ClauseKind::equation, "6.2.4-3"}));
    EXPECT_EQ(r.moment.clause, (Clause{DesignCode::gb50010, ClauseKind::equation, "6.2.4-1"}));
    EXPECT_NE(r.moment.formula.find("227.85"), std::string::npos) << r.moment.formula;
}

TEST(GbSecondOrder, SkipsAsTheClauseAllows) {
    struct Case {
        const char* what;
        GbSecondOrderInput in;
        bool skipped;
    };
    const Case cases[] = {
        // Double curvature: M1/M2 = −0.75, limit 34 + 9 = 43 ≥ lc/i = 41.57.
        {"double curvature", column(1000, 150, 200, false, 6000), true},
        // Short: lc/i = 3000/144.338 = 20.78 ≤ 25.
        {"short column", column(1000, 150, 200, true, 3000), true},
        // At the limit: lc = 25×144.338 = 3608.44 mm gives lc/i = 25 exactly: still skipped.
        {"slenderness at the limit", column(1000, 150, 200, true, 25 * 500.0 / std::sqrt(12.0)),
         true},
        // M1/M2 = 190/200 = 0.95 > 0.9: never skipped, even short.
        {"end moments nearly equal", column(1000, 190, 200, true, 1000), false},
        // N/(fc·A) = 2700e3/2.86e6 = 0.944 > 0.9: never skipped, even short.
        {"high axial ratio", column(2700, 150, 200, true, 1000), false},
        // Tension: no second-order moment.
        {"tension", column(-500, 150, 200, true, 9000), true},
    };
    for (const Case& c : cases) {
        const GbSecondOrder r = gb_second_order(c.in);
        EXPECT_EQ(r.skipped, c.skipped) << c.what;
        EXPECT_FALSE(r.reason.empty()) << c.what;
        if (c.skipped) {
            EXPECT_EQ(r.moment.value, c.in.moments.m2) << c.what;
            EXPECT_FALSE(r.eta_ns.has_value()) << c.what;
        }
    }
}

TEST(GbSecondOrder, BoundsOfZetaCmAndTheProduct) {
    // N = 2000 kN: ζc = 0.5×14.3×2e5/2e6 = 0.715 (below 1); M2/N = 100 mm;
    // ηns = 1 + 144×0.715/(1300×120/460) = 1 + 102.96/339.130 = 1.30360;
    // M = 0.925×1.30360×200 = 241.17 kN·m.
    const GbSecondOrder a = gb_second_order(column(2000, 150, 200, true, 6000));
    ASSERT_TRUE(a.zeta_c && a.eta_ns);
    EXPECT_NEAR(a.zeta_c->value, 0.715, 1e-12);
    EXPECT_NEAR(a.eta_ns->value, 1.30360, 1e-5);
    EXPECT_NEAR(a.moment.value, 241.17, 0.01);

    // Double curvature M1/M2 = −100/200 = −0.5, lc/i = 41.57 > 34 + 6 = 40: not skipped.
    // Cm = 0.7 + 0.3×(−0.5) = 0.55 → 0.7; ηns = 1.23161 (as the worked case);
    // Cm·ηns = 0.862 → 1.0; M = M2 = 200 kN·m.
    const GbSecondOrder b = gb_second_order(column(1000, 100, 200, false, 6000));
    ASSERT_FALSE(b.skipped);
    EXPECT_NEAR(b.cm->value, 0.7, 1e-12);
    EXPECT_NEAR(b.cm_eta_ns->value, 1.0, 1e-12);
    EXPECT_NEAR(b.moment.value, 200.0, 1e-9);

    // A 1200 mm deep section: ea = 1200/30 = 40 mm rather than 20.
    GbSecondOrderInput deep = column(1000, 150, 200, true, 20000);
    deep.h = 1200.0;
    deep.h0 = 1160.0;
    deep.i = 1200.0 / std::sqrt(12.0);
    EXPECT_NEAR(gb_second_order(deep).ea->value, 40.0, 1e-12);
}

TEST(GbSecondOrder, RefusesImpossibleSections) {
    GbSecondOrderInput zero_fc = column(1000, 150, 200, true, 6000);
    zero_fc.fc = 0.0;
    EXPECT_THROW(gb_second_order(zero_fc), InputError);
    GbSecondOrderInput deep_h0 = column(1000, 150, 200, true, 6000);
    deep_h0.h0 = 600.0;
    EXPECT_THROW(gb_second_order(deep_h0), InputError);
    GbSecondOrderInput negative_length = column(1000, 150, 200, true, -1.0);
    EXPECT_THROW(gb_second_order(negative_length), InputError);
}

TEST(EndMoments, CurvatureFromTheDiagramsEndValues) {
    const EndMoments same = end_moments(-150.0, -200.0);
    EXPECT_EQ(same.m1, 150.0);
    EXPECT_EQ(same.m2, 200.0);
    EXPECT_TRUE(same.single_curvature);
    EXPECT_DOUBLE_EQ(same.single_curvature_positive_ratio(), 0.75);
    const EndMoments opposite = end_moments(200.0, -150.0);
    EXPECT_FALSE(opposite.single_curvature);
    EXPECT_DOUBLE_EQ(opposite.single_curvature_positive_ratio(), -0.75);
    EXPECT_DOUBLE_EQ(end_moments(0.0, 0.0).single_curvature_positive_ratio(), 1.0);
}

}  // namespace
}  // namespace zelqor::design
