#include "model/statistics.h"

#include "model/section_kinds.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

SectionStats CALC_RATIO(const SectionModel& m) {
    SectionStats s;
    const SectionKind* kind = find_section_kind(m.SEC_TYPE);
    const bool circular = kind != nullptr && kind->circular;
    s.Ag = circular ? 3.14 * m.SEC_H * m.SEC_H / 4 : m.SEC_B * m.SEC_H;
    for (int i = 1; i <= m.FIB.size(); ++i) {
        const TFIB& f = m.FIB[i];
        if (is_solid_concrete_type(f.TY)) s.Ac += f.A;
        if (is_deduction_type(f.TY)) s.Ac -= f.A;
        if (f.TY == FT_REBAR) s.As += f.A;
        if (f.TY == FT_STEEL) s.Aa += f.A;
    }
    if (s.Ag == 0)
        throw InputError(
            text::tr_text("model", "截面总面积为 0，无法计算配筋率和含钢率：请检查截面尺寸。"));
    s.bar_ratio = s.As / s.Ag * 100;
    s.steel_ratio = s.Aa / s.Ag * 100;
    return s;
}

std::array<std::string, 6> stats_texts(const SectionStats& s) {
    return {format_f0(s.Ag), format_f0(s.Ac),        format_f0(s.As),
            format_f0(s.Aa), format_f3(s.bar_ratio), format_f3(s.steel_ratio)};
}

}  // namespace zelqor
