#include "model/mesh.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/form_inputs.h"
#include "model/geometry_check.h"
#include "model/mesh_blocks.h"
#include "text/format.h"
#include "text/input_error.h"

namespace zelqor {

namespace {

bool is_circular(int t) { return t == 2 || t == 5 || t == 7; }
bool has_face_bars(int t) { return t == 1 || t == 3 || t == 4 || t == 8; }
bool has_ring_or_face_bars(int t) { return has_face_bars(t) || t == 2 || t == 7; }
bool has_steel_mesh_counts(int t) { return t == 3 || t == 4 || t == 7 || t == 8; }

// Bars on rings of diameter Dc, Dc - 80, ... at the angles 360/n, 2·360/n, ... 360 degrees.
void write_ring_bars(FiberWriter& w, const SectionVars& v, double Dc) {
    for (int i = 1; i <= v.NBAR_X; ++i) {
        const double t = (i * (360.0 / v.NBAR_X)) * kDegToRad;
        for (int j = 1; j <= v.NROW_X; ++j) {
            const double d = Dc - (j - 1) * kRowPitch * 2;
            w.bar((d / 2) * std::cos(t), (d / 2) * std::sin(t), bar_area(v.DBAR_X), v.DBAR_X);
        }
    }
}

std::string label(const char* control, int type) { return "“" + field_label(control, type) + "”"; }

[[noreturn]] void refuse(const char* control, int type, const std::string& value,
                         const std::string& allowed) {
    throw InputError(label(control, type) + "为 " + value + "，超出允许范围：" + allowed + "。");
}

// A count lies between its least value and kMaxFibers: no mesh needs more of anything, and the
// bound keeps every loop and every product of two counts far from integer overflow. `why`
// says, for a least value above 0, what fewer would lose.
void require_count(int value, int least, const char* control, int type,
                   const std::string& why = "") {
    if (value < least || value > kMaxFibers) {
        refuse(control, type, format_int(value),
               "应为 " + format_int(least) + " 到 " + format_int(kMaxFibers) + " 之间的整数" + why);
    }
}

void require_not_negative(double value, const char* control, int type) {
    if (!(value >= 0)) refuse(control, type, format_exact(value), "不能为负数");
}

void require_positive(double value, const char* control, int type) {
    if (!(value > 0)) refuse(control, type, format_exact(value), "应大于 0");
}

// A cover or wall of thickness t on both sides of a width leaves width − 2t, which must be > 0.
void require_core(double width, double t, const char* width_control, const char* t_control,
                  int type) {
    const double core = width - 2 * t;
    if (!(core > 0)) {
        throw InputError(label(t_control, type) + "为 " + format_exact(t) + "，超出允许范围：" +
                         label(width_control, type) + "减去两倍" + label(t_control, type) +
                         "后须大于 0（当前为 " + format_exact(core) + "），否则截面没有核心区。");
    }
}

// An I-shape of depth h, flange width b, flange thickness tf and web thickness tw: no negative
// size (it would give negative areas), and h at least 2·tf so the web's clear depth is not
// negative (h = 2·tf gives a web of zero area).
void require_shape(const char* h_control, double h, const char* b_control, double b,
                   const char* tf_control, double tf, const char* tw_control, double tw, int type) {
    require_not_negative(h, h_control, type);
    require_not_negative(b, b_control, type);
    require_not_negative(tf, tf_control, type);
    require_not_negative(tw, tw_control, type);
    if (h < 2 * tf) {
        throw InputError(label(tf_control, type) + "为 " + format_exact(tf) + "，超出允许范围：" +
                         "两倍翼缘厚度不能大于" + label(h_control, type) + "（当前为 " +
                         format_exact(h) + "），否则腹板高度为负。");
    }
}

// The two controls whose counts multiply into the largest block of the mesh, for the message
// that refuses a mesh above kMaxFibers.
std::pair<const char*, const char*> largest_block(const SectionVars& v) {
    struct Block {
        long double fibers;
        const char* first;
        const char* second;
    };
    const int t = v.SEC_TYPE;
    std::vector<Block> blocks = {{(long double)v.NDIV_X * v.NDIV_Y, "Edit12", "Edit13"}};
    if (has_ring_or_face_bars(t))
        blocks.push_back({(long double)v.NROW_X * v.NBAR_X, "Edit5", "Edit6"});
    if (has_face_bars(t)) blocks.push_back({(long double)v.NROW_Y * v.NBAR_Y, "Edit4", "Edit8"});
    if (has_steel_mesh_counts(t)) {
        const long double fl = v.NDIV_FL, web = v.NDIV_WEB;
        blocks.push_back({t == 8 ? fl * web : fl + web, "Edit50", "Edit51"});
    }
    const Block* largest = &blocks[0];
    for (const Block& b : blocks) {
        if (b.fibers > largest->fibers) largest = &b;
    }
    return {largest->first, largest->second};
}

}  // namespace

std::vector<TFIB> FORM_FIBER_RECT(const SectionVars& v) {
    FiberWriter w(fiber_count(v));
    write_rect_rc(w, v);
    return w.finish();
}

std::vector<TFIB> FORM_FIBER_CIRCLE(const SectionVars& v) {
    const double D = v.SEC_H, Dc = D - 2 * v.COVER_AS;
    FiberWriter w(fiber_count(v));
    write_disc(w, Dc / 2, v.NDIV_X, v.NDIV_Y, FT_CORE_CONCRETE1);
    write_ring(w, Dc / 2, D / 2, v.NDIV_X, FT_EDGE_CONCRETE);
    write_ring_bars(w, v, Dc);
    return w.finish();
}

std::vector<TFIB> FORM_FIBER_SRC_RECT(const SectionVars& v) {
    FiberWriter w(fiber_count(v));
    write_rect_rc(w, v);
    write_flanges_y(w, v);
    write_flanges_x(w, v);
    write_web_y(w, v);
    write_web_x(w, v);
    return w.finish();
}

std::vector<TFIB> FORM_FIBER_SRC_BEAM(const SectionVars& v) {
    FiberWriter w(fiber_count(v));
    write_rect_rc(w, v);
    write_flanges_y(w, v);
    write_web_y(w, v);
    return w.finish();
}

std::vector<TFIB> FORM_FIBER_CFT(const SectionVars& v) {
    const double D = v.SEC_H, Dc = D - 2 * v.TW_Y;
    FiberWriter w(fiber_count(v));
    write_disc(w, Dc / 2, v.NDIV_X, v.NDIV_Y, FT_CORE_CONCRETE1);
    write_ring(w, Dc / 2, D / 2, v.NDIV_X, FT_STEEL);
    return w.finish();
}

std::vector<TFIB> FORM_FIBER_RFT(const SectionVars& v) {
    FiberWriter w(fiber_count(v));
    write_rect_concrete(w, v, v.TW_Y, v.TW_X, FT_STEEL);
    return w.finish();
}

std::vector<TFIB> FORM_FIBER_SRC_CIRCLE(const SectionVars& v) {
    const double D = v.SEC_H, Dc = D - 2 * v.COVER_AS;
    FiberWriter w(fiber_count(v));
    write_disc(w, Dc / 2, v.NDIV_X, v.NDIV_Y, FT_CORE_CONCRETE1);
    write_ring(w, Dc / 2, D / 2, v.NDIV_X, FT_EDGE_CONCRETE);
    write_ring_bars(w, v, Dc);
    write_flanges_y(w, v);
    write_flanges_x(w, v);
    write_web_y(w, v);
    write_web_x(w, v);
    return w.finish();
}

std::vector<TFIB> FORM_FIBER_SIC_RECT(const SectionVars& v) {
    const double D = v.HS_Y, Din = D - 2 * v.TF_Y;
    FiberWriter w(fiber_count(v));
    write_rect_rc(w, v);
    write_disc(w, Din / 2, v.NDIV_FL, v.NDIV_WEB, FT_CORE_CONCRETE2);
    write_disc(w, Din / 2, v.NDIV_FL, v.NDIV_WEB, FT_CORE_CONCRETE1_DEDUCT);
    write_ring(w, Din / 2, D / 2, v.NDIV_FL, FT_STEEL);
    return w.finish();
}

namespace {

// The fiber count formulas, evaluated in T: long long for the count itself, long double to
// compare any input, however large its counts, with the cap without overflow.
template <class T>
T count_in(const SectionVars& v) {
    const T n = v.NDIV_X, m = v.NDIV_Y, fl = v.NDIV_FL, web = v.NDIV_WEB;
    const T rect = (n - 2) * (m - 2) + 2 * n + 2 * m + 2 * T(v.NROW_X) * v.NBAR_X +
                   2 * T(v.NROW_Y) * v.NBAR_Y + 4;
    const T ring_bars = T(v.NROW_X) * v.NBAR_X;
    switch (v.SEC_TYPE) {
        case 1: return rect;
        case 2: return n * m + n + ring_bars;
        case 3: return rect + 4 * fl + 2 * web;
        case 4: return rect + 2 * fl + web;
        case 5: return n * m + n;
        case 6: return (n - 2) * (m - 2) + 2 * n + 2 * m;
        case 7: return n * m + n + ring_bars + 4 * fl + 2 * web;
        case 8: return rect + 2 * fl * web + fl;
        default: return 0;
    }
}

}  // namespace

long long fiber_count(const SectionVars& v) { return count_in<long long>(v); }

void check_mesh_limits(const SectionVars& v) {
    const int t = v.SEC_TYPE;
    if (t < 1 || t > 8) {
        throw InputError("“截面类型”为 " + format_int(t) + "，超出允许范围：应为 1 到 8。");
    }
    require_positive(v.SEC_B, "Edit1", t);
    if (!is_circular(t)) require_positive(v.SEC_H, "Edit2", t);

    // Fewer cells would lose material or its lever arm: a rectangle needs three core cells
    // inside its two cover cells in each direction, a circle three sectors and one ring.
    if (is_circular(t)) {
        require_count(v.NDIV_X, 3, "Edit12", t, "（少于 3 个扇区时圆截面的抗弯无法表示）");
        require_count(v.NDIV_Y, 1, "Edit13", t, "（至少 1 环，否则核心区没有混凝土）");
    } else {
        const std::string why = "（两侧各 1 格为保护层或钢板，核心区至少还要 3 格）";
        require_count(v.NDIV_X, 5, "Edit12", t, why);
        require_count(v.NDIV_Y, 5, "Edit13", t, why);
    }

    if (has_ring_or_face_bars(t)) {
        require_not_negative(v.COVER_AS, "Edit3", t);
        require_count(v.NROW_X, 0, "Edit5", t);
        require_count(v.NBAR_X, 0, "Edit6", t);
        require_not_negative(v.DBAR_X, "Edit7", t);
    }
    if (has_face_bars(t)) {
        require_count(v.NROW_Y, 0, "Edit4", t);
        require_count(v.NBAR_Y, 0, "Edit8", t);
        require_not_negative(v.DBAR_Y, "Edit9", t);
        require_count(v.NBAR_C, 0, "Edit10", t);
        require_not_negative(v.DBAR_C, "Edit11", t);
        require_core(v.SEC_B, v.COVER_AS, "Edit1", "Edit3", t);
        require_core(v.SEC_H, v.COVER_AS, "Edit2", "Edit3", t);
    }
    if (t == 2 || t == 7) require_core(v.SEC_H, v.COVER_AS, "Edit1", "Edit3", t);
    if (t == 5) {
        require_not_negative(v.TW_Y, "Edit3", t);
        require_core(v.SEC_H, v.TW_Y, "Edit1", "Edit3", t);
    }
    if (t == 6) {
        require_not_negative(v.TW_Y, "Edit3", t);
        require_not_negative(v.TW_X, "Edit41", t);
        require_core(v.SEC_B, v.TW_Y, "Edit1", "Edit3", t);
        require_core(v.SEC_H, v.TW_X, "Edit2", "Edit41", t);
    }
    if (t == 8) {
        require_count(v.NDIV_FL, 3, "Edit50", t, "（少于 3 个扇区时钢管的抗弯无法表示）");
        require_count(v.NDIV_WEB, 1, "Edit51", t, "（至少 1 环，否则钢管内没有混凝土）");
    } else if (has_steel_mesh_counts(t)) {
        const std::string why = "（少于 2 格时翼缘或腹板绕自身中心的抗弯无法表示）";
        require_count(v.NDIV_FL, 2, "Edit50", t, why);
        require_count(v.NDIV_WEB, 2, "Edit51", t, why);
    }
    if (t == 3 || t == 4 || t == 7) {
        require_shape("Edit42", v.HS_Y, "Edit43", v.BS_Y, "Edit44", v.TF_Y, "Edit45", v.TW_Y, t);
    }
    if (t == 3 || t == 7) {
        require_shape("Edit46", v.HS_X, "Edit47", v.BS_X, "Edit48", v.TF_X, "Edit49", v.TW_X, t);
    }
    if (t == 8) {
        require_not_negative(v.HS_Y, "Edit42", t);
        require_not_negative(v.TF_Y, "Edit44", t);
    }
    check_geometry(v);

    const long double count = count_in<long double>(v);
    if (count > kMaxFibers) {
        const auto [first, second] = largest_block(v);
        throw InputError("网格过密：按当前输入将生成 " + format_fixed(double(count), 0) +
                         " 根纤维，超过上限 " + format_int(kMaxFibers) + " 根。请减少" +
                         label(first, t) + "或" + label(second, t) + "。");
    }
}

std::vector<TFIB> mesh_fibers(const SectionVars& v) {
    check_mesh_limits(v);
    return generate_fibers(v);
}

std::vector<TFIB> generate_fibers(const SectionVars& v) {
    switch (v.SEC_TYPE) {
        case 1: return FORM_FIBER_RECT(v);
        case 2: return FORM_FIBER_CIRCLE(v);
        case 3: return FORM_FIBER_SRC_RECT(v);
        case 4: return FORM_FIBER_SRC_BEAM(v);
        case 5: return FORM_FIBER_CFT(v);
        case 6: return FORM_FIBER_RFT(v);
        case 7: return FORM_FIBER_SRC_CIRCLE(v);
        default: return FORM_FIBER_SIC_RECT(v);
    }
}

void FORM_FIBER(SectionModel& m) {
    std::vector<TFIB> fib = mesh_fibers(m);
    m.NFIB = static_cast<int>(fib.size()) - 1;
    m.FIB = std::move(fib);
}

}  // namespace zelqor
