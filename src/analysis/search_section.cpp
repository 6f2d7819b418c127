#include "analysis/search_section.h"

namespace zelqor {

namespace {

FiberLaw law_of(const TFIB& f) {
    if (is_concrete_type(f.TY) && f.CONCTYPE == 1) return FiberLaw::Concrete;
    if (is_steel_type(f.TY) && f.STEELTYPE == 1) return FiberLaw::Steel;
    return FiberLaw::None;
}

SearchFiber search_fiber(const TFIB& f, FiberLaw law) {
    SearchFiber s;
    s.X = f.X;
    s.Y = f.Y;
    s.A = f.TY == FT_CORE_CONCRETE1_DEDUCT ? -f.A : f.A;
    if (law == FiberLaw::Concrete) {
        s.p0 = -f.E0;
        s.p1 = -f.FC;
    } else if (law == FiberLaw::Steel) {
        s.p0 = f.FY / f.ES;
        s.p1 = -s.p0;
        s.p2 = f.ES;
        s.p3 = f.FY;
        s.p4 = -f.FY;
    }
    return s;
}

}  // namespace

SearchSection make_search_section(const SectionModel& m) {
    SearchSection sec;
    sec.B = m.SEC_B;
    sec.H = m.SEC_H;
    sec.fibers.reserve(static_cast<size_t>(m.NFIB));
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[static_cast<size_t>(i)];
        const FiberLaw law = law_of(f);
        const int index = i - 1;
        sec.fibers.push_back(search_fiber(f, law));
        if (law == FiberLaw::None) continue;
        if (!sec.runs.empty() && sec.runs.back().law == law && sec.runs.back().end == index) {
            sec.runs.back().end = index + 1;
        } else {
            sec.runs.push_back({index, index + 1, law});
        }
    }
    return sec;
}

}  // namespace zelqor
