#include "plots/section_plot.h"

#include <algorithm>
#include <cmath>

#include "model/section_kinds.h"
#include "plots/plain_colours.h"
#include "surface/view.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// A length as typed: whole millimetres without decimals, others with the digits they need.
std::string length_text(double mm) {
    return mm == std::floor(mm) && std::fabs(mm) < 1e15 ? format_f0(mm) : format_exact(mm);
}

struct SectionMapping {
    double cx, cy, s;
    PixelPoint pixel(double x, double y) const {
        return {round_pixel(cx + s * x), round_pixel(cy - s * y)};
    }
};

// A cell narrower than this many pixels is drawn without its black outline: the outlines of a
// fine mesh would cover the colours of its materials.
constexpr double kOutlinedCellPixels = 2.0;

// An area fiber: its outline filled with `fill`, framed in black when the cell is large enough.
void draw_cell(Canvas& c, const SectionMapping& map, const TFIB& f, Colour fill) {
    const auto [xmin, xmax] = std::minmax({f.POS[0], f.POS[2], f.POS[4], f.POS[6]});
    const auto [ymin, ymax] = std::minmax({f.POS[1], f.POS[3], f.POS[5], f.POS[7]});
    const bool outlined = std::min(xmax - xmin, ymax - ymin) * map.s >= kOutlinedCellPixels;
    c.set_brush_colour(fill);
    c.set_pen_colour(outlined ? kBlack : fill);
    const PixelPoint p1 = map.pixel(f.POS[0], f.POS[1]);
    c.Polygon({p1, map.pixel(f.POS[2], f.POS[3]), map.pixel(f.POS[4], f.POS[5]),
               map.pixel(f.POS[6], f.POS[7]), p1});
    c.set_pen_colour(kBlack);
}

}  // namespace

std::string section_title_line(const SectionModel& m) {
    const SectionKind* kind = find_section_kind(m.SEC_TYPE);
    if (kind == nullptr) return text::tr_text("plots", "截面类型：未定");
    return text::fill(text::tr_text("plots", "截面类型：%1"),
                      {text::tr_text("model", kind->name.c_str())});
}

std::string section_size_line(const SectionModel& m) {
    const SectionKind* kind = find_section_kind(m.SEC_TYPE);
    if (kind != nullptr && kind->circular) {
        return text::fill(text::tr_text("plots", "外径 D = %1 mm"), {length_text(m.SEC_H)});
    }
    return text::fill(text::tr_text("plots", "外形尺寸 B × H = %1 × %2 mm"),
                      {length_text(m.SEC_B), length_text(m.SEC_H)});
}

std::string section_count_line(const SectionModel& m) {
    return "NFib = " + format_int(m.FIB.size());
}

double section_scale(const SectionModel& m, int W, int H) {
    if (!(m.SEC_B > 0) || !(m.SEC_H > 0)) return 0.0;
    return std::min(0.8 * W / m.SEC_B, 0.8 * H / m.SEC_H);
}

std::optional<PlotValue> section_point_at(const SectionModel& m, int W, int H, double px,
                                          double py) {
    const double s = section_scale(m, W, H);
    if (s == 0.0) return std::nullopt;
    return PlotValue{(px - W / 2.0) / s, (H / 2.0 - py) / s};
}

void DRAW_SECTION(Canvas& c, const SectionModel& m, const SectionColours& colours) {
    const int W = c.width();
    const int H = c.height();
    c.set_pen_width(1);
    c.set_pen_style(PenStyle::Solid);
    c.set_brush_style(BrushStyle::Solid);
    c.set_pen_colour(kBlack);
    c.set_brush_colour(kWhite);
    c.Rectangle(0, 0, W, H);

    c.set_font_colour(kBlack);
    const int line = c.text_height() + 2;
    c.TextOut(8, 6, section_title_line(m));
    c.TextOut(8, 6 + line, section_size_line(m));
    c.TextOut(8, 6 + 2 * line, section_count_line(m));

    const double s = section_scale(m, W, H);
    if (s == 0.0) {
        c.TextOut(8, 6 + 3 * line, text::tr_text("plots", "截面尺寸必须大于 0，无法绘制。"));
        return;
    }
    const SectionMapping map{W / 2.0, H / 2.0, s};
    for (const TFIB& f : m.FIB) {
        if (is_solid_concrete_type(f.TY)) {
            draw_cell(c, map, f,
                      f.TY == FT_EDGE_CONCRETE    ? colours.CLR_CONC0
                      : f.TY == FT_CORE_CONCRETE1 ? colours.CLR_CONC1
                                                  : colours.CLR_CONC2);
        }
        if (f.TY == FT_STEEL) draw_cell(c, map, f, colours.CLR_STEEL);
        c.set_brush_colour(colours.CLR_BAR);
        if (f.TY == FT_REBAR) {
            const PixelPoint centre = map.pixel(f.X, f.Y);
            const int r = round_pixel(f.DB / 2 * s);
            c.Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
        }
    }
}

}  // namespace zelqor
