#pragma once
#include <vector>

#include "materials/law_params.h"
#include "model/limit_outline.h"
#include "model/section_model.h"

namespace zelqor {

// One fiber as the plane search reads it: one cache line, in table order.
// Deduction fibers (type 31) carry a negated area: σ·(−A) is exactly (−σ)·A, the force of a
// negated stress, so their force and moments subtract. The law's parameters p0..p4 are
// prepared by the law table (law_params.h); a fiber without a law keeps them at 0.
struct alignas(64) SearchFiber : LawParams {
    double X = 0.0, Y = 0.0, A = 0.0;
};
static_assert(sizeof(SearchFiber) == 64, "one fiber, one cache line");

// Consecutive fibers [begin, end) of one law. A fiber whose law code names no law (or whose
// type has none) keeps the stress it holds in a freshly built table, 0, and is in no run.
struct FiberRun {
    int begin = 0;
    int end = 0;
    FiberLaw law = FiberLaw::None;
};

// A flat copy of what the searches need from the model: the fibers 1..NFIB (at indices
// 0..NFIB−1), the runs of fibers with a law (fibers without one are left out), and the outline
// on which the strain limits are checked (limit_outline: a rectangle's corners, a circle).
struct SearchSection {
    std::vector<SearchFiber> fibers;
    std::vector<FiberRun> runs;
    LimitOutline outline;
};

SearchSection make_search_section(const SectionModel& m);

}  // namespace zelqor
