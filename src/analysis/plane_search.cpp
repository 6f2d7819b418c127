#include "analysis/plane_search.h"

#include <algorithm>
#include <cmath>

#include "materials/law_table.h"

namespace zelqor {

double strain_scale(double d_min, double d_max, double ecu) {
    constexpr double kNoLimit = 1e20;
    const double a = d_min < 0 ? ecu / d_min : kNoLimit;
    const double b = d_min > 0 ? kTensionLimitStrain / d_min : kNoLimit;
    const double c = d_max > 0 ? kTensionLimitStrain / d_max : kNoLimit;
    const double d = d_max < 0 ? ecu / d_max : kNoLimit;
    return std::min(std::min(std::min(a, b), c), d);
}

namespace {

// The slope's view of the limit outline: the least and greatest intercept y − t·x, and of
// t·x − y, over its points. A point's distance from the line y = t·x + C is
// (t·x − y + C) / √(1 + t²); rounding and dividing by √(1 + t²) > 0 keep the order, so the
// nearest and farthest points are those with the least and greatest t·x − y.
struct OutlineSpan {
    double c_min, c_max, e_min, e_max;
};

OutlineSpan outline_span(const SearchSection& sec, double t) {
    const OutlineExtent c = outline_extent(
        sec.outline, [t](double x, double y) { return y - t * x; }, -t, 1.0);
    const OutlineExtent e = outline_extent(
        sec.outline, [t](double x, double y) { return t * x - y; }, t, -1.0);
    return {c.low, c.high, e.low, e.high};
}

// The planes of one sweep that share a slope: their offsets and strain scales, evaluated
// together by the fiber kernel.
struct PlaneBlock {
    const SearchSection& sec;
    const double* u;
    bool u_ok;
    double sq;
    OutlineSpan span;
    double ecu;
    SweepIsa isa;
    double C[kMaxBlockPlanes], phi[kMaxBlockPlanes];
    PlaneSums sums[kMaxBlockPlanes];

    // Plane k at offset index j of a sweep over [c_low, c_up] in N intervals.
    void place(int k, long long j, long long N, double c_low, double c_up) {
        C[k] = c_low + (static_cast<double>(j) / N) * (c_up - c_low);
        phi[k] = strain_scale((span.e_min + C[k]) / sq, (span.e_max + C[k]) / sq, ecu);
    }
    void evaluate(int count) {
        bool quotient_ok = u_ok;
        for (int k = 0; k < count; ++k) quotient_ok = quotient_ok && in_quotient_range(C[k]);
        sweep_block(isa, sec, u, sq, count, C, phi, quotient_ok, sums);
    }
    double axial_force(int k) const { return -sums[k].S / 1000; }
};

}  // namespace

SearchOutcome search_plane(const SearchSection& sec, double t, double target,
                           const SweepSettings& s, EndPlanes ends, SweepIsa isa,
                           SearchScratch& scratch, const Progress& progress, PlaneSums& result) {
    const double sq = std::sqrt(1 + t * t);
    scratch.u.resize(sec.fibers.size());
    bool u_ok = sq >= 1 && sq <= 0x1p100;
    for (size_t i = 0; i < sec.fibers.size(); ++i) {
        scratch.u[i] = t * sec.fibers[i].X - sec.fibers[i].Y;
        u_ok = u_ok && in_quotient_range(scratch.u[i]);
    }
    PlaneBlock planes{sec, scratch.u.data(), u_ok, sq, outline_span(sec, t), s.ecu, isa, {}, {},
                      {}};

    const long long N = s.N;
    const long long first = ends == EndPlanes::Selectable ? 0 : 1;
    const long long last = ends == EndPlanes::Selectable ? N : N - 1;

    // The first sweep's range, widened until its end planes bracket the target.
    double lambda = s.lambda;
    double c_up = lambda * planes.span.c_max, c_low = lambda * planes.span.c_min;
    for (int doublings = 0;; ++doublings) {
        if (progress.cancelled()) return SearchOutcome::Cancelled;
        planes.place(0, first, N, c_low, c_up);
        planes.place(1, last, N, c_low, c_up);
        planes.evaluate(2);
        const double p_first = planes.axial_force(0), p_last = planes.axial_force(1);
        if (std::min(p_first, p_last) <= target && target <= std::max(p_first, p_last)) break;
        if (doublings == kMaxRangeDoublings) return SearchOutcome::OutOfReach;
        lambda *= 2;
        c_up = lambda * planes.span.c_max;
        c_low = lambda * planes.span.c_min;
    }

    const int block = sweep_block_planes(isa);
    for (int sweep = 0; sweep < s.K; ++sweep) {
        if (progress.cancelled()) return SearchOutcome::Cancelled;
        const double width = c_up - c_low;
        long long chosen = first;
        double closest = HUGE_VAL;
        for (long long j0 = first; j0 <= last; j0 += block) {
            const int count = static_cast<int>(std::min<long long>(block, last - j0 + 1));
            for (int k = 0; k < count; ++k) planes.place(k, j0 + k, N, c_low, c_up);
            planes.evaluate(count);
            for (int k = 0; k < count; ++k) {
                const long long j = j0 + k;
                const double miss = std::fabs(planes.axial_force(k) - target);
                if (miss <= closest || j == first) {
                    chosen = j;
                    result = planes.sums[k];
                    if (!std::isnan(miss)) closest = miss;
                }
            }
        }
        // Both ends from the old range: the two intervals around the chosen plane.
        const double old_low = c_low;
        c_low = old_low + (static_cast<double>(chosen - 1) / N) * width;
        c_up = old_low + (static_cast<double>(chosen + 1) / N) * width;
    }
    return SearchOutcome::Found;
}

}  // namespace zelqor
