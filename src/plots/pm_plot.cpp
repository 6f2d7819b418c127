#include "plots/pm_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plots/plain_colours.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

constexpr Colour kPurple = 0x800080;

bool about_y(double ANG) { return ANG == 90; }

// Draws the frame and the note again where a P-M picture cannot map values. True when it did.
bool note_unusable(Canvas& c, const PlotBounds& b) {
    const std::string note = bounds_note(b);
    if (note.empty()) return false;
    draw_plot_frame(c);
    draw_plot_note(c, note);
    return true;
}

}  // namespace

PlotBounds pm_bounds_of(double mmin, double mmax, double pmin, double pmax) {
    PlotBounds b;
    b.xmax = std::ceil(mmax / 1000) * 1000;
    b.ymax = std::ceil(pmax / 1000) * 1000;
    b.xmin = std::ceil(mmin / 1000 - 0.5) * 1000;
    b.ymin = std::ceil(pmin / 1000 - 0.5) * 1000;
    return b;
}

namespace {

// The points 0..n of the curve of ANG; n < 0 when there is none.
int pm_last_point(const SectionModel& m, double ANG) {
    const std::vector<double>& P = about_y(ANG) ? m.PMY_P : m.PMX_P;
    const std::vector<double>& M = about_y(ANG) ? m.PMY_M : m.PMX_M;
    return std::min({m.NPM, static_cast<int>(P.size()) - 1, static_cast<int>(M.size()) - 1});
}

}  // namespace

PlotBounds pm_curve_bounds(const SectionModel& m, double ANG) {
    const int n = pm_last_point(m, ANG);
    if (n < 0) return PlotBounds{};
    const std::vector<double>& P = about_y(ANG) ? m.PMY_P : m.PMX_P;
    const std::vector<double>& M = about_y(ANG) ? m.PMY_M : m.PMX_M;
    const auto [mmin, mmax] = std::minmax_element(M.begin(), M.begin() + n + 1);
    const auto [pmin, pmax] = std::minmax_element(P.begin(), P.begin() + n + 1);
    return pm_bounds_of(*mmin, *mmax, *pmin, *pmax);
}

void draw_pm_curve_in(Canvas& c, const PlotArea& area, const SectionModel& m, double ANG) {
    const std::vector<double>& P = about_y(ANG) ? m.PMY_P : m.PMX_P;
    const std::vector<double>& M = about_y(ANG) ? m.PMY_M : m.PMX_M;
    const int n = pm_last_point(m, ANG);
    const int r = c.px(4);
    c.set_brush_style(BrushStyle::Clear);
    c.set_pen_colour(kRed);
    c.set_pen_width(2);
    for (int k = 0; k <= n; ++k) {
        const PixelPoint p = area.pixel(M[k], P[k]);
        c.Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
        if (k == 0) {
            c.MoveTo(p.x, p.y);
        } else {
            c.LineTo(p.x, p.y);
        }
    }
    c.set_pen_colour(kBlue);
    const int y0 = area.pixel(0.0, 0.0).y;
    c.MoveTo(area.left, y0);
    c.LineTo(area.right, y0);
    c.set_pen_width(1);
}

PlotBounds DRAW_PM_CURVE(Canvas& c, const SectionModel& m, double ANG) {
    clear_plot(c);
    draw_plot_frame(c);
    if (pm_last_point(m, ANG) < 0) {
        draw_plot_note(c, text::tr_text("plots", "尚无PM曲线"));
        return PlotBounds{};
    }
    const PlotBounds b = pm_curve_bounds(m, ANG);
    draw_plot_grid(c, b, 0);
    if (!bounds_usable(b)) {
        draw_plot_note(c, bounds_note(b));
        return b;
    }
    draw_pm_curve_in(c, page_area(c, b), m, ANG);
    return b;
}

AxisPlot pm_axis_plot(std::shared_ptr<const SectionModel> m, double ANG) {
    AxisPlot plot;
    plot.full = pm_curve_bounds(*m, ANG);
    plot.x = {about_y(ANG) ? "My" : "Mx", "kN·m"};
    plot.y = {"P", "kN"};
    if (pm_last_point(*m, ANG) < 0) plot.note = text::tr_text("plots", "尚无PM曲线");
    plot.content = [m, ANG](Canvas& c, const PlotArea& area) {
        draw_pm_curve_in(c, area, *m, ANG);
        draw_pm_forces_in(c, area, *m, ANG);
    };
    return plot;
}

void draw_pm_forces_in(Canvas& c, const PlotArea& area, const SectionModel& m, double ANG) {
    const int r = c.px(2);
    c.set_pen_colour(kBlue);
    c.set_brush_style(BrushStyle::Clear);
    c.set_pen_width(1);
    for (const TFORCE& f : m.FORCE) {
        const double P = f.P * m.AMP_P;
        const double M = about_y(ANG) ? std::fabs(f.MY * m.AMP_MY) : std::fabs(f.MX * m.AMP_MX);
        const PixelPoint p = area.pixel(M, P);
        c.Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
    }
}

void DRAW_PM_FORCE(Canvas& c, const SectionModel& m, double ANG, const PlotBounds& b) {
    c.set_pen_colour(kBlue);
    c.set_brush_style(BrushStyle::Clear);
    c.set_pen_width(1);
    if (note_unusable(c, b)) return;
    draw_pm_forces_in(c, page_area(c, b), m, ANG);
}

void DRAW_AXIAL_LINE(Canvas& c, SectionModel& m, const PlotBounds& b, double level) {
    m.P_LEVEL = level;
    if (note_unusable(c, b)) return;
    c.set_pen_colour(kPurple);
    c.set_pen_width(2);
    const int y = plot_pixel(c, b, 0.0, level).y;
    c.MoveTo(FRAME_SIDE, y);
    c.LineTo(c.width() - FRAME_SIDE, y);
    c.set_pen_width(1);
}

std::string pm_readout_text(const PlotBounds& b, PmReadout label, int px, int py, int W, int H) {
    const PlotValue v = plot_value_at(b, px, py, W, H);
    const char* name = label == PmReadout::MX ? "MX" : label == PmReadout::MY ? "MY" : "M";
    return "P = " + format_f0(v.y) + " , " + name + " = " + format_f0(v.x);
}

}  // namespace zelqor
