// A round column is round: its Mx-My curve, its moment-curvature ultimate and its state take
// the concrete limit at the circle, whatever the bending direction. The reference is a strip
// integration of the circle and the bars written here: the bars placed by their own formula,
// the concrete and steel through the plain scalar laws, the neutral axis found by bisection.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "analysis/mm_curve.h"
#include "analysis/moment_curvature.h"
#include "analysis/section_state.h"
#include "analysis_fixtures.h"
#include "materials/laws.h"

namespace zelqor {
namespace {

using testing::built;
using testing::inputs_with;

// D = 800, bars centred 50 from the face: one ring of 16 bars of 25, meshed in 144 sectors and
// 40 rings.
constexpr double kD = 800, kCover = 50, kBarD = 25;
constexpr int kBars = 16;

SectionModel round_column() {
    return built(inputs_with({{Field::SectionType, "1"},
                              {Field::SectionWidth, "800"},
                              {Field::CoverOrWall, "50"},
                              {Field::XBarRows, "1"},
                              {Field::XBarsPerRow, "16"},
                              {Field::XBarDiameter, "25"},
                              {Field::MeshDivisionsX, "144"},
                              {Field::MeshDivisionsY, "40"}}));
}

// The first fiber of a type: the parameters of its zone's law.
const TFIB& zone_fiber(const SectionModel& m, int ty) {
    for (const TFIB& f : m.FIB)
        if (f.TY == ty) return f;
    throw std::logic_error("no fiber of the type");
}

struct Moments {
    double P = 0, Mx = 0, My = 0;  // kN, kN·m: Σσ·A·Y and Σσ·A·X
};

// The circle at a neutral axis parallel to (cos α, sin α): h is the height of a point above
// the centre along n = (−sin α, cos α), the compressed side is h > a and the strain is
// −φ·(h − a), φ the least of the limits at the circle (εcu at h = R, 0.01 at h = −R) that
// apply, as the searches take them.
class StripIntegration {
   public:
    StripIntegration(const SectionModel& m, double alpha, double ecu)
        : edge_(zone_fiber(m, FT_EDGE_CONCRETE)),
          core_(zone_fiber(m, FT_CORE_CONCRETE1)),
          bar_(zone_fiber(m, FT_REBAR)),
          nx_(-std::sin(alpha)),
          ny_(std::cos(alpha)),
          ecu_(ecu) {}

    Moments at(double a) const {
        const double R = kD / 2, Rc = R - kCover;
        double phi = HUGE_VAL;
        if (a < R) phi = std::fmin(phi, -ecu_ / (R - a));
        if (a > R) phi = std::fmin(phi, 0.01 / (a - R));
        if (a > -R) phi = std::fmin(phi, 0.01 / (a + R));
        if (a < -R) phi = std::fmin(phi, -ecu_ / (-a - R));
        const auto strain = [&](double h) { return -phi * (h - a); };
        double S = 0, Sh = 0, Sx = 0, Sy = 0;
        // Concrete strips; the mesh's areas take 3.14 for π, so the circle's are scaled alike.
        constexpr int kStrips = 4000;
        const double scale = 3.14 / std::numbers::pi;
        for (int i = 0; i < kStrips; ++i) {
            const double lo = -R + 2 * R * i / kStrips, hi = -R + 2 * R * (i + 1) / kStrips;
            const double h = (lo + hi) / 2, e = strain(h);
            const double core = segment(Rc, lo, hi) * scale;
            const double edge = segment(R, lo, hi) * scale - core;
            const double force = core * concrete(core_, e) + edge * concrete(edge_, e);
            S += force;
            Sh += force * h;
        }
        Sx += Sh * ny_;
        Sy += Sh * nx_;
        // The bars at 360/16, 2·360/16, ... 360 degrees on the circle through their centres.
        for (int k = 1; k <= kBars; ++k) {
            const double t = k * 2 * std::numbers::pi / kBars;
            const double x = Rc * std::cos(t), y = Rc * std::sin(t);
            const double area = 3.14 * kBarD * kBarD / 4;
            const double force =
                area * STEEL01(bar_.ES, bar_.FY, 0.0, strain(x * nx_ + y * ny_), bar_.STEELTYPE);
            S += force;
            Sx += force * y;
            Sy += force * x;
        }
        return {-S / 1000, Sx / 1e6, Sy / 1e6};
    }

    // The neutral axis holding the level, by bisection: the force falls as the axis rises.
    Moments at_level(double level) const {
        double low = -1e6, high = 1e6;
        for (int i = 0; i < 200; ++i) {
            const double mid = low + (high - low) / 2;
            if (mid == low || mid == high) break;
            (at(mid).P >= level ? low : high) = mid;
        }
        return at(low);
    }

   private:
    // The area of the disc of radius r between the heights lo and hi.
    static double segment(double r, double lo, double hi) {
        const auto below = [r](double h) {
            const double c = std::fmax(-r, std::fmin(r, h));
            return c * std::sqrt(r * r - c * c) + r * r * std::asin(c / r);
        };
        return below(hi) - below(lo);
    }
    static double concrete(const TFIB& f, double e) {
        return CONCRETE01(f.FC, f.E0, f.FCU, f.ECU, 0.0, e, f.CONCTYPE);
    }

    TFIB edge_, core_, bar_;
    double nx_, ny_, ecu_;
};

// The Mx-My points at 0°, 22.5° and 45° against the strip integration, at a level where the
// concrete limit governs and at one where the bars' tension limit does; and the curve is round
// but for what the bars themselves give: its radii differ by no more than the integration's.
TEST(RoundSection, MxMyCurveIsTheStripIntegrationsAndRound) {
    SectionModel m = round_column();
    MmSettings s;
    s.NMM = 16;  // every 22.5°
    for (double level : {0.5 * m.NMIN, 3000.0, 0.6 * m.NMAX}) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        Progress progress;
        GEN_MM_CURVE(m, s, level, progress);
        std::vector<double> found, expected;
        for (int j = 0; j <= 2; ++j) {
            const double alpha = std::atan(mm_direction(j, s.NMM).t);
            const Moments r = StripIntegration(m, alpha, s.sweep.ecu).at_level(level);
            const double radius = std::hypot(r.Mx, r.My);
            SCOPED_TRACE(::testing::Message() << "angle " << j * 22.5);
            EXPECT_NEAR(r.P, level, 1e-6 * m.NMAX);
            EXPECT_NEAR(m.MM_X[j], r.Mx, 4e-3 * radius);
            EXPECT_NEAR(m.MM_Y[j], r.My, 4e-3 * radius);
            found.push_back(std::hypot(m.MM_X[j], m.MM_Y[j]));
            expected.push_back(radius);
        }
        for (int j = 1; j <= 2; ++j) {
            EXPECT_LE(std::fabs(found[j] - found[0]),
                      std::fabs(expected[j] - expected[0]) + 3e-3 * expected[0])
                << j * 22.5;
        }
    }
}

// At 45° the moment-curvature curve ends with the circle's most compressed point at εcu, the
// state's compressed depth is measured from the circle, and the ultimate moment is that about
// X but for the bars' own effect.
TEST(RoundSection, MomentCurvatureEndsWithTheCircleAtTheLimit) {
    const SectionModel m = round_column();
    const double ecu = -0.0035, R = kD / 2;
    Progress progress;
    const MomentCurvature about_x = compute_moment_curvature(m, {3000, 0, 20, ecu}, progress);
    const MomentCurvature skew = compute_moment_curvature(m, {3000, 45, 20, ecu}, progress);
    ASSERT_EQ(skew.limit, CurvatureLimit::Concrete);
    const CurvatureStep& last = skew.steps.back();
    const double kappa = last.phi / 1000;
    EXPECT_NEAR(last.eps0 - kappa * R, ecu, 1e-9 * -ecu);
    EXPECT_NEAR(last.depth, R - last.eps0 / kappa, 1e-9 * R);
    EXPECT_NEAR(skew.ultimate.M, about_x.ultimate.M, 5e-3 * about_x.ultimate.M);

    const SectionState state = fiber_state(m, last.eps0, last.phi, 45);
    EXPECT_NEAR(state.depth, last.depth, 1e-9 * R);
    EXPECT_NEAR(state.d_low, -R, 1e-9 * R);  // the picture's strain profile spans the circle
    EXPECT_NEAR(state.d_high, R, 1e-9 * R);
    // The outermost fibers' centres lie between the bars' circle and the face.
    EXPECT_LT(state.strain_min, ecu * (R - kCover) / R);
    EXPECT_GT(state.strain_min, ecu);
    // A plane through the centre: half the circle is compressed, at any angle.
    for (double angle : {0.0, 30.0, 45.0, 135.0})
        EXPECT_NEAR(fiber_state(m, 0.0, 1.0, angle).depth, R, 1e-9 * R) << angle;
}

}  // namespace
}  // namespace zelqor
