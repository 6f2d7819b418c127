#include "plots/curvature_plot.h"

#include <algorithm>
#include <cmath>

#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kCurveColours[] = {0x1F5FBF, 0xD62728, 0x2CA02C, 0xFF7F0E, 0x9467BD, 0x8C564B};

// The smallest of 1, 1.5, 2, 2.5, 3, 4, 5, 6, 8 times a power of ten that is at least `v`
// (v > 0): a fifth of each is a round number, so the grid lines fall on round values.
double nice_ceiling(double v) {
    const double power = std::pow(10.0, std::floor(std::log10(v)));
    for (const double step : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0}) {
        if (step * power >= v * (1 - 1e-12)) return step * power;
    }
    return 10.0 * power;
}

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

std::string phi_text(double phi) { return format_significant(phi * 1000.0, 3); }

}  // namespace

int curvature_phi_exponent(const PlotBounds& b) {
    const double interval = (b.xmax - b.xmin) / 5;
    for (int n = 0; n < 12; ++n) {
        const double scaled = interval * std::pow(10.0, n);
        if (scaled >= 1 && std::fabs(scaled - std::round(scaled)) < 1e-6 * scaled) return n;
    }
    return 12;
}

Colour curvature_colour(size_t index) {
    return kCurveColours[index % (sizeof kCurveColours / sizeof kCurveColours[0])];
}

PlotBounds curvature_bounds_of(const std::vector<MomentCurvature>& curves) {
    PlotBounds b;
    for (const MomentCurvature& curve : curves) {
        for (const CurvatureStep& s : curve.steps) {
            b.xmax = std::max(b.xmax, s.phi);
            b.ymax = std::max(b.ymax, s.M);
            b.ymin = std::min(b.ymin, s.M);
        }
    }
    if (b.xmax > 0) b.xmax = nice_ceiling(b.xmax);
    if (b.ymax > 0) b.ymax = nice_ceiling(b.ymax);
    if (b.ymin < 0) b.ymin = -nice_ceiling(-b.ymin);
    return b;
}

std::string curvature_legend_text(const MomentCurvature& c) {
    std::string text = "P = " + format_f0(c.settings.level) + " kN";
    if (c.first_yield) {
        text += "  φy " + phi_text(c.first_yield->phi) + "  My " + format_f0(c.first_yield->M);
    }
    return text + "  φu " + phi_text(c.ultimate.phi) + "  Mu " + format_f0(c.ultimate.M);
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
    const PlotBounds b = curvature_bounds_of(curves);
    const int exponent = curvature_phi_exponent(b);
    draw_plot_grid(c, b, 0, std::pow(10.0, exponent));
    if (!bounds_usable(b)) {
        draw_plot_note(c, bounds_note(b));
        return b;
    }
    c.set_font_colour(kBlack);
    c.set_brush_style(BrushStyle::Clear);
    c.TextOut(FRAME_SIDE + 4, 3, "M (kN·m)");
    const std::string phi_axis =
        exponent == 0 ? "φ (1/m)"
                      : "φ (" + format_fixed(std::pow(10.0, -exponent), exponent) + " 1/m)";
    c.TextOut(c.width() - FRAME_SIDE - c.text_width(phi_axis), 3, phi_axis);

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
