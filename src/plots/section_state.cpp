#include "plots/section_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plots/plain_colours.h"
#include "plots/plot_frame.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

constexpr int kNeutral[3] = {236, 236, 236};
constexpr int kCompression[3] = {20, 60, 200};
constexpr int kTension[3] = {210, 30, 30};
constexpr int kTop = STATE_SECTION_TOP;

int lerp(int a, int b, double t) { return static_cast<int>(std::lround(a + (b - a) * t)); }

double section_scale_in(const SectionModel& m, int w, int h) {
    if (!(m.SEC_B > 0) || !(m.SEC_H > 0)) return 0.0;
    return std::min(0.85 * w / m.SEC_B, 0.85 * h / m.SEC_H);
}

struct Area {
    int width, height;  // of the canvas the section takes, below kTop
};

Area section_area(int width, int height) {
    return {width - STATE_PROFILE_WIDTH, height - kTop - STATE_KEY_HEIGHT};
}

void dashed(Canvas& c, double x1, double y1, double x2, double y2) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    for (double s = 0; s < length; s += 12) {
        const double e = std::min(s + 7, length);
        c.MoveTo(static_cast<int>(std::lround(x1 + (x2 - x1) * s / length)),
                 static_cast<int>(std::lround(y1 + (y2 - y1) * s / length)));
        c.LineTo(static_cast<int>(std::lround(x1 + (x2 - x1) * e / length)),
                 static_cast<int>(std::lround(y1 + (y2 - y1) * e / length)));
    }
}

std::string strain_text(double e) { return format_significant(e, 4); }

}  // namespace

Colour stress_colour(double stress, double largest) {
    const double t = largest > 0 ? std::min(1.0, std::fabs(stress) / largest) : 0.0;
    const int* end = stress < 0 ? kCompression : kTension;
    return rgb(lerp(kNeutral[0], end[0], t), lerp(kNeutral[1], end[1], t),
               lerp(kNeutral[2], end[2], t));
}

PixelPoint state_pixel(const SectionModel& m, int width, int height, double x, double y) {
    const Area a = section_area(width, height);
    const double s = section_scale_in(m, a.width, a.height);
    return {static_cast<int>(std::lround(a.width / 2.0 + s * x)),
            static_cast<int>(std::lround(kTop + a.height / 2.0 - s * y))};
}

std::string state_resultants_text(const SectionState& s) {
    return "P = " + format_f2(s.P) + " kN   Mx = " + format_f2(s.Mx) +
           " kN·m   My = " + format_f2(s.My) + " kN·m";
}

void DRAW_SECTION_STATE(Canvas& c, const SectionModel& m, const SectionState& s,
                        const std::string& caption) {
    const int W = c.width(), H = c.height();
    c.set_pen_width(1);
    c.set_pen_style(PenStyle::Solid);
    c.set_brush_style(BrushStyle::Solid);
    c.set_brush_colour(kWhite);
    c.set_pen_colour(kBlack);
    c.Rectangle(0, 0, W, H);
    c.set_brush_style(BrushStyle::Clear);
    c.set_font_colour(kBlack);
    const int line = c.text_height() + 2;
    c.TextOut(8, 4, caption);
    c.TextOut(
        8, 4 + line,
        text::fill(text::tr_text("plots", "ε0 = %1   φ = %2 1/m   方向角 %3°"),
                   {format_sci5(s.eps0), format_sci5(s.phi), format_significant(s.angle, 6)}));
    c.TextOut(8, 4 + 2 * line, state_resultants_text(s));

    const Area a = section_area(W, H);
    const double scale = section_scale_in(m, a.width, a.height);
    if (scale == 0.0 || s.fibers.size() != static_cast<size_t>(m.FIB.size())) {
        c.TextOut(8, kTop, text::tr_text("plots", "截面尺寸必须大于 0，无法绘制。"));
        return;
    }
    double concrete_max = 0.0, steel_max = 0.0;
    for (size_t i = 0; i < s.fibers.size(); ++i) {
        const TFIB& f = m.FIB[static_cast<int>(i) + 1];
        double& largest = is_steel_type(f.TY) ? steel_max : concrete_max;
        if (!is_deduction_type(f.TY)) largest = std::max(largest, std::fabs(s.fibers[i].stress));
    }
    const auto pixel = [&](double x, double y) { return state_pixel(m, W, H, x, y); };
    // Concrete and steel cells first, the bars over them.
    for (const bool bars : {false, true}) {
        for (size_t i = 0; i < s.fibers.size(); ++i) {
            const TFIB& f = m.FIB[static_cast<int>(i) + 1];
            const FiberState& st = s.fibers[i];
            if (is_deduction_type(f.TY) || (f.TY == FT_REBAR) != bars) continue;
            const Colour fill =
                stress_colour(st.stress, is_steel_type(f.TY) ? steel_max : concrete_max);
            c.set_brush_style(BrushStyle::Solid);
            c.set_brush_colour(fill);
            c.set_pen_colour(st.yielded ? kBlack : fill);
            if (f.TY == FT_REBAR) {
                const PixelPoint p = pixel(f.X, f.Y);
                const int r = std::max(2, static_cast<int>(std::lround(f.DB / 2 * scale)));
                c.set_pen_colour(st.yielded ? kBlack : kGrey);
                c.Ellipse(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
            } else {
                const PixelPoint p1 = pixel(f.POS[0], f.POS[1]);
                c.Polygon({p1, pixel(f.POS[2], f.POS[3]), pixel(f.POS[4], f.POS[5]),
                           pixel(f.POS[6], f.POS[7])});
            }
            if (st.yielded) {
                const PixelPoint p = pixel(f.X, f.Y);
                c.set_brush_colour(kBlack);
                c.set_pen_colour(kBlack);
                c.Ellipse(p.x - 1, p.y - 1, p.x + 2, p.y + 2);
            }
        }
    }
    // The outline of the bounding rectangle.
    c.set_brush_style(BrushStyle::Clear);
    c.set_pen_colour(kGrey);
    const PixelPoint lo = pixel(-m.SEC_B / 2, m.SEC_H / 2), hi = pixel(m.SEC_B / 2, -m.SEC_H / 2);
    c.Rectangle(lo.x, lo.y, hi.x + 1, hi.y + 1);

    // The neutral axis: ε = 0 where d = −ε0/κ, across the direction (sin θ, cos θ).
    const double rad = s.angle * std::numbers::pi / 180.0;
    const double sx = std::sin(rad), sy = std::cos(rad);
    const double kappa = s.phi / 1000.0;
    if (kappa > 0) {
        const double d0 = -s.eps0 / kappa;
        if (s.d_low < d0 && d0 < s.d_high) {
            // Kept within the section's part of the picture, clear of the texts above it, the
            // key below it and the strain profile beside it.
            const double reach = 0.3 * (m.SEC_B + m.SEC_H);
            const PixelPoint p = pixel(d0 * sx - reach * sy, d0 * sy + reach * sx);
            const PixelPoint q = pixel(d0 * sx + reach * sy, d0 * sy - reach * sx);
            double x1 = p.x, y1 = p.y, x2 = q.x, y2 = q.y;
            const int left = 4, top = kTop + 2, right = a.width - 4;
            const int bottom = kTop + a.height - 2;
            if (clip_segment(x1, y1, x2, y2, left, top, right, bottom)) {
                c.set_pen_colour(kBlack);
                c.set_pen_width(2);
                dashed(c, x1, y1, x2, y2);
                c.set_pen_width(1);
                const std::string name = text::tr_text("plots", "中和轴");
                const int tx = std::clamp(static_cast<int>(std::lround(x2)) + 4, left,
                                          right - c.text_width(name));
                const int ty =
                    std::clamp(static_cast<int>(std::lround(y2)) - line, top, bottom - line);
                c.TextOut(tx, ty, name);
            }
        }
    }

    // The strain profile along d over the limit outline (its corners, a circle's edge): d up,
    // from d_low at the bottom to d_high at the top, the strain across, 0 in the middle.
    const int x0 = W - STATE_PROFILE_WIDTH + 10, x1 = W - 12;
    const int top = kTop + 12 + 2 * line, bottom = kTop + a.height - 20;
    const double e_low = s.eps0 + kappa * s.d_low, e_high = s.eps0 + kappa * s.d_high;
    const double reach = std::max({std::fabs(e_low), std::fabs(e_high), 1e-12});
    const auto sx_of = [&](double e) {
        return static_cast<int>(std::lround((x0 + x1) / 2.0 + e / reach * (x1 - x0) / 2.0 * 0.8));
    };
    const int y_low = bottom, y_high = top;  // d_low, d_high
    c.TextOut(x0, kTop - 2, text::tr_text("plots", "沿弯曲方向的应变"));
    c.set_pen_colour(kGrey);
    c.MoveTo(sx_of(0), top - 6);
    c.LineTo(sx_of(0), bottom + 6);
    // Each side of the zero strain in the colour of its sign.
    c.set_brush_style(BrushStyle::Solid);
    c.set_pen_colour(kBlack);
    if ((e_low < 0) != (e_high < 0) && e_high != e_low) {
        const int y_zero = static_cast<int>(
            std::lround(y_low + (y_high - y_low) * (0 - e_low) / (e_high - e_low)));
        c.set_brush_colour(stress_colour(e_low, std::fabs(e_low)));
        c.Polygon({{sx_of(0), y_low}, {sx_of(e_low), y_low}, {sx_of(0), y_zero}});
        c.set_brush_colour(stress_colour(e_high, std::fabs(e_high)));
        c.Polygon({{sx_of(0), y_zero}, {sx_of(e_high), y_high}, {sx_of(0), y_high}});
    } else {
        c.set_brush_colour(stress_colour(e_low, std::fabs(e_low)));
        c.Polygon({{sx_of(0), y_low},
                   {sx_of(e_low), y_low},
                   {sx_of(e_high), y_high},
                   {sx_of(0), y_high}});
    }
    c.set_brush_style(BrushStyle::Clear);
    c.TextOut(x0, bottom + 6, "ε = " + strain_text(e_low));
    c.TextOut(x0, top - 6 - line, "ε = " + strain_text(e_high));

    // The scale and the largest and smallest strains of the fibers.
    const int y = H - 34;
    for (int k = 0; k <= 20; ++k) {
        const double v = (k - 10) / 10.0;
        c.set_brush_style(BrushStyle::Solid);
        c.set_brush_colour(stress_colour(v, 1.0));
        c.set_pen_colour(stress_colour(v, 1.0));
        c.Rectangle(8 + k * 8, y, 16 + k * 8, y + 12);
    }
    c.set_brush_style(BrushStyle::Clear);
    c.set_font_colour(kBlack);
    c.TextOut(
        8 + 21 * 8 + 6, y - 2,
        text::tr_text("plots",
                      "蓝：受压  红：受拉（颜色深浅按同类材料的最大 |σ|）  ● 黑框：钢材已屈服"));
    c.TextOut(
        8, y + 14,
        text::fill(text::tr_text("plots", "纤维应变 最小 %1，最大 %2；受压区高度 %3 mm"),
                   {strain_text(s.strain_min), strain_text(s.strain_max), format_f0(s.depth)}));
}

}  // namespace zelqor
