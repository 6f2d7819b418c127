#include "plots/curvature_plot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "pixels.h"
#include "plots/picture_sizes.h"

namespace zelqor {
namespace {

using namespace test;

Canvas curvature_picture() { return Canvas(CURVATURE_PICTURE.width, CURVATURE_PICTURE.height); }

// A curve drawn by hand: a line to first yield at (φy, My), then a flatter rise to the peak at
// the ultimate (φu, Mu), with its bilinear yield point.
MomentCurvature hand_curve(double level, double phi_y, double M_y, double phi_u, double M_u) {
    MomentCurvature c;
    c.settings.level = level;
    c.settings.steps = 4;
    const double phis[] = {phi_y / 2, phi_y, (phi_y + phi_u) / 2, phi_u};
    const double Ms[] = {M_y / 2, M_y, (M_y + M_u) / 2, M_u};
    for (int k = 0; k < 4; ++k) {
        CurvatureStep s;
        s.phi = phis[k];
        s.M = Ms[k];
        s.P = level;
        c.steps.push_back(s);
    }
    c.yield = FirstYield::Found;
    c.first_yield = CurvaturePoint{phi_y, M_y};
    c.peak = CurvaturePoint{phi_u, M_u};
    c.ultimate = c.peak;
    c.ductility = phi_u / phi_y;
    c.idealised_yield = CurvaturePoint{phi_y * 1.2, M_y * 1.2};
    return c;
}

TEST(CurvatureBounds, RoundUpToWholeRoundSteps) {
    struct Case {
        double phi_max, M_max, M_min;
        double xmax, ymax, ymin;
        double phi_step, M_step;  // φ in 0.001 1/m
    };
    const Case cases[] = {
        {0.0058, 46458, 10, 0.006, 50000, 0, 1, 5000},
        {0.0123, 2900, 0, 0.014, 3000, 0, 2, 500},
        {0.002, 400, 0, 0.002, 400, 0, 0.5, 50},        // exact values stay
        {0.031, 990, -120, 0.035, 1000, -200, 5, 200},  // a moment below zero
        {7.0, 12, 0, 7.0, 12, 0, 1000, 2},
        {3.0e-5, 0.29, 0, 3.0e-5, 0.3, 0, 0.005, 0.05},  // near NMAX: small and flat
    };
    for (const Case& k : cases) {
        MomentCurvature c;
        c.steps = {CurvatureStep{k.phi_max / 3, 0, k.M_min, 0, 0, 0},
                   CurvatureStep{k.phi_max, 0, k.M_max, 0, 0, 0}};
        const CurvatureGrid g = curvature_grid_of({c});
        const PlotBounds& b = g.bounds;
        EXPECT_DOUBLE_EQ(b.xmin, 0) << k.phi_max;
        EXPECT_NEAR(b.xmax, k.xmax, 1e-12 * k.xmax) << k.phi_max;
        EXPECT_NEAR(b.ymax, k.ymax, 1e-9 * k.ymax) << k.M_max;
        EXPECT_NEAR(b.ymin, k.ymin, 1e-9) << k.M_min;
        EXPECT_NEAR(g.phi_step, k.phi_step, 1e-9 * k.phi_step) << k.phi_max;
        EXPECT_NEAR(g.M_step, k.M_step, 1e-9 * k.M_step) << k.M_max;
        EXPECT_EQ(curvature_bounds_of({c}).ymax, b.ymax);
    }
}

// Near NMAX the moments are a fraction of a kN·m and the curvatures tiny: the labels take the
// digits their steps need, and φ is in 0.001 1/m as in the legend.
TEST(CurvatureBounds, LabelsNearNmaxAreDistinctAndInTheLegendsUnit) {
    const MomentCurvature near_nmax = hand_curve(148000, 1.2e-5, 0.21, 3.0e-5, 0.29);
    const CurvatureGrid g = curvature_grid_of({near_nmax});
    const AxisTicks M = curvature_M_ticks(g);
    EXPECT_EQ(M.labels,
              (std::vector<std::string>{"0.00", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30"}));
    const AxisTicks phi = curvature_phi_ticks(g);
    EXPECT_EQ(phi.labels.front(), "0.000");
    EXPECT_EQ(phi.labels.back(), "0.030");
    EXPECT_NEAR(phi.values.back(), 3.0e-5, 1e-15);
    // The legend writes φu in the same unit as the grid: 0.03.
    EXPECT_EQ(curvature_legend_text(near_nmax),
              "P = 148000 kN  φy 0.012  My 0.21  φu 0.03  Mu 0.29");
    EXPECT_NE(std::string(kPhiAxisTitle).find("0.001 1/m"), std::string::npos);

    // A usual curve: the grid's φ labels read as the legend's values (φu 12 on the line "12").
    const MomentCurvature usual = hand_curve(1000, 0.002, 1000, 0.012, 1400);
    Canvas c = curvature_picture();
    const PlotBounds b = DRAW_CURVATURE_CURVES(c, {usual});
    const CurvatureGrid ug = curvature_grid_of({usual});
    const AxisTicks phis = curvature_phi_ticks(ug);
    const auto twelve = std::find(phis.labels.begin(), phis.labels.end(), "12");
    ASSERT_NE(twelve, phis.labels.end());
    const int x = plot_pixel(c, b, phis.values[twelve - phis.labels.begin()], 0).x;
    EXPECT_EQ(x, plot_pixel(c, b, usual.ultimate.phi, 0).x);
    EXPECT_TRUE(text_written_at(c, x, c.height() - 15, "12"));
}

TEST(CurvaturePlot, NoCurveGetsANoteAndZeroBounds) {
    Canvas c = curvature_picture();
    const PlotBounds b = DRAW_CURVATURE_CURVES(c, {});
    EXPECT_FALSE(bounds_usable(b));
    EXPECT_GT(count_colour(c, 0xC00000, FRAME_SIDE, FRAME_TOP, c.width() - FRAME_SIDE,
                           c.height() - FRAME_TOP),
              0);  // the note in dark red
}

TEST(CurvaturePlot, EachCurveItsColourAndItsPointsWhereTheBoundsPutThem) {
    const std::vector<MomentCurvature> curves = {hand_curve(1000, 0.002, 1000, 0.012, 1400),
                                                 hand_curve(5000, 0.003, 2200, 0.008, 2600)};
    Canvas c = curvature_picture();
    const PlotBounds b = DRAW_CURVATURE_CURVES(c, curves);
    ASSERT_TRUE(bounds_usable(b));
    EXPECT_NEAR(b.xmax, 0.012, 1e-12);  // six steps of 0.002 1/m
    EXPECT_NEAR(b.ymax, 3000, 1e-9);
    EXPECT_NE(curvature_colour(0), curvature_colour(1));
    for (size_t k = 0; k < curves.size(); ++k) {
        const MomentCurvature& curve = curves[k];
        const Colour colour = curvature_colour(k);
        SCOPED_TRACE(k);
        // The first-yield circle and the ultimate square are filled with the curve's colour
        // around their points; the peak is the ultimate here, under its square.
        const PixelPoint y = plot_pixel(c, b, curve.first_yield->phi, curve.first_yield->M);
        const PixelPoint u = plot_pixel(c, b, curve.ultimate.phi, curve.ultimate.M);
        for (const PixelPoint p : {y, u}) {
            EXPECT_EQ(pixel(c, p.x, p.y), colour);
            EXPECT_EQ(count_colour(c, colour, p.x - 3, p.y - 3, p.x + 4, p.y + 4), 49);
        }
        // The square's black frame, CURVATURE_MARK_RADIUS from its centre.
        EXPECT_EQ(pixel(c, u.x - CURVATURE_MARK_RADIUS, u.y), BLACK);
        // The curve between its first two steps, in its colour.
        const PixelPoint mid = plot_pixel(c, b, curve.steps[0].phi, curve.steps[0].M);
        EXPECT_GT(count_colour(c, colour, mid.x - 2, mid.y - 2, mid.x + 3, mid.y + 3), 0);
        // The bilinear plateau at My' from φy' to φu is dashed: its colour covers some of it, not
        // all.
        const PixelPoint from =
            plot_pixel(c, b, curve.idealised_yield->phi, curve.idealised_yield->M);
        const PixelPoint to = plot_pixel(c, b, curve.ultimate.phi, curve.idealised_yield->M);
        const int length = to.x - from.x - 2 * CURVATURE_MARK_RADIUS;
        const int inked = count_colour(c, colour, from.x + CURVATURE_MARK_RADIUS, from.y,
                                       to.x - CURVATURE_MARK_RADIUS, from.y + 1);
        EXPECT_GT(inked, length * 4 / 10);
        EXPECT_LT(inked, length * 9 / 10);
    }
}

TEST(CurvaturePlot, LegendNamesEachLevelAndItsPoints) {
    const MomentCurvature with_yield = hand_curve(1200, 0.002, 1000, 0.012, 1400);
    EXPECT_EQ(curvature_legend_text(with_yield), "P = 1200 kN  φy 2  My 1000  φu 12  Mu 1400");
    MomentCurvature without = with_yield;
    without.first_yield.reset();
    EXPECT_EQ(curvature_legend_text(without), "P = 1200 kN  φu 12  Mu 1400");
}

}  // namespace
}  // namespace zelqor
