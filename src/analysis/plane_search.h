#pragma once
#include <vector>

#include "analysis/progress.h"
#include "analysis/search_section.h"
#include "analysis/sweep_kernel.h"
#include "input/settings.h"

namespace zelqor {

// Strain scale φ of a trial plane whose limit outline (limit_outline: a rectangle's corners, a
// circle) lies at signed distances d_min..d_max: the least of εcu/d_min (d_min < 0), 0.01/d_min
// (d_min > 0), 0.01/d_max (d_max > 0), εcu/d_max (d_max < 0), each 1e20 when its condition
// fails. A point of the outline exactly on the line sets no limit.
double strain_scale(double d_min, double d_max, double ecu);

// The one rule in which the two searches differ: the P-M search may choose the end planes of a
// sweep (j = 0 and N), the Mx-My search only the planes between them.
enum class EndPlanes { Selectable, Excluded };

// Work space of one thread, reused from point to point.
struct SearchScratch {
    std::vector<double> u;  // t·X − Y of every fiber for the current slope
};

// How a search of one point ended.
enum class SearchOutcome {
    Found,      // the sums of the chosen plane are in `result`
    Cancelled,  // `progress` was cancelled; `result` holds nothing
    OutOfReach  // no range tried brackets the target; `result` holds nothing
};

// The most times the first sweep's range is doubled to bracket a target.
constexpr int kMaxRangeDoublings = 60;

// The sweep-and-narrow search for one slope t: K sweeps of trial planes y = t·x + C across
// the section's limit outline, each choosing the plane whose axial force −S/1000 is closest to
// `target` (ties to the larger offset index) and narrowing the next sweep to the two intervals
// around it; `result` gets the sums of the plane chosen in the last sweep.
//
// First the range is made to reach the target: the first sweep runs from λ·min to λ·max of
// the outline's intercepts y − t·x, and while the axial forces of its two selectable end planes
// do not bracket the target, λ is doubled (at most kMaxRangeDoublings times). A target the
// settings' λ brackets is searched exactly as with that λ alone.
SearchOutcome search_plane(const SearchSection& sec, double t, double target,
                           const SweepSettings& s, EndPlanes ends, SweepIsa isa,
                           SearchScratch& scratch, const Progress& progress, PlaneSums& result);

}  // namespace zelqor
