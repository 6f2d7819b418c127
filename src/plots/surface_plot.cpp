#include "plots/surface_plot.h"

#include <algorithm>
#include <cmath>

#include "plots/fonts.h"
#include "plots/plain_colours.h"
#include "plots/plot_frame.h"

namespace zelqor {

namespace {

bool valid_node(int index, int count) { return index >= 1 && index <= count; }

// The names of the axes at their tips, on a white ground, away from the origin; an axis seen
// end-on (its tip on the origin) has its name beside the origin, and one that leaves the picture
// has its name beside the line where it leaves.
void draw_axis_names(Canvas& c, const SurfaceView& v) {
    c.set_brush_style(BrushStyle::Solid);
    c.set_brush_colour(kWhite);
    c.set_font_colour(kRed);
    const ViewPixel& origin = v.axis_pixels[1];
    const int w_max = c.width(), h_max = c.height();
    for (const int tip : {2, 3, 4}) {
        const std::string& name = SURFACE_AXIS_NAMES[tip - 2];
        const int w = c.text_width(name), h = c.text_height(), gap = c.px(4);
        double x1 = origin.DX, y1 = origin.DY, x2 = v.axis_pixels[tip].DX,
               y2 = v.axis_pixels[tip].DY;
        const double length = std::hypot(x2 - x1, y2 - y1);
        double cx = x1 + w / 2.0 + c.px(6), cy = y1 + h / 2.0 + c.px(2);
        if (length >= 1) {
            const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
            const bool whole = x2 >= h && x2 <= w_max - h && y2 >= h && y2 <= h_max - h;
            if (!whole && clip_segment(x1, y1, x2, y2, h, h, w_max - h, h_max - h)) {
                // Beside the line, on its right, just inside where it leaves.
                double px = -uy, py = ux;  // across the line, to the right (or down)
                if (px < 0 || (px == 0 && py < 0)) {
                    px = -px;
                    py = -py;
                }
                const double side = std::fabs(px) * (w / 2.0) + std::fabs(py) * (h / 2.0) + gap;
                cx = x2 - ux * (h / 2.0) + px * side;
                cy = y2 - uy * (h / 2.0) + py * side;
            } else {
                // Beyond the tip, far enough along the axis to clear it.
                const double away = std::fabs(ux) * (w / 2.0) + std::fabs(uy) * (h / 2.0) + gap;
                cx = x2 + ux * away;
                cy = y2 + uy * away;
            }
        }
        const int x = std::clamp(static_cast<int>(std::lround(cx - w / 2.0)), 2, w_max - w - 2);
        const int y = std::clamp(static_cast<int>(std::lround(cy - h / 2.0)), 2, h_max - h - 2);
        c.TextOut(x, y, name);
    }
    c.set_brush_style(BrushStyle::Clear);
    c.set_font_colour(kBlack);
}

}  // namespace

void DRAW_BLANK(Canvas& c) {
    c.set_brush_style(BrushStyle::Solid);
    c.set_brush_colour(kWhite);
    c.set_pen_style(PenStyle::Solid);
    c.set_pen_colour(kBlack);
    c.set_pen_width(1);
    c.Rectangle(0, 0, c.width(), c.height());
    c.set_font_colour(kBlack);
    c.set_brush_style(BrushStyle::Clear);
    c.set_font(caption_font_3d());
    c.TextOut(8, 5, "Pmm Surface");
    c.TextOut(8, 25, "Zelqor");
}

void DRAW_NODE(Canvas& c, const SectionModel& m, const SurfaceView& v) {
    c.set_brush_style(BrushStyle::Solid);
    const int n = std::min(m.FNODE.size(), static_cast<int>(v.force_pixels.size()) - 1);
    const auto exceeds = [&m](int i) {
        return static_cast<size_t>(i) < m.FNODE_EXCEEDS.size() && m.FNODE_EXCEEDS[i] != 0;
    };
    // The exceeding dots last, so none hides under the others.
    for (const bool drawing_exceeding : {false, true}) {
        const Colour colour = drawing_exceeding ? kRed : kGreen;
        c.set_brush_colour(colour);
        c.set_pen_colour(colour);
        for (int i = 1; i <= n; ++i) {
            if (exceeds(i) != drawing_exceeding) continue;
            const ViewPixel& f = v.force_pixels[i];
            c.Ellipse(f.DX - 4, f.DY - 4, f.DX + 4, f.DY + 4);
        }
    }
    if (v.selected_force >= 1 && v.selected_force <= n) {
        const ViewPixel& f = v.force_pixels[v.selected_force];
        c.set_brush_style(BrushStyle::Clear);
        c.set_pen_colour(kBlack);
        c.set_pen_width(2);
        c.Ellipse(f.DX - 9, f.DY - 9, f.DX + 9, f.DY + 9);
        c.set_pen_width(1);
    }
}

void DRAW_LINE(Canvas& c, const SectionModel& m, const SurfaceView& v) {
    c.set_pen_width(1);
    c.set_pen_style(PenStyle::Solid);
    const int nnode = std::min(m.NODE.size(), static_cast<int>(v.node_pixels.size()) - 1);
    for (const TFRAME& f : m.FRAME) {
        if (f.CL == 1 || f.CL == 2) c.set_pen_colour(kBlue);
        if (f.CL == 3) c.set_pen_colour(kGrey);
        if (!valid_node(f.I, nnode) || !valid_node(f.J, nnode)) continue;
        c.MoveTo(v.node_pixels[f.I].DX, v.node_pixels[f.I].DY);
        c.LineTo(v.node_pixels[f.J].DX, v.node_pixels[f.J].DY);
    }
    c.set_pen_colour(kRed);
    for (int k = 1; k <= 3; ++k) {
        const TFRAME& f = m.AXIS_FRAME[k];
        if (!valid_node(f.I, 4) || !valid_node(f.J, 4)) continue;
        c.MoveTo(v.axis_pixels[f.I].DX, v.axis_pixels[f.I].DY);
        c.LineTo(v.axis_pixels[f.J].DX, v.axis_pixels[f.J].DY);
    }
    draw_axis_names(c, v);
}

void DRAW_STRU(Canvas& c, const SectionModel& m, SurfaceView& v) {
    DRAW_BLANK(c);
    if (!CAL_NODE_POINT(m, v, c.width(), c.height())) return;
    DRAW_NODE(c, m, v);
    DRAW_LINE(c, m, v);
}

void ZOOM_ALL(Canvas& c, const SectionModel& m, SurfaceView& v) {
    if (!fit_view(m, v, c.width(), c.height())) return;
    DRAW_STRU(c, m, v);
}

}  // namespace zelqor
