#include "plots/plot_frame.h"

#include <algorithm>
#include <cmath>

#include "plots/plain_colours.h"
#include "surface/view.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

bool finite(const PlotBounds& b) {
    return std::isfinite(b.xmin) && std::isfinite(b.xmax) && std::isfinite(b.ymin) &&
           std::isfinite(b.ymax);
}

}  // namespace

bool bounds_usable(const PlotBounds& b) { return finite(b) && b.xmax > b.xmin && b.ymax > b.ymin; }

std::string bounds_note(const PlotBounds& b) {
    if (bounds_usable(b)) return {};
    if (b.xmin == 0 && b.xmax == 0 && b.ymin == 0 && b.ymax == 0) {
        return text::tr_text("plots", "尚未绘制曲线");
    }
    return text::tr_text("plots", "曲线范围为零，无法绘制");
}

void clear_plot(Canvas& c) {
    c.set_pen_width(1);
    c.set_pen_style(PenStyle::Solid);
    c.set_brush_style(BrushStyle::Solid);
    c.set_brush_colour(kWhite);
    c.set_pen_colour(kBlack);
    c.Rectangle(0, 0, c.width(), c.height());
}

void draw_plot_frame(Canvas& c) {
    c.set_brush_style(BrushStyle::Clear);
    c.set_font_colour(kBlack);
    c.set_pen_colour(kGrey);
    c.set_pen_width(1);
    c.Rectangle(FRAME_SIDE, FRAME_TOP, c.width() - FRAME_SIDE, c.height() - FRAME_TOP);
}

GridLabels grid_labels(const PlotBounds& b, int decimals, double x_label_factor) {
    GridLabels labels;
    for (int i = 0; i <= 5; ++i) {
        labels.across.push_back(
            format_fixed((b.xmin + i / 5.0 * (b.xmax - b.xmin)) * x_label_factor, decimals));
    }
    for (int j = 0; j <= 10; ++j) {
        labels.up.push_back(format_fixed(b.ymin + j / 10.0 * (b.ymax - b.ymin), decimals));
    }
    return labels;
}

void draw_plot_grid(Canvas& c, const PlotBounds& b, int decimals, double x_label_factor) {
    if (!finite(b)) return;
    const GridLabels labels = grid_labels(b, decimals, x_label_factor);
    const int W = c.width();
    const int H = c.height();
    c.set_pen_colour(kGrey);
    for (int i = 0; i <= 5; ++i) {
        const int x = round_pixel(FRAME_SIDE + i * static_cast<double>(W - 2 * FRAME_SIDE) / 5);
        c.MoveTo(x, FRAME_TOP);
        c.LineTo(x, H - FRAME_TOP);
        c.TextOut(x, H - 15, labels.across[i]);
    }
    for (int j = 0; j <= 10; ++j) {
        const double step = j * static_cast<double>(H - 2 * FRAME_TOP) / 10;
        const int y = round_pixel(FRAME_TOP + step);
        c.MoveTo(FRAME_SIDE, y);
        c.LineTo(W - FRAME_SIDE, y);
        c.TextOut(5, round_pixel((H - FRAME_TOP) - step), labels.up[j]);
    }
}

void draw_tick_grid(Canvas& c, const PlotArea& area, const AxisTicks& across, const AxisTicks& up) {
    if (!bounds_usable(area.b)) return;
    c.set_pen_colour(kGrey);
    for (size_t i = 0; i < across.values.size(); ++i) {
        const int x = area.pixel(across.values[i], area.b.ymin).x;
        c.MoveTo(x, area.top);
        c.LineTo(x, area.bottom);
        c.TextOut(x, c.height() - 15, across.labels[i]);
    }
    for (size_t j = 0; j < up.values.size(); ++j) {
        const int y = area.pixel(area.b.xmin, up.values[j]).y;
        c.MoveTo(area.left, y);
        c.LineTo(area.right, y);
        c.TextOut(5, y, up.labels[j]);
    }
}

PixelPoint PlotArea::pixel(double x, double y) const {
    const double px = (x - b.xmin) / (b.xmax - b.xmin) * (right - left) + left;
    const double py = (b.ymax - y) / (b.ymax - b.ymin) * (bottom - top) + top;
    return {round_pixel(px), round_pixel(py)};
}

PlotValue PlotArea::value_at(double px, double py) const {
    PlotValue v{b.xmin, b.ymax};
    if (right > left) v.x = b.xmin + (b.xmax - b.xmin) * (px - left) / (right - left);
    if (bottom > top) v.y = b.ymax - (b.ymax - b.ymin) * (py - top) / (bottom - top);
    return v;
}

PlotArea page_area(const Canvas& c, const PlotBounds& b) {
    return {FRAME_SIDE, FRAME_TOP, c.width() - FRAME_SIDE, c.height() - FRAME_TOP, b};
}

PixelPoint plot_pixel(const Canvas& c, const PlotBounds& b, double x, double y) {
    return page_area(c, b).pixel(x, y);
}

PlotValue plot_value_at(const PlotBounds& b, int px, int py, int W, int H) {
    const int span_x = W - 2 * FRAME_SIDE;
    const int span_y = H - 2 * FRAME_TOP;
    PlotValue v{b.xmin, b.ymax};
    if (span_x > 0) v.x = b.xmin + (b.xmax - b.xmin) * (px - FRAME_SIDE) / span_x;
    if (span_y > 0) v.y = b.ymax - (b.ymax - b.ymin) * (py - FRAME_TOP) / span_y;
    return v;
}

// Liang and Barsky's clipping.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, double left, double top,
                  double right, double bottom) {
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) return false;
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

void draw_plot_note(Canvas& c, const std::string& note) {
    const int x = FRAME_SIDE + (c.width() - 2 * FRAME_SIDE - c.text_width(note)) / 2;
    const int y = FRAME_TOP + (c.height() - 2 * FRAME_TOP - c.text_height()) / 2;
    c.set_brush_style(BrushStyle::Solid);
    c.set_brush_colour(kWhite);
    c.set_font_colour(0xC00000);
    c.TextOut(x, y, note);
    c.set_brush_style(BrushStyle::Clear);
    c.set_font_colour(kBlack);
}

}  // namespace zelqor
