#include "plots/axis_plot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pixels.h"
#include "plots/axis_ticks.h"

namespace zelqor {
namespace {

using namespace test;

TEST(RoundTicks, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        double span;
        int most;  // intervals
        double step;
    };
    const Case cases[] = {
        {13000, 5, 5000},  // the page's 2600 a line becomes 5000
        {70000, 10, 10000}, {1.0, 5, 0.2},       {0.0058, 6, 0.001},
        {0.3, 10, 0.05},    {100, 10, 10},  // exactly ten intervals of 10
        {3.5, 10, 0.5},     {2.0e-5, 4, 5.0e-6},
    };
    for (const Case& k : cases) {
        const double step = round_tick_step(k.span, k.most);
        EXPECT_NEAR(step, k.step, 1e-12 * k.step) << k.span;
        EXPECT_LE(k.span / step, k.most + 1e-9) << k.span;
        // No finer step of 1, 2 or 5 times a power of ten would do.
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-12));
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                    std::fabs(mantissa - 5) < 1e-9)
            << step;
    }
    EXPECT_EQ(round_tick_step(0.0, 5), 0.0);
    EXPECT_EQ(round_tick_step(-3.0, 5), 0.0);
    EXPECT_EQ(round_tick_step(std::nan(""), 5), 0.0);
    EXPECT_TRUE(ticks_of_step(0, 10, 0.0).empty());
}

TEST(RoundTicks, ZeroIsALineWheneverTheRangeHoldsIt) {
    struct Case {
        double lo, hi;
        int most;
    };
    // An Mx-My range (symmetric: its page grid of five misses 0), P-M ranges with tension
    // below, a law's strains.
    const Case cases[] = {{-3000, 3000, 5},
                          {-15000, 55000, 10},
                          {-69022.62, 202122.62, 10},
                          {-0.7, 0.3, 4},
                          {0, 0.0035, 5}};
    for (const Case& k : cases) {
        const double step = round_tick_step(k.hi - k.lo, k.most);
        const std::vector<double> ticks = round_ticks(k.lo, k.hi, k.most);
        ASSERT_FALSE(ticks.empty()) << k.lo;
        int zeros = 0;
        for (size_t i = 0; i < ticks.size(); ++i) {
            const double t = ticks[i];
            EXPECT_GE(t, k.lo - 1e-9 * step);
            EXPECT_LE(t, k.hi + 1e-9 * step);
            EXPECT_NEAR(t / step, std::round(t / step), 1e-9) << t;
            if (i > 0) {
                EXPECT_NEAR(t - ticks[i - 1], step, 1e-9 * step);
            }
            if (t == 0) {
                ++zeros;
                EXPECT_FALSE(std::signbit(t));  // written "0", never "-0"
            }
        }
        EXPECT_EQ(zeros, 1) << k.lo << " .. " << k.hi;
    }
}

TEST(RoundTicks, LabelsCarryTheDigitsOfTheirStep) {
    EXPECT_EQ(axis_ticks(0, 0.3, 0.05).labels,
              (std::vector<std::string>{"0.00", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30"}));
    // Strains shown in thousandths: the values stay strains.
    const AxisTicks strains = axis_ticks(0, 0.0035, 1, 1000);
    EXPECT_EQ(strains.labels, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_NEAR(strains.values[2], 0.002, 1e-15);
    EXPECT_EQ(axis_ticks(-2500, 2500, 1000).labels,
              (std::vector<std::string>{"-2000", "-1000", "0", "1000", "2000"}));
    EXPECT_EQ(tick_decimals(0.5), 1);
    EXPECT_EQ(tick_decimals(0.02), 2);
    EXPECT_EQ(tick_decimals(5000), 0);
    const TickRange r = widen_to_step(-120, 990, 200);
    EXPECT_DOUBLE_EQ(r.lo, -200);
    EXPECT_DOUBLE_EQ(r.hi, 1000);
}

// A P-M-like picture: Mx across, P up, a red diagonal over the whole range.
AxisPlot test_plot() {
    AxisPlot plot;
    plot.full = {0, 13000, -15000, 55000};
    plot.x = {"Mx", "kN·m"};
    plot.y = {"P", "kN"};
    plot.content = [](Canvas& c, const PlotArea& a) {
        c.set_pen_colour(RED);
        c.set_pen_width(2);
        const PixelPoint p = a.pixel(a.b.xmin - 1000, a.b.ymin - 1000);
        const PixelPoint q = a.pixel(13000, 55000);
        c.MoveTo(p.x, p.y);
        c.LineTo(q.x, q.y);
    };
    return plot;
}

// The box around the pixels that differ between two pictures of one size; empty when none do.
QRect differing(const Canvas& a, const Canvas& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (pixel(a, x, y) != pixel(b, x, y)) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Each axis title is drawn where nothing else is: without the title the place is white.
TEST(AxisPlot, TitlesHaveRoomOfTheirOwnAtAnySizeAndRange) {
    struct Case {
        int width, height;
        double scale;
        PlotBounds shown;
    };
    const Case cases[] = {
        {900, 620, 1.0, {0, 13000, -15000, 55000}},
        {900, 620, 1.0, {1234.5, 1267.8, -101.25, -99.5}},  // zoomed far in
        {400, 300, 1.0, {-3.0e5, 4.0e5, -9.9e6, 9.9e6}},
        {1600, 1200, 2.0, {0, 13000, -15000, 55000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.width);
        for (const bool x_title : {true, false}) {
            AxisPlot titled = test_plot();
            AxisPlot untitled = titled;
            (x_title ? untitled.x : untitled.y) = AxisName{"", "", 1.0};
            Canvas with(k.width, k.height), without(k.width, k.height);
            with.set_scale(k.scale);
            without.set_scale(k.scale);
            draw_axis_plot(with, titled, k.shown);
            draw_axis_plot(without, untitled, k.shown);
            const QRect title = differing(with, without);
            ASSERT_FALSE(title.isEmpty());
            EXPECT_EQ(count_ink(without, title.left(), title.top(), title.right() + 1,
                                title.bottom() + 1),
                      0)
                << (x_title ? "x title" : "y title");
            EXPECT_GE(title.left(), 0);
            EXPECT_LT(title.right(), k.width);
            EXPECT_LT(title.bottom(), k.height);
        }
    }
}

// Zooming narrows the range and panning moves it; the axes with their labels stay in the picture
// and the curves are cut at the frame.
TEST(AxisPlot, ZoomingAndPanningChangeTheRangeTheAxesStayInView) {
    const AxisPlot plot = test_plot();
    Canvas whole(900, 620);
    const AxisLayout first = draw_axis_plot(whole, plot, plot.full);
    const PlotArea& a = first.area;
    const int cx = (a.left + a.right) / 2, cy = (a.top + a.bottom) / 2;
    const PlotValue centre = a.value_at(cx, cy);
    PlotBounds shown = zoomed_about(a, 4.0, cx, cy);
    EXPECT_NEAR(shown.xmax - shown.xmin, 13000 / 4.0, 1e-9);
    EXPECT_NEAR(shown.ymax - shown.ymin, 70000 / 4.0, 1e-9);
    Canvas zoomed(900, 620);
    AxisLayout l = draw_axis_plot(zoomed, plot, shown);
    const PlotValue still = l.area.value_at(cx, cy);
    EXPECT_NEAR(still.x, centre.x, 13000 * 0.01);  // the point under the mouse stays there
    EXPECT_NEAR(still.y, centre.y, 70000 * 0.01);
    shown = panned_by(l.area, 100, -40);  // the picture follows the mouse right and up
    EXPECT_LT(shown.xmin, l.area.b.xmin);
    EXPECT_LT(shown.ymin, l.area.b.ymin);
    l = draw_axis_plot(zoomed, plot, shown);
    for (const auto& [c, area] : {std::pair{&whole, a}, std::pair{&zoomed, l.area}}) {
        EXPECT_GT(count_ink(*c, 1, area.top, area.left - 2, area.bottom), 50);  // the P labels
        EXPECT_GT(count_ink(*c, area.left, area.bottom + 2, area.right, c->height() - 1), 50);
        EXPECT_NE(pixel(*c, area.left, (area.top + area.bottom) / 2 + 1), WHITE);  // the frame
    }
    EXPECT_GT(count_colour(zoomed, RED, l.area.left, l.area.top, l.area.right, l.area.bottom), 100);
    // The diagonal starts below and left of the frame: nothing red outside it.
    EXPECT_EQ(count_colour(zoomed, RED, 0, 0, l.area.left, zoomed.height()), 0);
    EXPECT_EQ(count_colour(zoomed, RED, 0, l.area.bottom + 1, zoomed.width(), zoomed.height()), 0);
}

TEST(AxisPlot, ZeroLinesAreDarkAndTheReadOutGivesTheValuesUnderTheMouse) {
    AxisPlot plot = test_plot();
    plot.full = {-3000, 3000, -2000, 2000};
    plot.x = {"Mx", "kN·m"};
    plot.y = {"My", "kN·m"};
    plot.content = nullptr;
    Canvas c(700, 620);
    const AxisLayout l = draw_axis_plot(c, plot, plot.full);
    const PixelPoint zero = l.area.pixel(0, 0);
    for (const double y : {-1700.0, -330.0, 1250.0})
        EXPECT_EQ(pixel(c, zero.x, l.area.pixel(0, y).y), 0x404040) << y;
    for (const double x : {-2900.0, 1310.0})
        EXPECT_EQ(pixel(c, l.area.pixel(x, 0).x, zero.y), 0x404040) << x;
    EXPECT_TRUE(text_written_at(c, zero.x - c.text_width("0") / 2, l.area.bottom + 3, "0"));
    // One digit more than the labels: the steps here are whole thousands or hundreds.
    EXPECT_EQ(axis_readout(plot, l, l.area.left, l.area.top),
              "Mx = -3000.0 kN·m   My = 2000.0 kN·m");
    EXPECT_EQ(axis_readout(plot, l, l.area.right, l.area.bottom),
              "Mx = 3000.0 kN·m   My = -2000.0 kN·m");
}

TEST(AxisPlot, FontsGrowWithTheExportSize) {
    EXPECT_DOUBLE_EQ(export_scale(800, 600), 1.0);
    EXPECT_DOUBLE_EQ(export_scale(400, 300), 1.0);
    EXPECT_DOUBLE_EQ(export_scale(1600, 1200), 2.0);
    EXPECT_DOUBLE_EQ(export_scale(1000, 2400), 1.25);
    // The height of the y title's ink in a picture and in one twice as large.
    const auto title_height = [](int w, int h) {
        Canvas c(w, h);
        c.set_scale(export_scale(w, h));
        const AxisLayout l = draw_axis_plot(c, test_plot(), test_plot().full);
        int top = h, bottom = -1;
        for (int y = 1; y < l.area.top - c.text_height() / 2; ++y) {
            if (count_ink(c, 1, y, l.area.left, y + 1) > 0) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return bottom - top + 1;
    };
    const int small = title_height(800, 600), large = title_height(1600, 1200);
    EXPECT_GT(small, 6);
    EXPECT_GE(large, 2 * small - 2);
}

}  // namespace
}  // namespace zelqor
