#include "model/mesh.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/field_refusal.h"
#include "model/form_inputs.h"
#include "model/geometry_check.h"
#include "model/mesh_blocks.h"
#include "model/net_concrete.h"
#include "model/section_kinds.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// A count lies between its least value and kMaxFibers: no mesh needs more of anything, and the
// bound keeps every loop and every product of two counts far from integer overflow. `why`
// says, for a least value above 0, what fewer would lose.
void require_count(int value, int least, Field field, int type, const std::string& why = "") {
    if (value < least || value > kMaxFibers) {
        refuse_field_value(field, type, format_int(value),
                           why.empty()
                               ? text::fill(text::tr_text("model", "应为 %1 到 %2 之间的整数"),
                                            {format_int(least), format_int(kMaxFibers)})
                               : text::fill(text::tr_text("model", "应为 %1 到 %2 之间的整数%3"),
                                            {format_int(least), format_int(kMaxFibers), why}));
    }
}

void require_not_negative(double value, Field field, int type) {
    if (!(value >= 0))
        refuse_field_value(field, type, format_exact(value), text::tr_text("model", "不能为负数"));
}

void require_positive(double value, Field field, int type) {
    if (!(value > 0))
        refuse_field_value(field, type, format_exact(value), text::tr_text("model", "应大于 0"));
}

// A cover or wall of thickness t on both sides of a width leaves width − 2t, which must be > 0.
void require_core(double width, double t, Field width_field, Field t_field, int type) {
    const double core = width - 2 * t;
    if (!(core > 0)) {
        throw InputError(text::fill(
            text::tr_text(
                "model",
                "%1为 %2，超出允许范围：%3减去两倍%1后须大于 0（当前为 %4），否则截面没有核心区。"),
            {quoted_label(t_field, type), format_exact(t), quoted_label(width_field, type),
             format_exact(core)}));
    }
}

// An I-shape of depth h, flange width b, flange thickness tf and web thickness tw: no negative
// size (it would give negative areas), and h at least 2·tf so the web's clear depth is not
// negative (h = 2·tf gives a web of zero area).
void require_shape(Field h_field, double h, Field b_field, double b, Field tf_field, double tf,
                   Field tw_field, double tw, int type) {
    require_not_negative(h, h_field, type);
    require_not_negative(b, b_field, type);
    require_not_negative(tf, tf_field, type);
    require_not_negative(tw, tw_field, type);
    if (h < 2 * tf) {
        throw InputError(text::fill(
            text::tr_text(
                "model",
                "%1为 %2，超出允许范围：两倍翼缘厚度不能大于%3（当前为 %4），否则腹板高度为负。"),
            {quoted_label(tf_field, type), format_exact(tf), quoted_label(h_field, type),
             format_exact(h)}));
    }
}

// The two fields whose counts multiply into the largest block of the mesh, for the message
// that refuses a mesh above kMaxFibers.
std::pair<Field, Field> largest_block(const SectionVars& v, const SectionKind& k) {
    struct Block {
        long double fibers;
        Field first;
        Field second;
    };
    std::vector<Block> blocks = {
        {(long double)v.NDIV_X * v.NDIV_Y, Field::MeshDivisionsX, Field::MeshDivisionsY}};
    if (k.bars)
        blocks.push_back({(long double)v.NROW_X * v.NBAR_X, Field::XBarRows, Field::XBarsPerRow});
    if (k.face_bars())
        blocks.push_back({(long double)v.NROW_Y * v.NBAR_Y, Field::YBarRows, Field::YBarsPerRow});
    if (k.steel_group()) {
        const long double fl = v.NDIV_FL, web = v.NDIV_WEB;
        blocks.push_back(
            {k.tube ? fl * web : fl + web, Field::FlangeDivisions, Field::WebDivisions});
    }
    const Block* largest = &blocks[0];
    for (const Block& b : blocks) {
        if (b.fibers > largest->fibers) largest = &b;
    }
    return {largest->first, largest->second};
}

}  // namespace

OneBased<TFIB> FORM_FIBER_RECT(const SectionVars& v) {
    FiberWriter w(fiber_count(v));
    write_rect_rc(w, v);
    return w.finish();
}

OneBased<TFIB> FORM_FIBER_CIRCLE(const SectionVars& v) {
    const double D = v.SEC_H, Dc = D - 2 * v.COVER_AS;
    FiberWriter w(fiber_count(v));
    write_disc(w, Dc / 2, v.NDIV_X, v.NDIV_Y, FT_CORE_CONCRETE1);
    write_ring(w, Dc / 2, D / 2, v.NDIV_X, FT_EDGE_CONCRETE);
    write_ring_bars(w, v);
    return w.finish();
}

OneBased<TFIB> FORM_FIBER_SRC_RECT(const SectionVars& v) {
    FiberWriter w(fiber_count(v));
    write_rect_rc(w, v);
    write_flanges_y(w, v);
    write_flanges_x(w, v);
    write_web_y(w, v);
    write_web_x_beside_web_y(w, v);
    return w.finish();
}

OneBased<TFIB> FORM_FIBER_SRC_BEAM(const SectionVars& v) {
    FiberWriter w(fiber_count(v));
    write_rect_rc(w, v);
    write_flanges_y(w, v);
    write_web_y(w, v);
    return w.finish();
}

OneBased<TFIB> FORM_FIBER_CFT(const SectionVars& v) {
    const double D = v.SEC_H, Dc = D - 2 * v.TW_Y;
    FiberWriter w(fiber_count(v));
    write_disc(w, Dc / 2, v.NDIV_X, v.NDIV_Y, FT_CORE_CONCRETE1);
    write_ring(w, Dc / 2, D / 2, v.NDIV_X, FT_STEEL);
    return w.finish();
}

OneBased<TFIB> FORM_FIBER_RFT(const SectionVars& v) {
    FiberWriter w(fiber_count(v));
    write_rect_concrete(w, v, v.TW_Y, v.TW_X, FT_STEEL);
    return w.finish();
}

OneBased<TFIB> FORM_FIBER_SRC_CIRCLE(const SectionVars& v) {
    const double D = v.SEC_H, Dc = D - 2 * v.COVER_AS;
    FiberWriter w(fiber_count(v));
    write_disc(w, Dc / 2, v.NDIV_X, v.NDIV_Y, FT_CORE_CONCRETE1);
    write_ring(w, Dc / 2, D / 2, v.NDIV_X, FT_EDGE_CONCRETE);
    write_ring_bars(w, v);
    write_flanges_y(w, v);
    write_flanges_x(w, v);
    write_web_y(w, v);
    write_web_x_beside_web_y(w, v);
    return w.finish();
}

OneBased<TFIB> FORM_FIBER_SIC_RECT(const SectionVars& v) {
    const double D = v.HS_Y, Din = D - 2 * v.TF_Y;
    FiberWriter w(fiber_count(v));
    write_rect_rc(w, v);
    write_disc(w, Din / 2, v.NDIV_FL, v.NDIV_WEB, FT_CORE_CONCRETE2);
    write_disc(w, Din / 2, v.NDIV_FL, v.NDIV_WEB, FT_CORE_CONCRETE1_DEDUCT);
    write_ring(w, Din / 2, D / 2, v.NDIV_FL, FT_STEEL);
    return w.finish();
}

// The count formulas. Every product is of two ints, exact in long double's 64-bit mantissa.
namespace {

using Count = long double;

// Core grid, four strips of n or m cells (the grid's edge cells), no bars.
Count rect_concrete_count(const SectionVars& v) {
    const Count n = v.NDIV_X, m = v.NDIV_Y;
    return (n - 2) * (m - 2) + 2 * n + 2 * m;
}

// The rectangle's concrete, its X- and Y-face bars and four corner bars.
Count rect_rc_count(const SectionVars& v) {
    return rect_concrete_count(v) + 2 * Count(v.NROW_X) * v.NBAR_X +
           2 * Count(v.NROW_Y) * v.NBAR_Y + 4;
}

// A disc of n sectors and m rings and its outer ring of n sectors.
Count disc_and_ring_count(const SectionVars& v) {
    const Count n = v.NDIV_X, m = v.NDIV_Y;
    return n * m + n;
}

Count ring_bar_count(const SectionVars& v) { return Count(v.NROW_X) * v.NBAR_X; }

// Two flanges and a web per shape, each cut into NDIV_FL or NDIV_WEB cells.
Count shape_count(const SectionVars& v) { return 2 * Count(v.NDIV_FL) + v.NDIV_WEB; }

// Both shapes of a cross: the X-direction web in two pieces beside the Y-direction web.
Count cross_count(const SectionVars& v) {
    return shape_count(v) + 2 * Count(v.NDIV_FL) + 2 * Count(crossing_web_cells(v.NDIV_WEB));
}

}  // namespace

Count fiber_count_rect(const SectionVars& v) { return rect_rc_count(v); }
Count fiber_count_circle(const SectionVars& v) {
    return disc_and_ring_count(v) + ring_bar_count(v);
}
Count fiber_count_src_rect(const SectionVars& v) { return rect_rc_count(v) + cross_count(v); }
Count fiber_count_src_beam(const SectionVars& v) { return rect_rc_count(v) + shape_count(v); }
Count fiber_count_cft(const SectionVars& v) { return disc_and_ring_count(v); }
Count fiber_count_rft(const SectionVars& v) { return rect_concrete_count(v); }
Count fiber_count_src_circle(const SectionVars& v) {
    return disc_and_ring_count(v) + ring_bar_count(v) + cross_count(v);
}
// Two discs of NDIV_FL sectors and NDIV_WEB rings (concrete and its deduction) and the tube.
Count fiber_count_sic_rect(const SectionVars& v) {
    return rect_rc_count(v) + 2 * Count(v.NDIV_FL) * v.NDIV_WEB + v.NDIV_FL;
}

long long fiber_count(const SectionVars& v) {
    const SectionKind* kind = find_section_kind(v.SEC_TYPE);
    return kind == nullptr ? 0 : static_cast<long long>(kind->fiber_count(v));
}

void check_mesh_limits(const SectionVars& v) {
    const int t = v.SEC_TYPE;
    const SectionKind& k = section_kind(t);
    require_positive(v.SEC_B, Field::SectionWidth, t);
    if (!k.circular) require_positive(v.SEC_H, Field::SectionDepth, t);

    // Fewer cells would lose material or its lever arm: a rectangle needs three core cells
    // inside its two cover cells in each direction, a circle three sectors and one ring.
    if (k.circular) {
        require_count(v.NDIV_X, 3, Field::MeshDivisionsX, t,
                      text::tr_text("model", "（少于 3 个扇区时圆截面的抗弯无法表示）"));
        require_count(v.NDIV_Y, 1, Field::MeshDivisionsY, t,
                      text::tr_text("model", "（至少 1 环，否则核心区没有混凝土）"));
    } else {
        const std::string why =
            text::tr_text("model", "（两侧各 1 格为保护层或钢板，核心区至少还要 3 格）");
        require_count(v.NDIV_X, 5, Field::MeshDivisionsX, t, why);
        require_count(v.NDIV_Y, 5, Field::MeshDivisionsY, t, why);
    }

    if (k.bars) {
        require_not_negative(v.COVER_AS, Field::CoverOrWall, t);
        require_count(v.NROW_X, 0, Field::XBarRows, t);
        require_count(v.NBAR_X, 0, Field::XBarsPerRow, t);
        require_not_negative(v.DBAR_X, Field::XBarDiameter, t);
    }
    if (k.face_bars()) {
        require_count(v.NROW_Y, 0, Field::YBarRows, t);
        require_count(v.NBAR_Y, 0, Field::YBarsPerRow, t);
        require_not_negative(v.DBAR_Y, Field::YBarDiameter, t);
        require_count(v.NBAR_C, 0, Field::CornerBars, t);
        require_not_negative(v.DBAR_C, Field::CornerBarDiameter, t);
        require_core(v.SEC_B, v.COVER_AS, Field::SectionWidth, Field::CoverOrWall, t);
        require_core(v.SEC_H, v.COVER_AS, Field::SectionDepth, Field::CoverOrWall, t);
    }
    if (k.ring_bars())
        require_core(v.SEC_H, v.COVER_AS, Field::SectionWidth, Field::CoverOrWall, t);
    if (k.steel_wall) {
        require_not_negative(v.TW_Y, Field::CoverOrWall, t);
        if (k.circular) {
            require_core(v.SEC_H, v.TW_Y, Field::SectionWidth, Field::CoverOrWall, t);
        } else {
            require_not_negative(v.TW_X, Field::PlateThicknessY, t);
            require_core(v.SEC_B, v.TW_Y, Field::SectionWidth, Field::CoverOrWall, t);
            require_core(v.SEC_H, v.TW_X, Field::SectionDepth, Field::PlateThicknessY, t);
        }
    }
    if (k.tube) {
        require_count(v.NDIV_FL, 3, Field::FlangeDivisions, t,
                      text::tr_text("model", "（少于 3 个扇区时钢管的抗弯无法表示）"));
        require_count(v.NDIV_WEB, 1, Field::WebDivisions, t,
                      text::tr_text("model", "（至少 1 环，否则钢管内没有混凝土）"));
    } else if (k.shape_y) {
        const std::string why =
            text::tr_text("model", "（少于 2 格时翼缘或腹板绕自身中心的抗弯无法表示）");
        require_count(v.NDIV_FL, 2, Field::FlangeDivisions, t, why);
        require_count(v.NDIV_WEB, 2, Field::WebDivisions, t, why);
    }
    if (k.shape_y) {
        require_shape(Field::ShapeYDepth, v.HS_Y, Field::ShapeYFlangeWidth, v.BS_Y,
                      Field::ShapeYFlangeThickness, v.TF_Y, Field::ShapeYWebThickness, v.TW_Y, t);
    }
    if (k.shape_x) {
        require_shape(Field::ShapeXDepth, v.HS_X, Field::ShapeXFlangeWidth, v.BS_X,
                      Field::ShapeXFlangeThickness, v.TF_X, Field::ShapeXWebThickness, v.TW_X, t);
    }
    if (k.tube) {
        require_not_negative(v.HS_Y, Field::ShapeYDepth, t);
        require_not_negative(v.TF_Y, Field::ShapeYFlangeThickness, t);
    }
    check_geometry(v);

    const long double count = k.fiber_count(v);
    if (count > kMaxFibers) {
        const auto [first, second] = largest_block(v, k);
        throw InputError(text::fill(
            text::tr_text("model",
                          "网格过密：按当前输入将生成 %1 根纤维，超过上限 %2 根。请减少%3或%4。"),
            {format_fixed(double(count), 0), format_int(kMaxFibers), quoted_label(first, t),
             quoted_label(second, t)}));
    }
}

OneBased<TFIB> mesh_fibers(const SectionVars& v) {
    check_mesh_limits(v);
    OneBased<TFIB> fib = generate_fibers(v);
    if (v.NET_CONCRETE != 0) {
        add_concrete_deductions(fib);
        if (fib.size() > kMaxFibers) {
            throw InputError(text::fill(
                text::tr_text(
                    "model",
                    "网格过密：扣除钢筋和型钢占用的混凝土后共 %1 根纤维，超过上限 %2 根。请减少划分网格数量。"),
                {format_int(fib.size()), format_int(kMaxFibers)}));
        }
    }
    return fib;
}

OneBased<TFIB> generate_fibers(const SectionVars& v) {
    return section_kind(v.SEC_TYPE).generate(v);
}

std::vector<int> kind_fiber_types(const SectionKind& kind) {
    std::vector<int> types;
    if (kind.bars) types.push_back(FT_EDGE_CONCRETE);
    types.push_back(FT_CORE_CONCRETE1);
    if (kind.tube) types.push_back(FT_CORE_CONCRETE2);
    if (kind.bars) types.push_back(FT_REBAR);
    if (kind.steel_wall || kind.shape_y || kind.shape_x || kind.tube) types.push_back(FT_STEEL);
    if (kind.tube) types.push_back(FT_CORE_CONCRETE1_DEDUCT);
    return types;
}

void FORM_FIBER(SectionModel& m) { m.FIB = mesh_fibers(m); }

}  // namespace zelqor
