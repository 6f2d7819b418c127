#include "analysis/capacity.h"

namespace zelqor {

void CALC_NMAX(SectionModel& m) {
    double nmax = 0, nmin = 0;
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[static_cast<size_t>(i)];
        if (f.TY == FT_EDGE_CONCRETE || f.TY == FT_CORE_CONCRETE1 || f.TY == FT_CORE_CONCRETE2) {
            nmax = nmax + f.A * f.FC;
        }
        if (f.TY == FT_CORE_CONCRETE1_DEDUCT) nmax = nmax - f.A * f.FC;
        if (is_steel_type(f.TY)) nmax = nmax + f.A * f.FY;
    }
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[static_cast<size_t>(i)];
        if (is_steel_type(f.TY)) nmin = nmin + f.A * f.FY;
    }
    m.NMAX = nmax / 1000;
    m.NMIN = -nmin / 1000;
}

}  // namespace zelqor
