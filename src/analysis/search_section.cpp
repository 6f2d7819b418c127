#include "analysis/search_section.h"

#include "materials/law_table.h"

namespace zelqor {

namespace {

SearchFiber search_fiber(const TFIB& f, const Law* law) {
    SearchFiber s;
    if (law != nullptr) static_cast<LawParams&>(s) = law->prepare(f);
    s.X = f.X;
    s.Y = f.Y;
    s.A = is_deduction_type(f.TY) ? -f.A : f.A;
    return s;
}

}  // namespace

SearchSection make_search_section(const SectionModel& m) {
    SearchSection sec;
    sec.outline = limit_outline(m);
    sec.fibers.reserve(static_cast<size_t>(m.FIB.size()));
    for (int i = 1; i <= m.FIB.size(); ++i) {
        const TFIB& f = m.FIB[i];
        const Law* fiber = fiber_law(f);
        const FiberLaw law = fiber != nullptr ? fiber->kernel : FiberLaw::None;
        const int index = i - 1;
        sec.fibers.push_back(search_fiber(f, fiber));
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
