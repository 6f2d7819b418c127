#include "plots/mm_plot.h"

#include <algorithm>
#include <cmath>

#include "plots/plain_colours.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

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

// The points 1..n of the curve; n < 1 when there is none.
int mm_last_point(const SectionModel& m) {
    return std::min(
        {m.NMM, static_cast<int>(m.MM_X.size()) - 1, static_cast<int>(m.MM_Y.size()) - 1});
}

}  // namespace

PlotBounds mm_curve_bounds(const SectionModel& m) {
    const int n = mm_last_point(m);
    if (n < 1) return PlotBounds{};
    const double xmax = *std::max_element(m.MM_X.begin(), m.MM_X.begin() + n + 1);
    const double ymax = *std::max_element(m.MM_Y.begin(), m.MM_Y.begin() + n + 1);
    return mm_bounds_of(xmax, ymax);
}

void draw_mm_curve_in(Canvas& c, const PlotArea& area, const SectionModel& m) {
    const int n = mm_last_point(m);
    if (n < 1) return;
    const int r = c.px(4);
    c.set_brush_style(BrushStyle::Clear);
    c.set_pen_colour(kRed);
    c.set_pen_width(2);
    for (int k = 1; k <= n; ++k) {
        const PixelPoint p = area.pixel(m.MM_X[k], m.MM_Y[k]);
        c.Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
        if (k == 1) {
            c.MoveTo(p.x, p.y);
        } else {
            c.LineTo(p.x, p.y);
        }
    }
    const PixelPoint last = area.pixel(m.MM_X[n], m.MM_Y[n]);
    const PixelPoint first = area.pixel(m.MM_X[1], m.MM_Y[1]);
    c.MoveTo(last.x, last.y);
    c.LineTo(first.x, first.y);
}

PlotBounds DRAW_MM_CURVE(Canvas& c, const SectionModel& m) {
    clear_plot(c);
    draw_plot_frame(c);
    if (mm_last_point(m) < 1) {
        draw_plot_note(c, text::tr_text("plots", "尚无MM曲线"));
        return PlotBounds{};
    }
    const PlotBounds b = mm_curve_bounds(m);
    draw_plot_grid(c, b, 0);
    if (!bounds_usable(b)) {
        draw_plot_note(c, bounds_note(b));
        return b;
    }
    draw_mm_curve_in(c, page_area(c, b), m);
    return b;
}

bool near_level(const SectionModel& m, const TFORCE& f, double band) {
    const double P = f.P * m.AMP_P;
    return P > m.P_LEVEL - band && P < m.P_LEVEL + band;
}

void draw_mm_forces_in(Canvas& c, const PlotArea& area, const SectionModel& m, double band) {
    c.set_brush_style(BrushStyle::Clear);
    c.set_pen_width(1);
    const int small = c.px(2), large = c.px(4);
    for (const TFORCE& f : m.FORCE) {
        c.set_pen_colour(kLightGrey);
        const PixelPoint p = area.pixel(f.MX * m.AMP_MX, f.MY * m.AMP_MY);
        c.Ellipse(p.x - small, p.y - small, p.x + small, p.y + small);
    }
    c.set_pen_width(2);
    for (const TFORCE& f : m.FORCE) {
        if (!near_level(m, f, band)) continue;
        c.set_pen_colour(kBlue);
        const PixelPoint p = area.pixel(f.MX * m.AMP_MX, f.MY * m.AMP_MY);
        c.Ellipse(p.x - large, p.y - large, p.x + large, p.y + large);
    }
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
    draw_mm_forces_in(c, page_area(c, b), m, band);
}

AxisPlot mm_axis_plot(std::shared_ptr<const SectionModel> m, double band) {
    AxisPlot plot;
    plot.full = mm_curve_bounds(*m);
    plot.x = {"Mx", "kN·m"};
    plot.y = {"My", "kN·m"};
    if (mm_last_point(*m) < 1) plot.note = text::tr_text("plots", "尚无MM曲线");
    plot.content = [m, band](Canvas& c, const PlotArea& area) {
        draw_mm_curve_in(c, area, *m);
        draw_mm_forces_in(c, area, *m, band);
    };
    return plot;
}

std::string mm_readout_text(const PlotBounds& b, int px, int py, int W, int H) {
    const PlotValue v = plot_value_at(b, px, py, W, H);
    return "MY = " + format_f0(v.y) + " , MX = " + format_f0(v.x);
}

}  // namespace zelqor
