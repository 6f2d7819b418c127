#pragma once
#include <vector>

#include "model/section_model.h"

namespace zelqor {

// The last guard before a result is shown or written: bounded inputs keep every result finite,
// and should an infinite or invalid number arise anyway, these refuse it (InputError) naming
// the inputs it came from, instead of printing INF or NaN.

// Fibers 1..nfib: centres, areas, outlines, bar diameters.
void require_finite_fibers(const std::vector<TFIB>& fib, int nfib);

// The analysis results the model holds: NMAX, NMIN, the P-M and Mx-My curves, the P-M-M
// surface tables.
void require_finite_results(const SectionModel& m);

}  // namespace zelqor
