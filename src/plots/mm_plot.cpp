#include "plots/mm_plot.h"

#include <algorithm>
#include <cmath>

#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

constexpr Colour kRed = 0xFF0000;
constexpr Colour kBlue = 0x0000FF;
constexpr Colour kLightGrey = 0xF0F0F0;

}  // namespace

PlotBounds mm_bounds_of(double xmax, double ymax) {
    PlotBounds b;
    b.xmax = std::ceil(xmax / 1000) * 1000;
    b.xmin = -b.xmax;
    b.ymax = std::ceil(ymax / 1000) * 1000;
    b.ymin = -b.ymax;
    return b;
}

namespace {

// `b` widened about 0 so both axes take the same value a pixel in a picture of `c`'s size.
PlotBounds equal_scale(const Canvas& c, PlotBounds b) {
    const double span_x = std::max(c.width() - 2 * FRAME_SIDE, 1);
    const double span_y = std::max(c.height() - 2 * FRAME_TOP, 1);
    const double per_pixel = std::max(b.xmax / span_x, b.ymax / span_y);
    b.xmax = per_pixel * span_x;
    b.ymax = per_pixel * span_y;
    b.xmin = -b.xmax;
    b.ymin = -b.ymax;
    return b;
}

PlotBounds draw_mm_curve(Canvas& c, const SectionModel& m, bool equal) {
    const int n =
        std::min({m.NMM, static_cast<int>(m.MM_X.size()) - 1, static_cast<int>(m.MM_Y.size()) - 1});
    clear_plot(c);
    draw_plot_frame(c);
    if (n < 1) {
        draw_plot_note(c, text::tr_text("plots", "尚无MM曲线"));
        return PlotBounds{};
    }
    const double xmax = *std::max_element(m.MM_X.begin(), m.MM_X.begin() + n + 1);
    const double ymax = *std::max_element(m.MM_Y.begin(), m.MM_Y.begin() + n + 1);
    const PlotBounds b =
        equal ? equal_scale(c, mm_bounds_of(xmax, ymax)) : mm_bounds_of(xmax, ymax);
    draw_plot_grid(c, b, 0);
    if (!bounds_usable(b)) {
        draw_plot_note(c, bounds_note(b));
        return b;
    }
    c.set_pen_colour(kRed);
    c.set_pen_width(2);
    for (int k = 1; k <= n; ++k) {
        const PixelPoint p = plot_pixel(c, b, m.MM_X[k], m.MM_Y[k]);
        c.Ellipse(p.x - 4, p.y - 4, p.x + 4, p.y + 4);
        if (k == 1) {
            c.MoveTo(p.x, p.y);
        } else {
            c.LineTo(p.x, p.y);
        }
    }
    const PixelPoint last = plot_pixel(c, b, m.MM_X[n], m.MM_Y[n]);
    const PixelPoint first = plot_pixel(c, b, m.MM_X[1], m.MM_Y[1]);
    c.MoveTo(last.x, last.y);
    c.LineTo(first.x, first.y);
    return b;
}

}  // namespace

PlotBounds DRAW_MM_CURVE(Canvas& c, const SectionModel& m) { return draw_mm_curve(c, m, false); }

PlotBounds DRAW_MM_CURVE_EQUAL(Canvas& c, const SectionModel& m) {
    return draw_mm_curve(c, m, true);
}

bool near_level(const SectionModel& m, const TFORCE& f, double band) {
    const double P = f.P * m.AMP_P;
    return P > m.P_LEVEL - band && P < m.P_LEVEL + band;
}

void DRAW_MM_FORCE(Canvas& c, const SectionModel& m, const PlotBounds& b, double band) {
    if (m.FORCE.empty()) return;
    c.set_brush_style(BrushStyle::Clear);
    c.set_pen_width(1);
    const std::string note = bounds_note(b);
    if (!note.empty()) {
        draw_plot_frame(c);
        draw_plot_note(c, note);
        return;
    }
    for (const TFORCE& f : m.FORCE) {
        c.set_pen_colour(kLightGrey);
        const PixelPoint p = plot_pixel(c, b, f.MX * m.AMP_MX, f.MY * m.AMP_MY);
        c.Ellipse(p.x - 2, p.y - 2, p.x + 2, p.y + 2);
    }
    c.set_pen_width(2);
    for (const TFORCE& f : m.FORCE) {
        if (!near_level(m, f, band)) continue;
        c.set_pen_colour(kBlue);
        const PixelPoint p = plot_pixel(c, b, f.MX * m.AMP_MX, f.MY * m.AMP_MY);
        c.Ellipse(p.x - 4, p.y - 4, p.x + 4, p.y + 4);
    }
}

std::string mm_readout_text(const PlotBounds& b, int px, int py, int W, int H) {
    const PlotValue v = plot_value_at(b, px, py, W, H);
    return "MY = " + format_f0(v.y) + " , MX = " + format_f0(v.x);
}

}  // namespace zelqor
