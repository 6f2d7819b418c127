#include "analysis/capacity.h"

#include <cmath>
#include <string>

#include "analysis/plane_search.h"
#include "materials/law_table.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// A level as a person reads it: two decimals at most, without trailing zeros.
std::string level_text(double level) {
    std::string text = format_f2(level);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// A fiber's stress at a strain by its law. A fiber whose law code names no law keeps the
// strength it was given (fc in compression, fy either way), as the capacities always counted it.
double uniform_stress(const TFIB& f, double strain) {
    if (const Law* law = fiber_law(f)) return law->stress(law->prepare(f), strain);
    if (is_steel_type(f.TY)) return strain < 0 ? -f.FY : f.FY;
    return strain < 0 ? -f.FC : 0.0;
}

}  // namespace

AxialCapacity axial_capacity(const SectionModel& m, double ecu) {
    const double squeezed = -std::fabs(ecu);
    double nmax = 0, nmin = 0;
    for (int i = 1; i <= m.FIB.size(); ++i) {
        const TFIB& f = m.FIB[i];
        const double carried = -uniform_stress(f, squeezed);
        if (is_solid_concrete_type(f.TY)) nmax = nmax + f.A * carried;
        if (is_deduction_type(f.TY)) nmax = nmax - f.A * carried;
        if (is_steel_type(f.TY)) nmax = nmax + f.A * carried;
    }
    for (int i = 1; i <= m.FIB.size(); ++i) {
        const TFIB& f = m.FIB[i];
        if (is_steel_type(f.TY)) nmin = nmin + f.A * uniform_stress(f, kTensionLimitStrain);
    }
    return {nmax / 1000, -nmin / 1000};
}

void CALC_NMAX(SectionModel& m, double ecu) {
    const AxialCapacity c = axial_capacity(m, ecu);
    m.NMAX = c.NMAX;
    m.NMIN = c.NMIN;
}

void check_level_in_range(double level, const AxialCapacity& range) {
    if (level > range.NMAX || level < range.NMIN) {
        throw InputError(text::fill(
            text::tr_text(
                "analysis",
                "轴力水平 %1 kN 超出截面轴力范围（NMIN %2 到 NMAX %3 kN），应在此范围之内。"),
            {level_text(level), format_f2(range.NMIN), format_f2(range.NMAX)}));
    }
}

void refuse_unreached_level(double level, const AxialCapacity& range) {
    throw InputError(text::fill(
        text::tr_text(
            "analysis",
            "轴力水平 %1 kN 虽在截面轴力范围（NMIN %2 到 NMAX %3 kN）之内，但外延长系数加倍 %4 次后仍没有试算平面达到该轴力。请检查材料参数与迭代设置。"),
        {level_text(level), format_f2(range.NMIN), format_f2(range.NMAX),
         format_int(kMaxRangeDoublings)}));
}

}  // namespace zelqor
