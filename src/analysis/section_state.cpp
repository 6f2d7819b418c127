#include "analysis/section_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "materials/law_table.h"
#include "model/limit_outline.h"

namespace zelqor {

SectionState fiber_state(const SectionModel& m, double eps0, double phi, double angle) {
    SectionState s;
    s.eps0 = eps0;
    s.phi = phi;
    s.angle = angle;
    const double rad = angle * std::numbers::pi / 180.0;
    const double sin_t = std::sin(rad), cos_t = std::cos(rad);
    const double kappa = phi / 1000.0;  // 1/mm
    double S = 0.0, Sx = 0.0, Sy = 0.0;
    s.fibers.reserve(m.FIB.size());
    s.strain_min = HUGE_VAL;
    s.strain_max = -HUGE_VAL;
    for (const TFIB& f : m.FIB) {
        FiberState st;
        st.strain = eps0 + kappa * (f.X * sin_t + f.Y * cos_t);
        if (const Law* law = fiber_law(f)) st.stress = law->stress(law->prepare(f), st.strain);
        st.yielded = is_steel_type(f.TY) && f.ES > 0 && std::fabs(st.strain) >= f.FY / f.ES;
        const double w = st.stress * (is_deduction_type(f.TY) ? -f.A : f.A);
        S += w;
        Sx += w * f.Y;
        Sy += w * f.X;
        s.strain_min = std::min(s.strain_min, st.strain);
        s.strain_max = std::max(s.strain_max, st.strain);
        s.fibers.push_back(st);
    }
    if (s.fibers.empty()) s.strain_min = s.strain_max = 0.0;
    s.P = -S / 1000.0;
    s.Mx = Sx / 1e6;
    s.My = Sy / 1e6;
    s.M = s.Mx * cos_t + s.My * sin_t;
    // The limit outline along d: its most compressed point is the lowest d.
    const OutlineExtent along_d = outline_extent(
        limit_outline(m), [&](double x, double y) { return x * sin_t + y * cos_t; }, sin_t, cos_t);
    s.d_low = along_d.low;
    s.d_high = along_d.high;
    const double low = eps0 + kappa * s.d_low, high = eps0 + kappa * s.d_high;
    if (low >= 0) {
        s.depth = 0.0;
    } else if (high <= 0) {
        s.depth = s.d_high - s.d_low;
    } else {
        s.depth = -low / kappa;
    }
    return s;
}

}  // namespace zelqor
