#include "model/geometry_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/field_refusal.h"
#include "model/form_inputs.h"
#include "model/mesh.h"
#include "model/mesh_blocks.h"
#include "model/section_kinds.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// A length as typed (exact) and one computed from several inputs (two decimals).
std::string mm(double value) { return format_exact(value) + " mm"; }
std::string mm_computed(double value) { return format_f2(value) + " mm"; }

// One group of bars: `rows` rows (or rings) of `per_row` bars of diameter `d`.
struct BarGroup {
    Field rows_field;
    Field count_field;
    Field diameter_field;
    int rows;
    int per_row;
    double d;
};

// A bar's centre lies `as` inside the face: the bar stays in the concrete when d ≤ 2·as.
void require_bar_inside(Field diameter_field, double d, double as, int type) {
    if (d > 2 * as) {
        refuse_field_value(
            diameter_field, type, format_exact(d),
            text::fill(
                text::tr_text(
                    "model",
                    "钢筋中心距截面边缘为%1 %2，直径不能大于其两倍（%3），否则钢筋伸出截面：请加大保护层厚度或减小直径"),
                {quoted_label(Field::CoverOrWall, type), mm(as), mm_computed(2 * as)}));
    }
}

// Successive rows or rings lie kRowPitch apart: thicker bars would overlap.
void require_rows_apart(const BarGroup& g, int type) {
    if (g.rows >= 2 && g.d > kRowPitch) {
        refuse_field_value(
            g.rows_field, type, format_int(g.rows),
            text::fill(
                text::tr_text(
                    "model",
                    "多排钢筋的排距固定为 40 mm，直径 %1 的钢筋排成多排会相互重叠：只能排 1 排，或改用不大于 40 mm 的直径"),
                {mm(g.d)}));
    }
}

// Bars `spacing` apart centre to centre overlap when the spacing is less than their diameter.
void require_spacing(const BarGroup& g, double spacing, int type) {
    if (g.per_row >= 1 && spacing < g.d) {
        refuse_field_value(
            g.count_field, type, format_int(g.per_row),
            text::fill(text::tr_text(
                           "model", "钢筋中心距为 %1，小于直径 %2，钢筋相互重叠：请减少根数或直径"),
                       {mm_computed(spacing), mm(g.d)}));
    }
}

// The innermost row, `depth` from the face, must end before the centre line `half` from it.
void require_rows_before_centre(const BarGroup& g, double as, double half, int type) {
    const double inner = as + (g.rows - 1) * kRowPitch;
    if (g.rows >= 1 && inner + g.d / 2 > half) {
        refuse_field_value(
            g.rows_field, type, format_int(g.rows),
            text::fill(
                text::tr_text(
                    "model",
                    "最内一排钢筋（中心距截面边缘 %1，直径 %2）越过了截面中心（距边缘 %3）：请减少排数"),
                {mm_computed(inner), mm(g.d), mm_computed(half)}));
    }
}

void check_face_bars(const SectionVars& v, int t) {
    const double as = v.COVER_AS, bc = v.SEC_B - 2 * as, hc = v.SEC_H - 2 * as;
    const BarGroup x{Field::XBarRows, Field::XBarsPerRow, Field::XBarDiameter,
                     v.NROW_X,        v.NBAR_X,           v.DBAR_X};
    const BarGroup y{Field::YBarRows, Field::YBarsPerRow, Field::YBarDiameter,
                     v.NROW_Y,        v.NBAR_Y,           v.DBAR_Y};
    for (const BarGroup* g : {&x, &y}) {
        if (g->rows < 1 || g->per_row < 1) continue;
        require_bar_inside(g->diameter_field, g->d, as, t);
        require_rows_apart(*g, t);
    }
    if (x.rows >= 1) require_spacing(x, bc / (x.per_row + 1), t);
    if (y.rows >= 1) require_spacing(y, hc / (y.per_row + 1), t);
    if (x.per_row >= 1) require_rows_before_centre(x, as, v.SEC_H / 2, t);
    if (y.per_row >= 1) require_rows_before_centre(y, as, v.SEC_B / 2, t);
    if (v.NBAR_C >= 1) require_bar_inside(Field::CornerBarDiameter, v.DBAR_C, as, t);
}

void check_ring_bars(const SectionVars& v, int t) {
    const BarGroup g{Field::XBarRows, Field::XBarsPerRow, Field::XBarDiameter,
                     v.NROW_X,        v.NBAR_X,           v.DBAR_X};
    if (g.rows < 1 || g.per_row < 1) return;
    const double as = v.COVER_AS;
    require_bar_inside(g.diameter_field, g.d, as, t);
    require_rows_apart(g, t);
    const double Rc = v.SEC_H / 2 - as;
    require_rows_before_centre(g, as, v.SEC_H / 2, t);
    if (g.per_row >= 2) {
        const double inner = Rc - (g.rows - 1) * kRowPitch;
        require_spacing(g, 2 * inner * std::sin(3.141592653589793 / g.per_row), t);
    }
}

// An I-shape centred on a rectangle: its depth and its widest plate must fit the rectangle's
// sides along them.
void require_shape_in_rect(Field h_field, double h, Field b_field, double b, double tw,
                           double along_h, Field along_h_field, double across, Field across_field,
                           int t) {
    if (h > along_h) {
        refuse_field_value(
            h_field, t, format_exact(h),
            text::fill(text::tr_text("model", "型钢截面高度不能大于%1（%2），否则型钢伸出截面"),
                       {quoted_label(along_h_field, t), mm(along_h)}));
    }
    if (std::max(b, tw) > across) {
        refuse_field_value(
            b_field, t, format_exact(b),
            text::fill(
                text::tr_text("model", "型钢翼缘（或腹板）宽度不能大于%1（%2），否则型钢伸出截面"),
                {quoted_label(across_field, t), mm(across)}));
    }
}

// An I-shape centred on a circle: its four corners must lie inside it.
void require_shape_in_circle(Field h_field, double h, double b, double tw, double D, int t) {
    const double diagonal = std::hypot(h, std::max(b, tw));
    if (diagonal > D) {
        refuse_field_value(
            h_field, t, format_exact(h),
            text::fill(
                text::tr_text(
                    "model",
                    "型钢的四角须在圆截面以内：截面高度与翼缘宽度构成的对角线为 %1，大于%2（%3）"),
                {mm_computed(diagonal), quoted_label(Field::SectionWidth, t), mm(D)}));
    }
}

// A shape inside the bars' centre lines, clear of the cover: a rectangle's depth and widest
// plate within the core, a circle's corners within the circle through the outer bars' centres.
void require_shape_in_core_rect(Field h_field, double h, Field b_field, double b, double tw,
                                double along_h, Field along_h_field, double across,
                                Field across_field, double as, int t) {
    // `size` of the box `field` (typed as `value`) against the side `side_field`.
    const auto require_within = [&](Field field, double value, double size, Field side_field,
                                    double side) {
        if (size <= side - 2 * as) return;
        refuse_field_value(
            field, t, format_exact(value),
            text::fill(text::tr_text(
                           "model",
                           "型钢伸入了保护层：型钢须在钢筋中心线以内，不能大于%1减去两倍%2（%3）"),
                       {quoted_label(side_field, t), quoted_label(Field::CoverOrWall, t),
                        mm_computed(side - 2 * as)}));
    };
    require_within(h_field, h, h, along_h_field, along_h);
    require_within(b_field, b, std::max(b, tw), across_field, across);
}

void require_shape_in_core_circle(Field h_field, double h, double b, double tw, double D, double as,
                                  int t) {
    const double diagonal = std::hypot(h, std::max(b, tw));
    if (diagonal > D - 2 * as) {
        refuse_field_value(
            h_field, t, format_exact(h),
            text::fill(
                text::tr_text(
                    "model",
                    "型钢伸入了保护层：型钢的四角须在钢筋中心所在的圆以内，截面高度与翼缘宽度构成的对角线为 %1，大于%2减去两倍%3（%4）"),
                {mm_computed(diagonal), quoted_label(Field::SectionWidth, t),
                 quoted_label(Field::CoverOrWall, t), mm_computed(D - 2 * as)}));
    }
}

// One plate of a steel shape: an axis-parallel rectangle.
struct Plate {
    double x0, x1, y0, y1;
    bool web;
};

// The two flanges and the web of the Y-direction shape; the X-direction shape is the same
// turned by 90°.
std::array<Plate, 3> shape_plates(double h, double b, double tf, double tw, bool along_y) {
    const std::array<Plate, 3> y = {Plate{-b / 2, b / 2, h / 2 - tf, h / 2, false},
                                    Plate{-b / 2, b / 2, -h / 2, -h / 2 + tf, false},
                                    Plate{-tw / 2, tw / 2, -h / 2 + tf, h / 2 - tf, true}};
    if (along_y) return y;
    std::array<Plate, 3> x = y;
    for (Plate& p : x) p = {p.y0, p.y1, p.x0, p.x1, p.web};
    return x;
}

bool interiors_meet(const Plate& a, const Plate& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// The two shapes of a cross meet only where their webs cross: the flanges stay apart, and each
// web is no thicker than the other web's clear depth, so it ends before the other's flanges
// and the mesh leaves out exactly the crossing of the webs.
void check_cross(const SectionVars& v, int t) {
    const std::array<Plate, 3> y = shape_plates(v.HS_Y, v.BS_Y, v.TF_Y, v.TW_Y, true);
    const std::array<Plate, 3> x = shape_plates(v.HS_X, v.BS_X, v.TF_X, v.TW_X, false);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            if (!interiors_meet(y[i], x[j])) continue;
            refuse_field_value(
                Field::ShapeYFlangeWidth, t, format_exact(v.BS_Y),
                text::fill(
                    text::tr_text(
                        "model",
                        "型钢Y方向的翼缘与型钢X方向的翼缘在角部重叠：型钢Y方向翼缘的半宽 %1 大于型钢X方向翼缘内侧到中心的距离 %2，型钢X方向翼缘的半宽 %3 也大于型钢Y方向翼缘内侧到中心的距离 %4：请减小翼缘宽度，或加大截面高度"),
                    {mm_computed(v.BS_Y / 2), mm_computed(v.HS_X / 2 - v.TF_X),
                     mm_computed(v.BS_X / 2), mm_computed(v.HS_Y / 2 - v.TF_Y)}));
        }
    }
    const auto require_web_within = [&](Field h_field, double h, double tf, Field other_tw_field,
                                        double other_tw) {
        if (other_tw > h - 2 * tf) {
            refuse_field_value(
                h_field, t, format_exact(h),
                text::fill(
                    text::tr_text("model",
                                  "腹板净高 %1 小于%2（%3），另一型钢的腹板会穿过本型钢的翼缘"),
                    {mm_computed(h - 2 * tf), quoted_label(other_tw_field, t), mm(other_tw)}));
        }
    };
    require_web_within(Field::ShapeYDepth, v.HS_Y, v.TF_Y, Field::ShapeXWebThickness, v.TW_X);
    require_web_within(Field::ShapeXDepth, v.HS_X, v.TF_X, Field::ShapeYWebThickness, v.TW_Y);
}

// No bar may overlap a plate of a shape: the bars as the mesh places them, each a circle of
// its diameter, touching allowed.
void check_shape_clear_of_bars(const SectionKind& k, const SectionVars& v, int t) {
    FiberWriter w(0);
    if (k.face_bars()) write_rect_bars(w, v);
    if (k.ring_bars()) write_ring_bars(w, v);
    const OneBased<TFIB> bars = w.finish();
    struct Shape {
        bool present, along_y;
        Field h_field, b_field;
        double h, b;
        std::array<Plate, 3> plates;
    };
    const Shape shapes[] = {
        {k.shape_y, true, Field::ShapeYDepth, Field::ShapeYFlangeWidth, v.HS_Y, v.BS_Y,
         shape_plates(v.HS_Y, v.BS_Y, v.TF_Y, v.TW_Y, true)},
        {k.shape_x, false, Field::ShapeXDepth, Field::ShapeXFlangeWidth, v.HS_X, v.BS_X,
         shape_plates(v.HS_X, v.BS_X, v.TF_X, v.TW_X, false)},
    };
    for (const Shape& s : shapes) {
        if (!s.present) continue;
        for (const Plate& p : s.plates) {
            for (const TFIB& bar : bars) {
                const double dx = std::max({p.x0 - bar.X, 0.0, bar.X - p.x1});
                const double dy = std::max({p.y0 - bar.Y, 0.0, bar.Y - p.y1});
                if (std::hypot(dx, dy) >= bar.DB / 2) continue;
                const std::string pattern =
                    p.web
                        ? text::tr_text(
                              "model",
                              "型钢的腹板与一根钢筋重叠（钢筋中心 (%1, %2) mm，直径 %3）：请减小型钢尺寸，或调整钢筋")
                        : text::tr_text(
                              "model",
                              "型钢的翼缘与一根钢筋重叠（钢筋中心 (%1, %2) mm，直径 %3）：请减小型钢尺寸，或调整钢筋");
                // A bar beside a flange's end is cleared by a narrower flange, one beyond the
                // shape's depth by a shallower shape.
                const double across = s.along_y ? bar.X : bar.Y;
                const bool beside = !p.web && std::fabs(across) > s.b / 2;
                refuse_field_value(
                    beside ? s.b_field : s.h_field, t, format_exact(beside ? s.b : s.h),
                    text::fill(pattern, {format_f2(bar.X), format_f2(bar.Y), mm(bar.DB)}));
            }
        }
    }
}

void check_tube(const SectionVars& v, int t) {
    const double D = v.HS_Y, wall = v.TF_Y;
    if (!(D - 2 * wall > 0)) {
        refuse_field_value(
            Field::ShapeYFlangeThickness, t, format_exact(wall),
            text::fill(text::tr_text("model", "钢管壁厚应小于外径%1（%2）的一半，钢管内才有混凝土"),
                       {quoted_label(Field::ShapeYDepth, t), mm(D)}));
    }
    const double core = std::min(v.SEC_B, v.SEC_H) - 2 * v.COVER_AS;
    if (D > core) {
        refuse_field_value(
            Field::ShapeYDepth, t, format_exact(D),
            text::fill(
                text::tr_text("model", "钢管须在钢筋中心线以内：外径不能大于核心区的较小边长 %1"),
                {mm_computed(core)}));
    }
}

}  // namespace

void check_geometry(const SectionVars& v) {
    const int t = v.SEC_TYPE;
    const SectionKind& k = section_kind(t);
    if (k.face_bars()) check_face_bars(v, t);
    if (k.ring_bars()) check_ring_bars(v, t);
    const double as = v.COVER_AS;
    if (k.circular) {
        if (k.shape_y)
            require_shape_in_circle(Field::ShapeYDepth, v.HS_Y, v.BS_Y, v.TW_Y, v.SEC_H, t);
        if (k.shape_x)
            require_shape_in_circle(Field::ShapeXDepth, v.HS_X, v.BS_X, v.TW_X, v.SEC_H, t);
        if (k.shape_y && k.bars)
            require_shape_in_core_circle(Field::ShapeYDepth, v.HS_Y, v.BS_Y, v.TW_Y, v.SEC_H, as,
                                         t);
        if (k.shape_x && k.bars)
            require_shape_in_core_circle(Field::ShapeXDepth, v.HS_X, v.BS_X, v.TW_X, v.SEC_H, as,
                                         t);
    } else {
        if (k.shape_y) {
            require_shape_in_rect(Field::ShapeYDepth, v.HS_Y, Field::ShapeYFlangeWidth, v.BS_Y,
                                  v.TW_Y, v.SEC_H, Field::SectionDepth, v.SEC_B,
                                  Field::SectionWidth, t);
        }
        if (k.shape_x) {
            require_shape_in_rect(Field::ShapeXDepth, v.HS_X, Field::ShapeXFlangeWidth, v.BS_X,
                                  v.TW_X, v.SEC_B, Field::SectionWidth, v.SEC_H,
                                  Field::SectionDepth, t);
        }
        if (k.shape_y && k.bars) {
            require_shape_in_core_rect(Field::ShapeYDepth, v.HS_Y, Field::ShapeYFlangeWidth, v.BS_Y,
                                       v.TW_Y, v.SEC_H, Field::SectionDepth, v.SEC_B,
                                       Field::SectionWidth, as, t);
        }
        if (k.shape_x && k.bars) {
            require_shape_in_core_rect(Field::ShapeXDepth, v.HS_X, Field::ShapeXFlangeWidth, v.BS_X,
                                       v.TW_X, v.SEC_B, Field::SectionWidth, v.SEC_H,
                                       Field::SectionDepth, as, t);
        }
    }
    if (k.shape_y && k.shape_x) check_cross(v, t);
    // The bars are enumerated as the mesh places them; a mesh past its limit is refused next,
    // by its count, before so many bars are.
    if ((k.shape_y || k.shape_x) && k.bars && fiber_count(v) <= kMaxFibers)
        check_shape_clear_of_bars(k, v, t);
    if (k.tube) check_tube(v, t);
}

}  // namespace zelqor
