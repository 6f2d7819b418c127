#include "plots/pm_plot.h"

#include <gtest/gtest.h>

#include "input/column_input.h"
#include "pixels.h"
#include "plots/picture_sizes.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using namespace test;
using Labels = std::vector<std::string>;

Canvas pm_picture() { return Canvas(PM_PICTURE.width, PM_PICTURE.height); }

// A P-M curve about X filled by hand: tension end, widest point, compression end.
SectionModel hand_pm_curve() {
    SectionModel m;
    m.NPM = 2;
    m.PMX_P = {-15000, 20000, 55000};
    m.PMX_M = {0, 12000, 0};
    m.PMY_P = {-15000, 20000, 55000};
    m.PMY_M = {0, 6000, 0};
    m.AMP_P = m.AMP_MX = m.AMP_MY = 1.0;
    return m;
}

TEST(PmBounds, RoundToThousandsAsTheExamplesSay) {
    const PlotBounds b = pm_bounds_of(0, 12345.6, -15300, 54321);
    EXPECT_EQ(b.xmax, 13000);
    EXPECT_EQ(b.ymax, 55000);
    EXPECT_EQ(b.xmin, 0);
    EXPECT_EQ(b.ymin, -15000);  // -15.3 thousand: the nearest thousand, above the point
    EXPECT_EQ(pm_bounds_of(0, 1, -15600, 1).ymin, -16000);
    EXPECT_EQ(pm_bounds_of(0, 1, -15500, 1).ymin, -16000);  // halves go down
}

TEST(PmPlot, CurvePointsGridAndZeroLineAtTheirPixels) {
    SectionModel m = hand_pm_curve();
    Canvas c = pm_picture();
    const PlotBounds b = DRAW_PM_CURVE(c, m, 0);
    EXPECT_EQ(b.xmax, 12000);
    EXPECT_EQ(b.xmin, 0);
    EXPECT_EQ(b.ymax, 55000);
    EXPECT_EQ(b.ymin, -15000);
    // Frame (50, 20)-(338, 371) exclusive; the last grid lines fall on x = 338 and y = 371.
    EXPECT_EQ(pixel(c, 50, 200), GREY);
    EXPECT_EQ(pixel(c, 337, 370), GREY);
    EXPECT_EQ(pixel(c, 108, 100), GREY);  // vertical line 1: 50 + 57.6
    EXPECT_EQ(pixel(c, 100, 55), GREY);   // horizontal line 1: 20 + 35.1
    EXPECT_EQ(pixel(c, 0, 0), BLACK);
    EXPECT_EQ(pixel(c, 387, 390), BLACK);
    // The widest point: x = 338, y = 20 + 35000 / 70000 · 351 = 195.5, halves to even: 196.
    EXPECT_EQ(pixel(c, 338, 196), RED);
    EXPECT_EQ(pixel(c, 334, 196), RED);  // its circle, 4 pixels to the left
    EXPECT_EQ(pixel(c, 50, 371), RED);   // the tension end
    // Zero axial force: y = 20 + 55000 / 70000 · 351 = 295.8.
    EXPECT_EQ(pixel(c, 200, 296), BLUE);
    const GridLabels labels = grid_labels(b, 0);
    EXPECT_EQ(labels.across, (Labels{"0", "2400", "4800", "7200", "9600", "12000"}));
    EXPECT_EQ(labels.up.front(), "-15000");
    EXPECT_EQ(labels.up.back(), "55000");
    EXPECT_TRUE(text_written_at(c, 5, 20, "55000"));
    EXPECT_TRUE(text_written_at(c, 338, 376, "12000"));
}

TEST(PmPlot, AboutYUsesItsOwnArraysAndBounds) {
    SectionModel m = hand_pm_curve();
    Canvas c = pm_picture();
    const PlotBounds b = DRAW_PM_CURVE(c, m, 90);
    EXPECT_EQ(b.xmax, 6000);  // not the 12000 of the curve about X
    EXPECT_EQ(pixel(c, 338, 196), RED);
}

TEST(PmPlot, ForcePointsUseAbsoluteMomentsAndThePicturesBounds) {
    SectionModel m = hand_pm_curve();
    Canvas c = pm_picture();
    const PlotBounds b = DRAW_PM_CURVE(c, m, 0);
    m.FORCE.push_back({1000, -800, 0});
    const Canvas before = c;
    DRAW_PM_FORCE(c, m, 0, b);
    // M = 800: x = 50 + 800 / 12000 · 288 = 69.2; P = 1000: y = 20 + 54000 / 70000 · 351 = 290.8.
    EXPECT_EQ(pixel(c, 67, 291), BLUE);  // left column of the 4-pixel circle
    EXPECT_EQ(pixel(c, 70, 291), BLUE);
    EXPECT_EQ(pixel(c, 69, 289), BLUE);
    m.FORCE.clear();
    Canvas none = before;
    DRAW_PM_FORCE(none, m, 0, b);
    EXPECT_EQ(none.image(), before.image());
}

TEST(PmPlot, AxialLineAtTheLevelSetsPLevel) {
    SectionModel m = hand_pm_curve();
    Canvas c = pm_picture();
    const PlotBounds b = DRAW_PM_CURVE(c, m, 0);
    FormInputs in = FormInputs::defaults();
    in.set(Field::MmAxialLevel, "20000");
    DRAW_AXIAL_LINE(c, m, b, read_column_input(in).level.get());
    EXPECT_EQ(m.P_LEVEL, 20000);
    EXPECT_EQ(pixel(c, 100, 196), PURPLE);
    EXPECT_EQ(c.pen_width(), 1);
    in.set(Field::MmAxialLevel, "abc");
    const Canvas before = c;
    EXPECT_THROW(DRAW_AXIAL_LINE(c, m, b, read_column_input(in).level.get()), InputError);
    EXPECT_EQ(m.P_LEVEL, 20000);
    EXPECT_EQ(c.image(), before.image());
}

TEST(PmPlot, DegenerateCurveAndOverlaysBeforeAnyCurveGetANote) {
    SectionModel m;
    m.NPM = 1;
    m.PMX_P = {-100, 900};
    m.PMX_M = {0, 0};  // every moment zero: MMAX = MMIN = 0
    Canvas c = pm_picture();
    const PlotBounds b = DRAW_PM_CURVE(c, m, 0);
    EXPECT_EQ(b.xmax, 0);
    EXPECT_EQ(b.xmin, 0);
    EXPECT_EQ(count_colour(c, RED, 0, 0, 388, 391), 0);
    const std::string note = "曲线范围为零，无法绘制";
    const int x = 50 + (288 - c.text_width(note)) / 2;
    const int y = 20 + (351 - c.text_height()) / 2;
    EXPECT_TRUE(text_written_at(c, x, y, note));

    SectionModel fresh;
    fresh.FORCE.push_back({1000, 500, 500});
    Canvas blank = pm_picture();
    const PlotBounds none;  // the bounds of a picture without a curve
    DRAW_PM_FORCE(blank, fresh, 90, none);
    DRAW_AXIAL_LINE(blank, fresh, none, 1000.0);
    EXPECT_EQ(pixel(blank, 50, 20), GREY);
    EXPECT_EQ(count_colour(blank, BLUE, 0, 0, 388, 391), 0);
    EXPECT_EQ(count_colour(blank, PURPLE, 0, 0, 388, 391), 0);
    EXPECT_TRUE(text_written_at(blank, 50 + (288 - blank.text_width("尚未绘制曲线")) / 2, y,
                                "尚未绘制曲线"));
}

TEST(PmReadout, ValuesUnderThePixelWithoutClamping) {
    SectionModel m = hand_pm_curve();
    Canvas c = pm_picture();
    const PlotBounds x = DRAW_PM_CURVE(c, m, 0);
    EXPECT_EQ(pm_readout_text(x, PmReadout::MX, 50, 371, 388, 391), "P = -15000 , MX = 0");
    EXPECT_EQ(pm_readout_text(x, PmReadout::MX, 338, 20, 388, 391), "P = 55000 , MX = 12000");
    // Outside the frame: M = 12000 · (-50) / 288 = -2083.3, P = 55000 + 70000 · 20 / 351.
    EXPECT_EQ(pm_readout_text(x, PmReadout::M, 0, 0, 388, 391), "P = 58989 , M = -2083");
    const PlotBounds y = DRAW_PM_CURVE(c, m, 90);
    EXPECT_EQ(pm_readout_text(y, PmReadout::MY, 194, 20, 388, 391), "P = 55000 , MY = 3000");
}

}  // namespace
}  // namespace zelqor
