#pragma once
#include <vector>

#include "model/section_model.h"

namespace zelqor {

// The law a fiber is evaluated with. A fiber whose law code is not 1 (or whose type has no law)
// keeps the stress it holds in a freshly built table, 0, and contributes nothing.
enum class FiberLaw : int { None = 0, Concrete = 1, Steel = 2 };

// One fiber as the plane search reads it: one cache line, in table order.
// Deduction fibers (type 31) carry a negated area: σ·(−A) is exactly (−σ)·A, the force of a
// negated stress, so their force and moments subtract.
struct alignas(64) SearchFiber {
    double X = 0.0, Y = 0.0, A = 0.0;
    // Concrete: p0 = −E0, p1 = −FC. Steel: p0 = εy = FY / ES, p1 = −εy, p2 = ES, p3 = FY,
    // p4 = −FY.
    double p0 = 0.0, p1 = 0.0, p2 = 0.0, p3 = 0.0, p4 = 0.0;
};

// Consecutive fibers [begin, end) of one law.
struct FiberRun {
    int begin = 0;
    int end = 0;
    FiberLaw law = FiberLaw::None;
};

// A flat copy of what the searches need from the model: the fibers 1..NFIB (at indices
// 0..NFIB−1), the runs of fibers with a law (fibers without one are left out), and the
// bounding rectangle B × H.
struct SearchSection {
    std::vector<SearchFiber> fibers;
    std::vector<FiberRun> runs;
    double B = 0.0;
    double H = 0.0;
};

SearchSection make_search_section(const SectionModel& m);

}  // namespace zelqor
