#include "plots/axis_plot.h"

#include <algorithm>
#include <cmath>

#include "plots/axis_ticks.h"
#include "plots/plain_colours.h"
#include "text/format.h"

namespace zelqor {

namespace {

// The room of the texts, in pixels at the canvas's scale.
struct Room {
    int gap, line;
};
Room room_of(const Canvas& c) { return {c.px(6), c.text_height()}; }

double span(double lo, double hi) { return hi - lo; }

// The widest label of a range's ticks at a step.
int widest_label(const Canvas& c, double lo, double hi, double step) {
    int widest = 0;
    for (const double v : ticks_of_step(lo, hi, step))
        widest = std::max(widest, c.text_width(tick_label(v, step)));
    return widest;
}

// The finest round step of [lo, hi] whose grid suits `length` pixels: lines at least four text
// heights apart across (and the labels, side by side, clear of each other), two and a half up.
double step_fitting(const Canvas& c, double lo, double hi, int length, bool across) {
    const Room r = room_of(c);
    const int least = across ? 4 * r.line : 2 * r.line + r.gap;
    for (int n = std::max(1, length / least); n >= 1; --n) {
        const double step = round_tick_step(span(lo, hi), n);
        if (!(step > 0)) return 0.0;
        if (!across) return step;
        const double pixels_per_step = length * step / span(lo, hi);
        if (widest_label(c, lo, hi, step) + 2 * r.gap <= pixels_per_step) return step;
    }
    return round_tick_step(span(lo, hi), 1);
}

}  // namespace

std::string AxisName::title() const { return unit.empty() ? name : name + " (" + unit + ")"; }

AxisLayout axis_layout(const Canvas& c, const AxisPlot& plot, const PlotBounds& shown) {
    const Room r = room_of(c);
    const int W = c.width(), H = c.height();
    AxisLayout l;
    l.area.b = shown;
    l.area.top = r.line + r.line / 2 + 2 * r.gap;
    l.area.bottom = H - (2 * r.line + 3 * r.gap);
    if (!bounds_usable(shown)) {
        l.area.left = 6 * r.line;
        l.area.right = W - 3 * r.gap;
        return l;
    }
    const double fx = plot.x.factor, fy = plot.y.factor;
    l.y_step = step_fitting(c, shown.ymin * fy, shown.ymax * fy, l.area.bottom - l.area.top, false);
    const int widest_y = widest_label(c, shown.ymin * fy, shown.ymax * fy, l.y_step);
    l.area.left = widest_y + 2 * r.gap;
    l.area.right = W - 3 * r.gap;
    for (int pass = 0; pass < 2; ++pass) {
        l.x_step =
            step_fitting(c, shown.xmin * fx, shown.xmax * fx, l.area.right - l.area.left, true);
        // The last label is centred on its line: room for its right half.
        const std::vector<double> xs = ticks_of_step(shown.xmin * fx, shown.xmax * fx, l.x_step);
        const int last = xs.empty() ? 0 : c.text_width(tick_label(xs.back(), l.x_step));
        l.area.right = W - std::max(3 * r.gap, last / 2 + r.gap);
    }
    return l;
}

PlotBounds equal_scales(const AxisLayout& layout) {
    const PlotArea& a = layout.area;
    PlotBounds b = a.b;
    const double w = std::max(a.right - a.left, 1), h = std::max(a.bottom - a.top, 1);
    const double per_pixel = std::max(span(b.xmin, b.xmax) / w, span(b.ymin, b.ymax) / h);
    const double cx = (b.xmin + b.xmax) / 2, cy = (b.ymin + b.ymax) / 2;
    b.xmin = cx - per_pixel * w / 2;
    b.xmax = cx + per_pixel * w / 2;
    b.ymin = cy - per_pixel * h / 2;
    b.ymax = cy + per_pixel * h / 2;
    return b;
}

AxisLayout draw_axis_plot(Canvas& c, const AxisPlot& plot, const PlotBounds& shown) {
    const AxisLayout l = axis_layout(c, plot, shown);
    const PlotArea& a = l.area;
    const Room r = room_of(c);
    clear_plot(c);
    c.set_brush_style(BrushStyle::Clear);
    c.set_font_colour(kBlack);
    c.TextOut(r.gap, r.gap, plot.y.title());
    const std::string x_title = plot.x.title();
    c.TextOut(a.right - c.text_width(x_title), c.height() - r.gap - r.line, x_title);
    if (!bounds_usable(shown)) {
        c.set_pen_colour(kGrey);
        c.Rectangle(a.left, a.top, a.right + 1, a.bottom + 1);
        draw_plot_note(c, plot.note.empty() ? bounds_note(shown) : plot.note);
        return l;
    }
    const AxisTicks across = axis_ticks(shown.xmin, shown.xmax, l.x_step, plot.x.factor);
    const AxisTicks up = axis_ticks(shown.ymin, shown.ymax, l.y_step, plot.y.factor);
    c.set_pen_width(1);
    for (size_t i = 0; i < across.values.size(); ++i) {
        const int x = a.pixel(across.values[i], shown.ymin).x;
        c.set_pen_colour(across.values[i] == 0 ? kDarkGrey : kGrey);
        c.MoveTo(x, a.top);
        c.LineTo(x, a.bottom + 1);
        const std::string& label = across.labels[i];
        c.TextOut(x - c.text_width(label) / 2, a.bottom + r.gap / 2, label);
    }
    for (size_t j = 0; j < up.values.size(); ++j) {
        const int y = a.pixel(shown.xmin, up.values[j]).y;
        c.set_pen_colour(up.values[j] == 0 ? kDarkGrey : kGrey);
        c.MoveTo(a.left, y);
        c.LineTo(a.right + 1, y);
        const std::string& label = up.labels[j];
        c.TextOut(a.left - r.gap - c.text_width(label), y - r.line / 2, label);
    }
    c.set_pen_colour(kGrey);
    c.Rectangle(a.left, a.top, a.right + 1, a.bottom + 1);
    if (plot.content) {
        c.set_clip(QRect(a.left, a.top, a.right - a.left + 1, a.bottom - a.top + 1));
        plot.content(c, a);
        c.set_clip(std::nullopt);
    }
    c.set_pen_width(1);
    c.set_brush_style(BrushStyle::Clear);
    return l;
}

std::string axis_readout(const AxisPlot& plot, const AxisLayout& layout, double px, double py) {
    if (!bounds_usable(layout.area.b)) return {};
    const PlotValue v = layout.area.value_at(px, py);
    const auto part = [](const AxisName& axis, double value, double step) {
        std::string text =
            axis.name + " = " + format_fixed(value * axis.factor, tick_decimals(step) + 1);
        return axis.unit.empty() ? text : text + " " + axis.unit;
    };
    return part(plot.x, v.x, layout.x_step) + "   " + part(plot.y, v.y, layout.y_step);
}

PlotBounds zoomed_about(const PlotArea& area, double factor, double px, double py) {
    const PlotValue at = area.value_at(px, py);
    PlotBounds b = area.b;
    b.xmin = at.x - (at.x - b.xmin) / factor;
    b.xmax = at.x + (b.xmax - at.x) / factor;
    b.ymin = at.y - (at.y - b.ymin) / factor;
    b.ymax = at.y + (b.ymax - at.y) / factor;
    return b;
}

PlotBounds panned_by(const PlotArea& area, double dx, double dy) {
    PlotBounds b = area.b;
    const double x = dx * span(b.xmin, b.xmax) / std::max(area.right - area.left, 1);
    const double y = dy * span(b.ymin, b.ymax) / std::max(area.bottom - area.top, 1);
    b.xmin -= x;
    b.xmax -= x;
    b.ymin += y;
    b.ymax += y;
    return b;
}

double export_scale(int width, int height) {
    return std::max(1.0, std::min(width / 800.0, height / 600.0));
}

}  // namespace zelqor
