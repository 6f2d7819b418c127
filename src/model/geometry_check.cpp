#include "model/geometry_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/form_inputs.h"
#include "model/mesh_blocks.h"
#include "model/section_kinds.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

std::string label(const char* control, int type) {
    return text::fill(text::tr_text("model", "“%1”"), {field_label(control, type)});
}
// A length as typed (exact) and one computed from several inputs (two decimals).
std::string mm(double value) { return format_exact(value) + " mm"; }
std::string mm_computed(double value) { return format_f2(value) + " mm"; }

[[noreturn]] void refuse(const char* control, int type, const std::string& value,
                         const std::string& why) {
    throw InputError(text::fill(text::tr_text("model", "%1为 %2，超出允许范围：%3。"),
                                {label(control, type), value, why}));
}

// One group of bars: `rows` rows (or rings) of `per_row` bars of diameter `d`.
struct BarGroup {
    const char* rows_control;
    const char* count_control;
    const char* diameter_control;
    int rows;
    int per_row;
    double d;
};

// A bar's centre lies `as` inside the face: the bar stays in the concrete when d ≤ 2·as.
void require_bar_inside(const char* diameter_control, double d, double as, int type) {
    if (d > 2 * as) {
        refuse(
            diameter_control, type, format_exact(d),
            text::fill(
                text::tr_text(
                    "model",
                    "钢筋中心距截面边缘为%1 %2，直径不能大于其两倍（%3），否则钢筋伸出截面：请加大保护层厚度或减小直径"),
                {label("Edit3", type), mm(as), mm_computed(2 * as)}));
    }
}

// Successive rows or rings lie kRowPitch apart: thicker bars would overlap.
void require_rows_apart(const BarGroup& g, int type) {
    if (g.rows >= 2 && g.d > kRowPitch) {
        refuse(
            g.rows_control, type, format_int(g.rows),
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
        refuse(
            g.count_control, type, format_int(g.per_row),
            text::fill(text::tr_text(
                           "model", "钢筋中心距为 %1，小于直径 %2，钢筋相互重叠：请减少根数或直径"),
                       {mm_computed(spacing), mm(g.d)}));
    }
}

// The innermost row, `depth` from the face, must end before the centre line `half` from it.
void require_rows_before_centre(const BarGroup& g, double as, double half, int type) {
    const double inner = as + (g.rows - 1) * kRowPitch;
    if (g.rows >= 1 && inner + g.d / 2 > half) {
        refuse(
            g.rows_control, type, format_int(g.rows),
            text::fill(
                text::tr_text(
                    "model",
                    "最内一排钢筋（中心距截面边缘 %1，直径 %2）越过了截面中心（距边缘 %3）：请减少排数"),
                {mm_computed(inner), mm(g.d), mm_computed(half)}));
    }
}

void check_face_bars(const SectionVars& v, int t) {
    const double as = v.COVER_AS, bc = v.SEC_B - 2 * as, hc = v.SEC_H - 2 * as;
    const BarGroup x{"Edit5", "Edit6", "Edit7", v.NROW_X, v.NBAR_X, v.DBAR_X};
    const BarGroup y{"Edit4", "Edit8", "Edit9", v.NROW_Y, v.NBAR_Y, v.DBAR_Y};
    for (const BarGroup* g : {&x, &y}) {
        if (g->rows < 1 || g->per_row < 1) continue;
        require_bar_inside(g->diameter_control, g->d, as, t);
        require_rows_apart(*g, t);
    }
    if (x.rows >= 1) require_spacing(x, bc / (x.per_row + 1), t);
    if (y.rows >= 1) require_spacing(y, hc / (y.per_row + 1), t);
    if (x.per_row >= 1) require_rows_before_centre(x, as, v.SEC_H / 2, t);
    if (y.per_row >= 1) require_rows_before_centre(y, as, v.SEC_B / 2, t);
    if (v.NBAR_C >= 1) require_bar_inside("Edit11", v.DBAR_C, as, t);
}

void check_ring_bars(const SectionVars& v, int t) {
    const BarGroup g{"Edit5", "Edit6", "Edit7", v.NROW_X, v.NBAR_X, v.DBAR_X};
    if (g.rows < 1 || g.per_row < 1) return;
    const double as = v.COVER_AS;
    require_bar_inside(g.diameter_control, g.d, as, t);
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
void require_shape_in_rect(const char* h_control, double h, const char* b_control, double b,
                           double tw, double along_h, const char* along_h_control, double across,
                           const char* across_control, int t) {
    if (h > along_h) {
        refuse(h_control, t, format_exact(h),
               text::fill(text::tr_text("model", "型钢截面高度不能大于%1（%2），否则型钢伸出截面"),
                          {label(along_h_control, t), mm(along_h)}));
    }
    if (std::max(b, tw) > across) {
        refuse(b_control, t, format_exact(b),
               text::fill(text::tr_text("model",
                                        "型钢翼缘（或腹板）宽度不能大于%1（%2），否则型钢伸出截面"),
                          {label(across_control, t), mm(across)}));
    }
}

// An I-shape centred on a circle: its four corners must lie inside it.
void require_shape_in_circle(const char* h_control, double h, double b, double tw, double D,
                             int t) {
    const double diagonal = std::hypot(h, std::max(b, tw));
    if (diagonal > D) {
        refuse(
            h_control, t, format_exact(h),
            text::fill(
                text::tr_text(
                    "model",
                    "型钢的四角须在圆截面以内：截面高度与翼缘宽度构成的对角线为 %1，大于%2（%3）"),
                {mm_computed(diagonal), label("Edit1", t), mm(D)}));
    }
}

void check_tube(const SectionVars& v, int t) {
    const double D = v.HS_Y, wall = v.TF_Y;
    if (!(D - 2 * wall > 0)) {
        refuse(
            "Edit44", t, format_exact(wall),
            text::fill(text::tr_text("model", "钢管壁厚应小于外径%1（%2）的一半，钢管内才有混凝土"),
                       {label("Edit42", t), mm(D)}));
    }
    const double core = std::min(v.SEC_B, v.SEC_H) - 2 * v.COVER_AS;
    if (D > core) {
        refuse("Edit42", t, format_exact(D),
               text::fill(text::tr_text("model",
                                        "钢管须在钢筋中心线以内：外径不能大于核心区的较小边长 %1"),
                          {mm_computed(core)}));
    }
}

}  // namespace

void check_geometry(const SectionVars& v) {
    const int t = v.SEC_TYPE;
    const SectionKind& k = section_kind(t);
    if (k.face_bars()) check_face_bars(v, t);
    if (k.ring_bars()) check_ring_bars(v, t);
    if (k.circular) {
        if (k.shape_y) require_shape_in_circle("Edit42", v.HS_Y, v.BS_Y, v.TW_Y, v.SEC_H, t);
        if (k.shape_x) require_shape_in_circle("Edit46", v.HS_X, v.BS_X, v.TW_X, v.SEC_H, t);
    } else {
        if (k.shape_y) {
            require_shape_in_rect("Edit42", v.HS_Y, "Edit43", v.BS_Y, v.TW_Y, v.SEC_H, "Edit2",
                                  v.SEC_B, "Edit1", t);
        }
        if (k.shape_x) {
            require_shape_in_rect("Edit46", v.HS_X, "Edit47", v.BS_X, v.TW_X, v.SEC_B, "Edit1",
                                  v.SEC_H, "Edit2", t);
        }
    }
    if (k.tube) check_tube(v, t);
}

}  // namespace zelqor
