#include "plots/curvature_plot.h"

#include <algorithm>
#include <cmath>

#include "plots/plain_colours.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

constexpr Colour kCurveColours[] = {0x1F5FBF, 0xD62728, 0x2CA02C, 0xFF7F0E, 0x9467BD, 0x8C564B};
// The grid's densest steps: at most this many intervals across and up.
constexpr int kPhiIntervals = 8;
constexpr int kMIntervals = 10;

void dashed_line(Canvas& c, PixelPoint a, PixelPoint b) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    constexpr double kDash = 6.0, kGap = 4.0;
    for (double s = 0; s < length; s += kDash + kGap) {
        const double e = std::min(s + kDash, length);
        const auto at = [&](double t) {
            return PixelPoint{static_cast<int>(std::lround(a.x + (b.x - a.x) * t / length)),
                              static_cast<int>(std::lround(a.y + (b.y - a.y) * t / length))};
        };
        const PixelPoint p = at(s), q = at(e);
        c.MoveTo(p.x, p.y);
        c.LineTo(q.x, q.y);
    }
}

std::string phi_text(double phi) { return format_significant(phi * kPhiShown, 3); }

// A moment in kN·m: whole numbers from 100 up, three significant digits below (near NMAX the
// moments are fractions of a kN·m).
std::string moment_text(double M) {
    return std::fabs(M) >= 100 ? format_f0(M) : format_significant(M, 3);
}

}  // namespace

Colour curvature_colour(size_t index) {
    return kCurveColours[index % (sizeof kCurveColours / sizeof kCurveColours[0])];
}

CurvatureGrid curvature_grid_of(const std::vector<MomentCurvature>& curves) {
    CurvatureGrid g;
    PlotBounds& b = g.bounds;
    for (const MomentCurvature& curve : curves) {
        for (const CurvatureStep& s : curve.steps) {
            b.xmax = std::max(b.xmax, s.phi);
            b.ymax = std::max(b.ymax, s.M);
            b.ymin = std::min(b.ymin, s.M);
        }
    }
    g.phi_step = round_tick_step(b.xmax * kPhiShown, kPhiIntervals);
    g.M_step = round_tick_step(b.ymax - b.ymin, kMIntervals);
    const TickRange phi = widen_to_step(0.0, b.xmax * kPhiShown, g.phi_step);
    b.xmax = phi.hi / kPhiShown;
    const TickRange M = widen_to_step(b.ymin, b.ymax, g.M_step);
    b.ymin = M.lo;
    b.ymax = M.hi;
    return g;
}

PlotBounds curvature_bounds_of(const std::vector<MomentCurvature>& curves) {
    return curvature_grid_of(curves).bounds;
}

AxisTicks curvature_phi_ticks(const CurvatureGrid& g) {
    return axis_ticks(g.bounds.xmin, g.bounds.xmax, g.phi_step, kPhiShown);
}

AxisTicks curvature_M_ticks(const CurvatureGrid& g) {
    return axis_ticks(g.bounds.ymin, g.bounds.ymax, g.M_step);
}

std::string curvature_legend_text(const MomentCurvature& c) {
    std::string text = "P = " + format_f0(c.settings.level) + " kN";
    if (c.first_yield) {
        text += "  φy " + phi_text(c.first_yield->phi) + "  My " + moment_text(c.first_yield->M);
    }
    return text + "  φu " + phi_text(c.ultimate.phi) + "  Mu " + moment_text(c.ultimate.M);
}

PlotBounds DRAW_CURVATURE_CURVES(Canvas& c, const std::vector<MomentCurvature>& curves) {
    clear_plot(c);
    draw_plot_frame(c);
    bool any_step = false;
    for (const MomentCurvature& curve : curves) any_step = any_step || !curve.steps.empty();
    if (!any_step) {
        draw_plot_note(c, text::tr_text("plots", "尚无弯矩-曲率曲线"));
        return PlotBounds{};
    }
    const CurvatureGrid grid = curvature_grid_of(curves);
    const PlotBounds& b = grid.bounds;
    if (!bounds_usable(b)) {
        draw_plot_note(c, bounds_note(b));
        return b;
    }
    draw_tick_grid(c, page_area(c, b), curvature_phi_ticks(grid), curvature_M_ticks(grid));
    c.set_font_colour(kBlack);
    c.set_brush_style(BrushStyle::Clear);
    c.TextOut(FRAME_SIDE + 4, 3, "M (kN·m)");
    c.TextOut(c.width() - FRAME_SIDE - c.text_width(kPhiAxisTitle), 3, kPhiAxisTitle);

    for (size_t k = 0; k < curves.size(); ++k) {
        const MomentCurvature& curve = curves[k];
        const Colour colour = curvature_colour(k);
        c.set_pen_colour(colour);
        if (curve.idealised_yield) {
            c.set_pen_width(1);
            const PixelPoint origin = plot_pixel(c, b, 0.0, 0.0);
            const PixelPoint yield =
                plot_pixel(c, b, curve.idealised_yield->phi, curve.idealised_yield->M);
            const PixelPoint end = plot_pixel(c, b, curve.ultimate.phi, curve.idealised_yield->M);
            dashed_line(c, origin, yield);
            dashed_line(c, yield, end);
        }
        c.set_pen_width(2);
        const PixelPoint origin = plot_pixel(c, b, 0.0, 0.0);
        c.MoveTo(origin.x, origin.y);
        for (const CurvatureStep& s : curve.steps) {
            const PixelPoint p = plot_pixel(c, b, s.phi, s.M);
            c.LineTo(p.x, p.y);
        }
    }
    // The points over every curve, so no line hides a marker.
    constexpr int r = CURVATURE_MARK_RADIUS;
    for (size_t k = 0; k < curves.size(); ++k) {
        const MomentCurvature& curve = curves[k];
        if (curve.steps.empty()) continue;
        c.set_pen_width(1);
        c.set_pen_colour(kBlack);
        c.set_brush_style(BrushStyle::Solid);
        c.set_brush_colour(curvature_colour(k));
        const PixelPoint peak = plot_pixel(c, b, curve.peak.phi, curve.peak.M);
        c.Polygon(
            {{peak.x, peak.y - r - 1}, {peak.x - r - 1, peak.y + r}, {peak.x + r + 1, peak.y + r}});
        const PixelPoint u = plot_pixel(c, b, curve.ultimate.phi, curve.ultimate.M);
        c.Rectangle(u.x - r, u.y - r, u.x + r + 1, u.y + r + 1);
        if (curve.first_yield) {
            const PixelPoint y = plot_pixel(c, b, curve.first_yield->phi, curve.first_yield->M);
            c.Ellipse(y.x - r, y.y - r, y.x + r + 1, y.y + r + 1);
        }
    }
    // The legend in the frame's lower right corner, where the curves leave room.
    c.set_brush_style(BrushStyle::Clear);
    const int line = c.text_height() + 2;
    int widest = 0;
    for (const MomentCurvature& curve : curves) {
        widest = std::max(widest, c.text_width(curvature_legend_text(curve)));
    }
    const std::string marks =
        text::tr_text("plots", "● 首次屈服  ▲ 峰值  ■ 极限  虚线 双折线（φ 以 0.001 1/m 计）");
    widest = std::max(widest, c.text_width(marks));
    const int rows = static_cast<int>(curves.size()) + 1;
    const int x0 = std::max(FRAME_SIDE + 2, c.width() - FRAME_SIDE - widest - 28);
    const int y0 = c.height() - FRAME_TOP - rows * line - 6;
    c.set_pen_colour(0x808080);
    c.set_brush_style(BrushStyle::Solid);
    c.set_brush_colour(kWhite);
    c.Rectangle(x0 - 2, y0 - 2, c.width() - FRAME_SIDE - 1, c.height() - FRAME_TOP - 1);
    for (size_t k = 0; k < curves.size(); ++k) {
        const int y = y0 + static_cast<int>(k) * line;
        c.set_pen_colour(curvature_colour(k));
        c.set_pen_width(3);
        c.MoveTo(x0 + 2, y + line / 2);
        c.LineTo(x0 + 20, y + line / 2);
        c.set_pen_width(1);
        c.TextOut(x0 + 24, y, curvature_legend_text(curves[k]));
    }
    c.TextOut(x0 + 24, y0 + static_cast<int>(curves.size()) * line, marks);
    c.set_brush_style(BrushStyle::Clear);
    c.set_pen_colour(kBlack);
    return b;
}

}  // namespace zelqor
