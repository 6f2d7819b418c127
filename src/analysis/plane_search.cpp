#include "analysis/plane_search.h"

#include <algorithm>
#include <cmath>

namespace zelqor {

double strain_scale(double d_min, double d_max, double ecu) {
    constexpr double kNoLimit = 1e20;
    constexpr double kTensionLimit = 0.01;
    const double a = d_min < 0 ? ecu / d_min : kNoLimit;
    const double b = d_min > 0 ? kTensionLimit / d_min : kNoLimit;
    const double c = d_max > 0 ? kTensionLimit / d_max : kNoLimit;
    const double d = d_max < 0 ? ecu / d_max : kNoLimit;
    return std::min(std::min(std::min(a, b), c), d);
}

bool search_plane(const SearchSection& sec, double t, double target, const SweepSettings& s,
                  EndPlanes ends, SweepIsa isa, SearchScratch& scratch, const Progress& progress,
                  PlaneSums& result) {
    // Corners of the bounding rectangle: bottom left, bottom right, top right, top left.
    const double xs[4] = {-sec.B / 2, sec.B / 2, sec.B / 2, -sec.B / 2};
    const double ys[4] = {-sec.H / 2, -sec.H / 2, sec.H / 2, sec.H / 2};
    // Intercepts y − t·x of the corners, and their t·x − y: a corner's distance from the line
    // y = t·x + C is (t·x − y + C) / sq. Rounding and dividing by sq > 0 keep the order, so
    // the nearest and farthest corners are those with the least and greatest t·x − y.
    double c_max = ys[0] - t * xs[0], c_min = c_max;
    double e_min = t * xs[0] - ys[0], e_max = e_min;
    for (int k = 1; k < 4; ++k) {
        c_max = std::max(c_max, ys[k] - t * xs[k]);
        c_min = std::min(c_min, ys[k] - t * xs[k]);
        e_max = std::max(e_max, t * xs[k] - ys[k]);
        e_min = std::min(e_min, t * xs[k] - ys[k]);
    }
    double c_up = s.lambda * c_max, c_low = s.lambda * c_min;
    const double sq = std::sqrt(1 + t * t);

    scratch.u.resize(sec.fibers.size());
    bool u_ok = sq >= 1 && sq <= 0x1p100;
    for (size_t i = 0; i < sec.fibers.size(); ++i) {
        scratch.u[i] = t * sec.fibers[i].X - sec.fibers[i].Y;
        u_ok = u_ok && in_quotient_range(scratch.u[i]);
    }

    const long long N = s.N;
    const long long first = ends == EndPlanes::Selectable ? 0 : 1;
    const long long last = ends == EndPlanes::Selectable ? N : N - 1;
    const int block = sweep_block_planes(isa);
    double C[kMaxBlockPlanes], phi[kMaxBlockPlanes];
    PlaneSums sums[kMaxBlockPlanes];

    for (int sweep = 0; sweep < s.K; ++sweep) {
        if (progress.cancelled()) return false;
        const double width = c_up - c_low;
        long long chosen = first;
        double closest = HUGE_VAL;
        for (long long j0 = first; j0 <= last; j0 += block) {
            const int count = static_cast<int>(std::min<long long>(block, last - j0 + 1));
            bool quotient_ok = u_ok;
            for (int k = 0; k < count; ++k) {
                C[k] = c_low + (static_cast<double>(j0 + k) / N) * width;
                phi[k] = strain_scale((e_min + C[k]) / sq, (e_max + C[k]) / sq, s.ecu);
                quotient_ok = quotient_ok && in_quotient_range(C[k]);
            }
            sweep_block(isa, sec, scratch.u.data(), sq, count, C, phi, quotient_ok, sums);
            for (int k = 0; k < count; ++k) {
                const long long j = j0 + k;
                const double miss = std::fabs(-sums[k].S / 1000 - target);
                if (miss <= closest || j == first) {
                    chosen = j;
                    result = sums[k];
                    if (!std::isnan(miss)) closest = miss;
                }
            }
        }
        // Both ends from the old range: the two intervals around the chosen plane.
        const double old_low = c_low;
        c_low = old_low + (static_cast<double>(chosen - 1) / N) * width;
        c_up = old_low + (static_cast<double>(chosen + 1) / N) * width;
    }
    return true;
}

}  // namespace zelqor
