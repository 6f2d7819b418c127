// Slender columns of non-sway frames by ACI 318-19 6.6.4, every expected value by hand.
#include "design/aci_slenderness.h"

#include <gtest/gtest.h>

#include "text/input_error.h"

namespace zelqor::design {
namespace {

// 400 × 400 mm, Ec = 25 000 MPa, Ig = 400⁴/12 = 2.13333e9 mm⁴, r = 0.3×400 = 120 mm, k = 1,
// βdns = 0.6. (EI)eff (a) = 0.4×25 000×2.13333e9/1.6 = 1.33333e13 N·mm².
// lu = 6 m: Pc = π²×1.33333e13/6000² = 3.65541e6 N = 3655.41 kN, 0.75·Pc = 2741.56 kN.
AciSlenderInput braced(double pu, double m1, double m2, bool single, double lu) {
    AciSlenderInput in;
    in.pu = pu;
    in.moments = {m1, m2, single};
    in.lu = lu;
    in.r = aci_radius_of_rectangle(400.0);
    in.h = 400.0;
    in.ec = 25000.0;
    in.ig = 400.0 * 400.0 * 400.0 * 400.0 / 12.0;
    return in;
}

TEST(AciSlender, BracedColumnThatNeedsMagnification) {
    // Pu = 1000 kN, M1 = 60, M2 = 100 kN·m in single curvature: M1/M2 = −0.6 (318-19's sign);
    // k·lu/r = 6000/120 = 50 > 34 + 12×(−0.6) = 26.8.
    // Cm = 0.6 − 0.4×(−0.6) = 0.84; δ = 0.84/(1 − 1000/2741.56) = 0.84/0.635247 = 1.32233;
    // M2,min = 1000×(15 + 0.03×400) = 27 kN·m < 100; Mc = 132.233 kN·m; δ ≤ 1.4.
    const AciSlender s = aci_slender_nonsway(braced(1000, 60, 100, true, 6000));
    EXPECT_EQ(s.verdict, SlenderVerdict::magnified);
    EXPECT_NEAR(s.moment_ratio.value, -0.6, 1e-12);
    EXPECT_NEAR(s.slenderness.value, 50.0, 1e-12);
    EXPECT_NEAR(s.slenderness_limit.value, 26.8, 1e-12);
    ASSERT_TRUE(s.ei_eff && s.pc && s.cm && s.delta && s.m2_min && s.second_order_limit);
    EXPECT_NEAR(s.ei_eff->value, 1.333333e13, 1e7);
    EXPECT_NEAR(s.pc->value, 3655.41, 0.01);
    EXPECT_NEAR(s.cm->value, 0.84, 1e-12);
    EXPECT_NEAR(s.m2_min->value, 27.0, 1e-12);
    EXPECT_NEAR(s.delta->value, 1.32233, 1e-5);
    EXPECT_NEAR(s.moment.value, 132.233, 1e-3);
    EXPECT_EQ(s.second_order_limit->verdict, Verdict::pass);
    EXPECT_EQ(s.delta->clause, (Clause{DesignCode::aci318_19, ClauseKind::equation, "6.6.4.5.2"}));
    EXPECT_EQ(s.slenderness_limit.clause,
              (Clause{DesignCode::aci318_19, ClauseKind::article, "6.2.5.1"}));
}

TEST(AciSlender, ColumnsThatMayNeglectSlenderness) {
    struct Case {
        const char* what;
        AciSlenderInput in;
    };
    const Case cases[] = {
        // Single curvature, lu = 3 m: 3000/120 = 25 ≤ 26.8.
        {"short, single curvature", braced(1000, 60, 100, true, 3000)},
        // Double curvature, lu = 4.8 m: 40 ≤ min(34 + 7.2, 40) = 40 (at the cap).
        {"double curvature at the cap", braced(1000, 60, 100, false, 4800)},
        // Tension: nothing to magnify.
        {"tension", braced(-200, 60, 100, true, 9000)},
    };
    for (const Case& c : cases) {
        const AciSlender s = aci_slender_nonsway(c.in);
        EXPECT_EQ(s.verdict, SlenderVerdict::neglected) << c.what;
        EXPECT_EQ(s.moment.value, 100.0) << c.what;
        EXPECT_FALSE(s.delta.has_value()) << c.what;
    }
    // Double curvature at lu = 6 m: 50 > 40, the cap binds though 34 + 7.2 = 41.2.
    const AciSlender capped = aci_slender_nonsway(braced(1000, 60, 100, false, 6000));
    EXPECT_NEAR(capped.slenderness_limit.value, 40.0, 1e-12);
    EXPECT_EQ(capped.verdict, SlenderVerdict::magnified);
    // Cm = 0.6 − 0.4×0.6 = 0.36; δ = 0.36/0.635247 = 0.5667 → 1.0; Mc = M2.
    EXPECT_NEAR(capped.cm->value, 0.36, 1e-12);
    EXPECT_NEAR(capped.delta->value, 1.0, 1e-12);
    EXPECT_NEAR(capped.moment.value, 100.0, 1e-12);
}

TEST(AciSlender, UnstableColumn) {
    // Pu = 3000 kN ≥ 0.75·Pc = 2741.56 kN.
    const AciSlender s = aci_slender_nonsway(braced(3000, 60, 100, true, 6000));
    EXPECT_EQ(s.verdict, SlenderVerdict::unstable);
    EXPECT_FALSE(s.second_order_limit.has_value());
    EXPECT_EQ(s.moment.value, 0.0);
}

TEST(AciSlender, MinimumMomentAndTheSecondOrderCap) {
    // M2 = 10 kN·m < M2,min = 27 kN·m: Cm = 1.0, δ = 1/0.635247 = 1.57420, Mc = 1.57420×27 =
    // 42.503 kN·m; δ > 1.4 fails 6.2.5.3.
    const AciSlender s = aci_slender_nonsway(braced(1000, 0, 10, true, 6000));
    ASSERT_EQ(s.verdict, SlenderVerdict::magnified);
    EXPECT_EQ(s.cm->value, 1.0);
    EXPECT_NEAR(s.delta->value, 1.57420, 1e-5);
    EXPECT_NEAR(s.moment.value, 42.503, 1e-3);
    EXPECT_EQ(s.second_order_limit->verdict, Verdict::fail);
    EXPECT_EQ(s.second_order_limit->clauses.front(),
              (Clause{DesignCode::aci318_19, ClauseKind::article, "6.2.5.3"}));
    // Inch-pound form: M2,min = 1000×(0.6×25.4 + 12) = 27.24 kN·m.
    AciSlenderInput inch = braced(1000, 0, 10, true, 6000);
    inch.units = AciFormulaUnits::inch_pound;
    EXPECT_NEAR(aci_slender_nonsway(inch).m2_min->value, 27.24, 1e-12);
}

TEST(AciSlender, StiffnessWithBars) {
    // (b): (0.2×25 000×2.13333e9 + 200 000×1e7)/1.6 = (1.06667e13 + 2e12)/1.6 = 7.91667e12;
    // Pc = π²×7.91667e12/3.6e7 = 2170.40 kN; δ = 0.84/(1 − 1000/1627.80) = 2.17801.
    AciSlenderInput in = braced(1000, 60, 100, true, 6000);
    in.stiffness = EffectiveStiffness::with_bars;
    in.es = 200000.0;
    in.ise = 1e7;
    const AciSlender s = aci_slender_nonsway(in);
    EXPECT_NEAR(s.ei_eff->value, 7.916667e12, 1e6);
    EXPECT_NEAR(s.pc->value, 2170.40, 0.01);
    EXPECT_NEAR(s.delta->value, 2.17801, 1e-5);
    EXPECT_EQ(s.ei_eff->clause.number, "6.6.4.4.4b");
    // 318-14 names its own clauses.
    in.edition = AciEdition::aci318_14;
    EXPECT_EQ(aci_slender_nonsway(in).slenderness_limit.clause,
              (Clause{DesignCode::aci318_14, ClauseKind::article, "6.2.5"}));
    in.r = 0.0;
    EXPECT_THROW(aci_slender_nonsway(in), InputError);
}

TEST(AciSlender, RadiusOfGyration) {
    EXPECT_DOUBLE_EQ(aci_radius_of_rectangle(500.0), 150.0);
    EXPECT_DOUBLE_EQ(aci_radius_of_circle(800.0), 200.0);
}

}  // namespace
}  // namespace zelqor::design
