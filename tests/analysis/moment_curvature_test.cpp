// The moment-curvature curve: against hand formulas on sections of the test's own fibers,
// equilibrium and moments by a plain fiber sum written here, the P-M curves at the same axial
// force, and the symmetry of a symmetric section.
#include "analysis/moment_curvature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/capacity.h"
#include "analysis/chains.h"
#include "analysis_fixtures.h"
#include "input/column_input.h"
#include "materials/law_table.h"
#include "model/mesh_blocks.h"
#include "text/input_error.h"

namespace zelqor::testing {
namespace {

constexpr double kEs = 200000, kFy = 400;  // bars: εy = 0.002
constexpr double kFc = 20, kE0 = 0.002;    // concrete law 1

TFIB bar(double X, double Y, double A) {
    TFIB f;
    f.X = X;
    f.Y = Y;
    f.A = A;
    f.TY = FT_REBAR;
    f.ES = kEs;
    f.FY = kFy;
    f.STEELTYPE = 1;
    return f;
}

// A model of the given fibers in a bounding rectangle B × H.
SectionModel fiber_model(double B, double H, const std::vector<TFIB>& fibers) {
    SectionModel m;
    m.SEC_B = B;
    m.SEC_H = H;
    for (const TFIB& f : fibers) m.FIB.push_back(f);
    return m;
}

// A plain concrete rectangle b × h in n strips along Y.
SectionModel concrete_rectangle(double b, double h, int n) {
    std::vector<TFIB> strips;
    for (int i = 0; i < n; ++i) {
        TFIB f;
        f.Y = -h / 2 + (i + 0.5) * h / n;
        f.A = b * h / n;
        f.TY = FT_EDGE_CONCRETE;
        f.FC = kFc;
        f.E0 = kE0;
        f.CONCTYPE = 1;
        strips.push_back(f);
    }
    return fiber_model(b, h, strips);
}

MomentCurvature curve(const SectionModel& m, double level, double angle, int steps,
                      double ecu = -0.0035) {
    Progress progress;
    return compute_moment_curvature(m, {level, angle, steps, ecu}, progress);
}

// Two layers of bars 500 apart (at Y = ±250), no concrete: the first yield, the ultimate at the
// tension limit 0.01 and the moments from the forces of the layers by hand.
TEST(MomentCurvature, BarsOnlyAgreesWithLayerForces) {
    struct Case {
        const char* name;
        double top, bottom;  // bar areas at Y = +250 (stretched at angle 0) and Y = −250
        double level;        // kN
        double phi_y, M_y;   // hand: 1/m, kN·m
        double phi_u, M_u;
        double esu = 0;  // > 0: the top of hardening steel (law 2) with this fracture strain
    };
    const Case cases[] = {
        // Symmetric, P = 0: ε0 = 0, yield at κ = 0.002/250, M = 2·400 kN·250 mm; both layers
        // yield together, the moment stays; the top reaches 0.01 at κ = 0.01/250.
        {"symmetric", 1000, 1000, 0, 0.008, 200, 0.04, 200},
        // Unequal, P = 0: elastic ε0 = 250κ/3, the top at 1000κ/3 yields at κ = 6e-6 with
        // M = Es·(0.002·1000 + 0.001·2000)·250; then the bottom holds 400 kN at −0.001 until
        // the top reaches 0.01: κ = 0.011/500.
        {"unequal", 1000, 2000, 0, 0.006, 200, 0.022, 200},
        // Symmetric, 400 kN tension: ε0 = 0.001, the top yields at κ = 0.001/250 while the
        // bottom is at 0; then the bottom stays at 0 and the top goes to 0.01: κ = 0.01/500.
        {"tension", 1000, 1000, -400, 0.004, 100, 0.02, 100},
        // As "unequal", the top of hardening steel (b = 0.01) fracturing at εsu = 0.006, before
        // the tension limit 0.01: there it carries 400 + 0.01·Es·0.004 = 408 MPa, the bottom
        // 204 MPa at −0.00102, so κ = 0.00702/500.
        {"fracture", 1000, 2000, 0, 0.006, 200, 0.01404, 204, 0.006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFIB top = bar(0, 250, c.top);
        if (c.esu > 0) {
            top.STEELTYPE = 2;
            top.B = 0.01;
            top.ESU = c.esu;
        }
        const SectionModel m = fiber_model(300, 600, {top, bar(0, -250, c.bottom)});
        const MomentCurvature r = curve(m, c.level, 0, 100);
        ASSERT_EQ(r.yield, FirstYield::Found);
        ASSERT_TRUE(r.first_yield.has_value());
        EXPECT_NEAR(r.first_yield->phi, c.phi_y, 1e-9 * c.phi_y);
        EXPECT_NEAR(r.first_yield->M, c.M_y, 1e-6 * c.M_y);
        EXPECT_EQ(r.limit, CurvatureLimit::Steel);
        EXPECT_NEAR(r.ultimate.phi, c.phi_u, 1e-9 * c.phi_u);
        EXPECT_NEAR(r.ultimate.M, c.M_u, 1e-6 * c.M_u);
        ASSERT_TRUE(r.ductility.has_value());
        EXPECT_NEAR(*r.ductility, c.phi_u / c.phi_y, 1e-8);
        // Without hardening the curve is itself bilinear: the equal-area yield point is the
        // first yield, but for the trapezoid on the one step across it.
        ASSERT_TRUE(r.idealised_yield.has_value());
        if (c.esu == 0) {
            EXPECT_NEAR(r.idealised_yield->M, c.M_y, 5e-3 * c.M_y);
            EXPECT_NEAR(r.idealised_yield->phi, c.phi_y, 5e-3 * c.phi_y);
        }
        ASSERT_EQ(r.steps.size(), 100u);
        EXPECT_EQ(r.steps.back().phi, r.ultimate.phi);
        for (size_t k = 0; k < r.steps.size(); ++k) {
            EXPECT_NEAR(r.steps[k].phi, c.phi_u * double(k + 1) / 100, 1e-9 * c.phi_u);
        }
    }
}

// A plain concrete rectangle (law 1, no tension): the ultimate moment of the
// parabola-and-plateau block at εcu, without steel no first yield.
TEST(MomentCurvature, ConcreteRectangleAgreesWithHandFormulas) {
    const double b = 400, h = 600, ecu = -0.0035;
    const int n = 400;
    const SectionModel m = concrete_rectangle(b, h, n);
    const double squash = b * h * kFc / 1000;  // kN
    for (double share : {0.3, 0.6}) {
        SCOPED_TRACE(share);
        const double P = share * squash;
        const MomentCurvature r = curve(m, P, 0, 50, ecu);
        EXPECT_EQ(r.limit, CurvatureLimit::Concrete);
        EXPECT_EQ(r.yield, FirstYield::NoSteel);
        EXPECT_FALSE(r.first_yield.has_value());
        EXPECT_FALSE(r.ductility.has_value());
        EXPECT_FALSE(r.idealised_yield.has_value());

        // At εcu on the compressed face: block of depth c with α = 1 − k/3 and its resultant
        // at c·(1 − (1/2 − k²/12)/α) from that face, k = e0/|εcu|.
        const double k = kE0 / -ecu;
        const double alpha = 1 - k / 3;
        const double c = P * 1000 / (b * alpha * kFc);
        const double Mu = P * 1000 * (h / 2 - c * (1 - (0.5 - k * k / 12) / alpha)) / 1e6;
        EXPECT_NEAR(r.ultimate.M, Mu, 2e-3 * Mu);
        EXPECT_NEAR(r.steps.back().depth, c, 2e-3 * c);
        EXPECT_NEAR(r.ultimate.phi / 1000, -ecu / c, 2e-3 * -ecu / c);
    }
}

// At a small curvature under compression nothing cracks or yields: M/φ is the tangent stiffness
// of the transformed section, Et·Ic + Es·Is, Et the concrete's at the uniform strain s0 of the
// level: P = Ac·fc·(2η − η²) + As·Es·e0·η, η = s0/e0 (bars as well, elastic below εy).
TEST(MomentCurvature, UncrackedStiffnessIsTheTransformedSections) {
    const double b = 400, h = 600;
    const int n = 400;
    struct Case {
        double bar_area;  // at each of Y = ±250 (0: plain concrete)
        double share;     // the level as a share of Ac·fc
        double angle;
    };
    const Case cases[] = {{0, 0.3, 0}, {0, 0.6, 180}, {1000, 0.3, 0}, {1000, 0.5, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bar_area << " mm², " << c.share);
        SectionModel m = concrete_rectangle(b, h, n);
        if (c.bar_area > 0) {
            m.FIB.push_back(bar(0, 250, c.bar_area));
            m.FIB.push_back(bar(0, -250, c.bar_area));
        }
        const double Ac = b * h, As = 2 * c.bar_area, P = c.share * Ac * kFc / 1000;
        // −Ac·fc·η² + (2·Ac·fc + As·Es·e0)·η − P = 0, the smaller root.
        const double qa = Ac * kFc, qb = 2 * Ac * kFc + As * kEs * kE0, qc = P * 1000;
        const double eta = (qb - std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
        ASSERT_LT(eta * kE0, kFy / kEs);
        const double Et = 2 * kFc / kE0 * (1 - eta);
        const double Ic = b * h * h * h / 12 * (1 - 1.0 / (double(n) * n));
        const double Is = As * 250 * 250;
        const MomentCurvature r = curve(m, P, c.angle, 1000);
        const CurvatureStep& first = r.steps.front();
        const double EI = first.M * 1e6 / (first.phi / 1000);  // N·mm²
        EXPECT_NEAR(EI / (Et * Ic + kEs * Is), 1.0, 1e-4);
        EXPECT_NEAR(first.eps0, -eta * kE0, 1e-3 * eta * kE0);
    }
}

// Every step holds the level, and its moments are the fibers' forces about the chosen axes:
// a plain sum over the fiber table with the scalar laws, ε = ε0 + φ·(X·sin θ + Y·cos θ).
TEST(MomentCurvature, EveryStepHoldsTheLevelByAPlainFiberSum) {
    const SectionModel m = built(column_600());
    const double range = m.NMAX - m.NMIN;
    for (double angle : {0.0, 30.0, 90.0, 200.0}) {
        for (double share : {-0.05, 0.1, 0.5}) {
            SCOPED_TRACE(::testing::Message() << "angle " << angle << ", share " << share);
            const double level = share * m.NMAX;
            const MomentCurvature r = curve(m, level, angle, 40);
            ASSERT_EQ(r.steps.size(), 40u);
            const double s = std::sin(angle * kDegToRad), co = std::cos(angle * kDegToRad);
            for (const CurvatureStep& step : r.steps) {
                double N = 0, Mx = 0, My = 0;
                for (const TFIB& f : m.FIB) {
                    const Law* law = fiber_law(f);
                    if (law == nullptr) continue;
                    const double e = step.eps0 + step.phi / 1000 * (f.X * s + f.Y * co);
                    const double A = is_deduction_type(f.TY) ? -f.A : f.A;
                    const double w = law->stress(law->prepare(f), e) * A;
                    N += w;
                    Mx += w * f.Y;
                    My += w * f.X;
                }
                EXPECT_NEAR(-N / 1000, level, 1e-9 * range);
                EXPECT_NEAR(step.P, level, 1e-9 * range);
                const double scale = 1e-9 * std::fabs(r.peak.M);
                EXPECT_NEAR(step.M, (Mx * co + My * s) / 1e6, scale);
                EXPECT_NEAR(step.M_perp, (-Mx * s + My * co) / 1e6, scale);
            }
            EXPECT_GT(r.ultimate.M, 0);
            EXPECT_GE(r.peak.M, r.ultimate.M);
        }
    }
}

// Where the concrete limit ends both, the ultimate moment at a level is the P-M curve's moment
// there: angle 0 and 180 against the curve about X, 90 against the curve about Y.
TEST(MomentCurvature, UltimateMatchesThePmCurves) {
    SectionModel m;
    Progress progress;
    const ColumnInput in = read_column_input(column_600({{Field::PmAxialIntervals, "10"}}));
    store_pm_curves(m, run_pm_chain(m, in, progress));
    int compared = 0;
    for (int i = 1; i < m.NPM; ++i) {
        if (m.PMX_P[i] < 0.3 * m.NMAX) continue;
        struct Pair {
            double angle;
            double P, M;
        };
        for (const Pair& p : {Pair{0, m.PMX_P[i], m.PMX_M[i]}, Pair{180, m.PMX_P[i], m.PMX_M[i]},
                              Pair{90, m.PMY_P[i], m.PMY_M[i]}}) {
            SCOPED_TRACE(::testing::Message() << "point " << i << ", angle " << p.angle);
            const MomentCurvature r = curve(m, p.P, p.angle, 20, in.pm_sweep.get().ecu);
            ASSERT_EQ(r.limit, CurvatureLimit::Concrete);
            EXPECT_NEAR(r.ultimate.M, p.M, 1e-5 * p.M);
            ++compared;
        }
    }
    EXPECT_GE(compared, 12);
}

// A section symmetric about both axes: θ + 180 gives the same curve, −θ and 180 − θ the same
// moments with the perpendicular moment reversed; about an axis of symmetry it is 0.
TEST(MomentCurvature, SymmetricSectionGivesMirroredCurves) {
    const SectionModel m = built(column_600());
    const double level = 0.25 * m.NMAX;
    struct Case {
        double angle, mirror;
        double perp_sign;
    };
    const Case cases[] = {{0, 180, 1},   {30, 210, 1}, {30, -30, -1},
                          {30, 150, -1}, {75, 255, 1}, {90, 270, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.angle << " and " << c.mirror);
        const MomentCurvature a = curve(m, level, c.angle, 25);
        const MomentCurvature b = curve(m, level, c.mirror, 25);
        const double tol = 1e-7 * a.peak.M;
        EXPECT_EQ(a.limit, b.limit);
        EXPECT_NEAR(a.ultimate.phi, b.ultimate.phi, 1e-7 * a.ultimate.phi);
        ASSERT_EQ(a.steps.size(), b.steps.size());
        for (size_t k = 0; k < a.steps.size(); ++k) {
            EXPECT_NEAR(a.steps[k].M, b.steps[k].M, tol);
            EXPECT_NEAR(a.steps[k].M_perp, c.perp_sign * b.steps[k].M_perp, tol);
            EXPECT_NEAR(a.steps[k].depth, b.steps[k].depth, 1e-6 * a.steps[k].depth);
            if (std::fmod(c.angle, 90) == 0) {
                EXPECT_NEAR(a.steps[k].M_perp, 0, tol);
            }
        }
        ASSERT_TRUE(a.first_yield && b.first_yield);
        EXPECT_NEAR(a.first_yield->M, b.first_yield->M, tol);
    }
}

// Levels where the section carries no moment and settings out of range are refused with the
// value and the allowed range; so is a level where nothing ever limits the curvature.
TEST(MomentCurvature, RefusesWhatItCannotCompute) {
    const SectionModel m = built(column_600());
    struct Case {
        CurvatureSettings s;
        const char* says;
    };
    const Case cases[] = {
        {{m.NMAX, 0, 100}, "小于 NMAX"},
        {{m.NMIN, 0, 100}, "应大于 NMIN"},
        {{m.NMAX * 2, 0, 100}, "不在截面轴力范围之内"},
        {{0, 0, 0}, "“曲率步数”为 0"},
        {{0, 0, kMaxCurvatureSteps + 1}, "应为 1 到 100000"},
        {{0, 400, 10}, "“弯矩方向角”为 400"},
        {{0, NAN, 10}, "弯矩方向角"},
        {{HUGE_VAL, 0, 10}, "轴力水平"},
    };
    for (const Case& c : cases) {
        Progress progress;
        try {
            compute_moment_curvature(m, c.s, progress);
            ADD_FAILURE() << c.says;
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // Bars only, compressed: once the compressed layer yields, the other stays at zero strain
    // and no limit is ever reached.
    const SectionModel bars = fiber_model(300, 600, {bar(0, 250, 1000), bar(0, -250, 1000)});
    try {
        curve(bars, 400, 0, 10);
        ADD_FAILURE() << "a curve no limit ends";
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("无法确定极限曲率"), std::string::npos) << e.what();
    }
}

// The first yield of a compressed column comes late or not at all; without tension steel
// yielding before the ultimate there is no ductility.
TEST(MomentCurvature, NoYieldMeansNoDuctility) {
    const SectionModel m = built(column_600());
    const MomentCurvature r = curve(m, 0.8 * m.NMAX, 0, 20);
    EXPECT_EQ(r.yield, FirstYield::NotReached);
    EXPECT_FALSE(r.first_yield.has_value());
    EXPECT_FALSE(r.ductility.has_value());
    EXPECT_FALSE(r.idealised_yield.has_value());
    EXPECT_EQ(r.limit, CurvatureLimit::Concrete);
}

// The chain: a cancelled run or a refused level leaves the model as it was; a finished one
// stores the section and the capacities at the P-M search's limit strain.
TEST(MomentCurvature, ChainChangesNothingUnlessItFinishes) {
    const ColumnInput in = read_column_input(column_600());
    SectionModel m;
    const SectionModel before = m;
    Progress cancelled;
    cancelled.cancel();
    EXPECT_THROW(static_cast<void>(run_curvature_chain(m, in, 1000, 0, 10, cancelled)), Cancelled);
    expect_same_results(m, before);
    Progress progress;
    EXPECT_THROW(static_cast<void>(run_curvature_chain(m, in, 1e9, 0, 10, progress)), InputError);
    expect_same_results(m, before);

    std::vector<int> seen;
    Progress watched([&](int percent) { seen.push_back(percent); });
    const MomentCurvature r = run_curvature_chain(m, in, 1000, 45, 10, watched);
    EXPECT_EQ(m.FIB.size(), built(column_600()).FIB.size());
    const AxialCapacity cap = axial_capacity(m, in.pm_sweep.get().ecu);
    EXPECT_EQ(m.NMAX, cap.NMAX);
    EXPECT_EQ(r.NMAX, cap.NMAX);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 0);
    EXPECT_NE(std::find(seen.begin(), seen.end(), 100), seen.end());
}

}  // namespace
}  // namespace zelqor::testing
