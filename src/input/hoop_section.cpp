#include "input/hoop_section.h"

#include "model/input.h"
#include "model/mesh.h"
#include "model/section_kinds.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/translate.h"

namespace zelqor {

namespace {

std::string length_text(double value) { return format_significant(value, 6); }

}  // namespace

HoopTexts hoop_texts_from_section(const FormInputs& in, const HoopTexts& typed) {
    SectionVars v;
    INPUT(in, v);
    const SectionKind& kind = section_kind(v.SEC_TYPE);
    if (!kind.bars) {
        throw InputError(text::fill(
            text::tr_text(
                "input",
                "截面类型“%1”没有保护层内的纵筋和箍筋（钢管自身约束混凝土）：请直接填写核心尺寸和纵筋。"),
            {text::tr_text("model", kind.name.c_str())}));
    }
    const double hoop_d =
        parse_real(typed.hoop_d, hoop_field_label(HoopField::HoopDiameter, typed.form));
    double bars_area = 0.0;
    for (const TFIB& f : mesh_fibers(v)) {
        if (f.TY == FT_REBAR) bars_area += f.A;
    }
    HoopTexts t = typed;
    t.bars_area = length_text(bars_area);
    if (kind.circular) {
        if (t.form == HoopForm::Rectangular) t.form = HoopForm::CircularHoops;
        t.bar_d = length_text(v.DBAR_X);
        t.core_x = length_text(v.SEC_B - 2 * v.COVER_AS + v.DBAR_X + hoop_d);
        return t;
    }
    // The hoop's corners sit on the corner bars; with none, on the face bars' corners.
    const double bar_d = v.NBAR_C > 0 ? v.DBAR_C : v.DBAR_X;
    t.form = HoopForm::Rectangular;
    t.bar_d = length_text(bar_d);
    t.core_x = length_text(v.SEC_B - 2 * v.COVER_AS + bar_d + hoop_d);
    t.core_y = length_text(v.SEC_H - 2 * v.COVER_AS + bar_d + hoop_d);
    t.bars_x = format_int(v.NROW_X > 0 ? v.NBAR_X + 2 : 2);
    t.bars_y = format_int(v.NROW_Y > 0 ? v.NBAR_Y + 2 : 2);
    return t;
}

}  // namespace zelqor
