#include "plots/mm_plot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "input/column_input.h"
#include "pixels.h"
#include "plots/picture_sizes.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using namespace test;
using Labels = std::vector<std::string>;

constexpr Colour LIGHT_GREY = 0xF0F0F0;

Canvas mm_picture() { return Canvas(MM_PICTURE.width, MM_PICTURE.height); }

// An elliptic Mx-My curve of 36 divisions: semi-axes 2500 and 1500, point k at k · 10 degrees.
SectionModel hand_mm_curve() {
    SectionModel m;
    m.NMM = 36;
    for (int k = 0; k <= 36; ++k) {
        const double a = k * 10 * 0.017453292519943295;
        m.MM_X.push_back(2500 * std::cos(a));
        m.MM_Y.push_back(1500 * std::sin(a));
    }
    m.AMP_P = m.AMP_MX = m.AMP_MY = 1.0;
    return m;
}

TEST(MmBounds, SymmetricFromTheLargestValues) {
    const PlotBounds b = mm_bounds_of(2345, 1200);
    EXPECT_EQ(b.xmax, 3000);
    EXPECT_EQ(b.xmin, -3000);
    EXPECT_EQ(b.ymax, 2000);
    EXPECT_EQ(b.ymin, -2000);
    const GridLabels labels = grid_labels(b, 0);
    EXPECT_EQ(labels.across, (Labels{"-3000", "-1800", "-600", "600", "1800", "3000"}));
    EXPECT_EQ(labels.up, (Labels{"-2000", "-1600", "-1200", "-800", "-400", "0", "400", "800",
                                 "1200", "1600", "2000"}));
}

TEST(MmPlot, ClosedCurveAtItsPixels) {
    SectionModel m = hand_mm_curve();
    Canvas c = mm_picture();
    const PlotBounds b = DRAW_MM_CURVE(c, m);
    EXPECT_EQ(b.xmax, 3000);
    EXPECT_EQ(b.xmin, -3000);
    EXPECT_EQ(b.ymax, 2000);
    EXPECT_EQ(b.ymin, -2000);
    // Point 36 = (2500, 0): x = 50 + 5500 / 6000 · 291 = 316.75, y = 20 + 0.5 · 351 = 195.5.
    EXPECT_EQ(pixel(c, 317, 196), RED);
    // Point 9 = (0, 1500): x = 195.5 -> 196, y = 20 + 500 / 4000 · 351 = 63.9.
    EXPECT_EQ(pixel(c, 196, 64), RED);
    EXPECT_EQ(pixel(c, 192, 64), RED);     // its circle
    EXPECT_EQ(pixel(c, 196, 150), WHITE);  // inside the loop, off the grid
    EXPECT_EQ(pixel(c, 50, 20), GREY);
    EXPECT_TRUE(text_written_at(c, 5, 20, "2000"));
    EXPECT_TRUE(text_written_at(c, 50, 376, "-3000"));
}

TEST(MmPlot, OnlyTheBandAroundTheLevelIsEmphasised) {
    SectionModel m = hand_mm_curve();
    Canvas c = mm_picture();
    const PlotBounds b = DRAW_MM_CURVE(c, m);
    m.P_LEVEL = 1000;
    // Three combinations at distinct points: P 1500, 500 and 1499 with band 500.
    m.FORCE.push_back({1500, -1500, -1000});
    m.FORCE.push_back({500, 1500, -1000});
    m.FORCE.push_back({1499, -300, 200});
    EXPECT_FALSE(near_level(m, m.FORCE[1], 500));
    EXPECT_FALSE(near_level(m, m.FORCE[2], 500));
    EXPECT_TRUE(near_level(m, m.FORCE[3], 500));
    FormInputs in = FormInputs::defaults();  // Edit64 "500"
    DRAW_MM_FORCE(c, m, b, read_column_input(in).level_band.get());
    // (-1500, -1000): x = 50 + 1500 / 6000 · 291 = 122.75, y = 20 + 3000 / 4000 · 351 = 283.25.
    EXPECT_EQ(pixel(c, 121, 283), LIGHT_GREY);
    EXPECT_EQ(count_colour(c, BLUE, 115, 275, 131, 291), 0);
    // (1500, -1000): x = 268.25.
    EXPECT_EQ(pixel(c, 266, 283), LIGHT_GREY);
    EXPECT_EQ(count_colour(c, BLUE, 260, 275, 276, 291), 0);
    // (-300, 200): left of the centre and above it: x = 180.95, y = 177.95.
    EXPECT_EQ(pixel(c, 177, 178), BLUE);  // the blue circle, 4 pixels to the left
    EXPECT_EQ(pixel(c, 179, 178), LIGHT_GREY);
}

TEST(MmPlot, BadBandTextDrawsNothing) {
    SectionModel m = hand_mm_curve();
    Canvas c = mm_picture();
    const PlotBounds b = DRAW_MM_CURVE(c, m);
    m.FORCE.push_back({0, 100, 100});
    FormInputs in = FormInputs::defaults();
    in.set(Field::MmForceBand, "5OO");
    const Canvas before = c;
    EXPECT_THROW(DRAW_MM_FORCE(c, m, b, read_column_input(in).level_band.get()), InputError);
    EXPECT_EQ(c.image(), before.image());
}

TEST(MmPlot, CurveNotAboveZeroAndPointsBeforeAnyCurveGetANote) {
    SectionModel m = hand_mm_curve();
    for (double& x : m.MM_X) x = -std::fabs(x) - 1500;  // the largest Mx is -1500
    Canvas c = mm_picture();
    const PlotBounds b = DRAW_MM_CURVE(c, m);
    EXPECT_EQ(b.xmax, -1000);
    EXPECT_EQ(count_colour(c, RED, 0, 0, 391, 391), 0);
    const std::string note = "曲线范围为零，无法绘制";
    const int y = 20 + (351 - c.text_height()) / 2;
    EXPECT_TRUE(text_written_at(c, 50 + (291 - c.text_width(note)) / 2, y, note));

    SectionModel fresh;
    fresh.FORCE.push_back({0, 100, 100});
    Canvas blank = mm_picture();
    const PlotBounds none;  // the bounds of a picture without a curve
    DRAW_MM_FORCE(blank, fresh, none, 500.0);
    EXPECT_EQ(count_colour(blank, BLUE, 0, 0, 391, 391), 0);
    EXPECT_EQ(count_colour(blank, LIGHT_GREY, 0, 0, 391, 391), 0);
    EXPECT_EQ(pixel(blank, 50, 20), GREY);
    fresh.FORCE.clear();
    Canvas untouched = mm_picture();
    DRAW_MM_FORCE(untouched, fresh, none, 500.0);
    EXPECT_EQ(count_ink(untouched, 0, 0, 391, 391), 0);
}

TEST(MmReadout, MyFirstThenMx) {
    SectionModel m = hand_mm_curve();
    Canvas c = mm_picture();
    const PlotBounds b = DRAW_MM_CURVE(c, m);
    EXPECT_EQ(mm_readout_text(b, 50, 20, 391, 391), "MY = 2000 , MX = -3000");
    EXPECT_EQ(mm_readout_text(b, 341, 371, 391, 391), "MY = -2000 , MX = 3000");
}

}  // namespace
}  // namespace zelqor
