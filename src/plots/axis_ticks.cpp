#include "plots/axis_ticks.h"

#include <cmath>

#include "text/format.h"

namespace zelqor {

double round_tick_step(double span, int max_intervals) {
    if (!std::isfinite(span) || !(span > 0) || max_intervals < 1) return 0.0;
    const double least = span / max_intervals;
    double power = std::pow(10.0, std::floor(std::log10(least)));
    for (;;) {
        for (const double m : {1.0, 2.0, 5.0}) {
            // A step equal to the least within rounding counts as reaching it.
            if (m * power >= least * (1 - 1e-9)) return m * power;
        }
        power *= 10;
    }
}

std::vector<double> ticks_of_step(double lo, double hi, double step) {
    std::vector<double> ticks;
    if (!(step > 0) || !std::isfinite(lo) || !std::isfinite(hi) || hi < lo) return ticks;
    const double first = std::ceil(lo / step - 1e-6);
    const double last = std::floor(hi / step + 1e-6);
    if (last - first > 10000) return ticks;  // far more lines than any picture can hold
    for (double k = first; k <= last; ++k) ticks.push_back(k == 0 ? 0.0 : k * step);
    return ticks;
}

std::vector<double> round_ticks(double lo, double hi, int max_intervals) {
    return ticks_of_step(lo, hi, round_tick_step(hi - lo, max_intervals));
}

TickRange widen_to_step(double lo, double hi, double step) {
    if (!(step > 0)) return {lo, hi};
    const double a = std::floor(lo / step + 1e-6), b = std::ceil(hi / step - 1e-6);
    return {a == 0 ? 0.0 : a * step, b == 0 ? 0.0 : b * step};
}

int tick_decimals(double step) {
    if (!(step > 0) || step >= 1) return 0;
    int decimals = 0;
    for (double scaled = step; decimals < 12; ++decimals, scaled *= 10) {
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * scaled && scaled >= 1 - 1e-9) break;
    }
    return decimals;
}

std::string tick_label(double value, double step) {
    return format_fixed(value, tick_decimals(step));
}

AxisTicks axis_ticks(double lo, double hi, double step, double factor) {
    AxisTicks ticks;
    if (!(factor > 0)) return ticks;
    for (const double shown : ticks_of_step(lo * factor, hi * factor, step)) {
        ticks.values.push_back(shown / factor);
        ticks.labels.push_back(tick_label(shown, step));
    }
    return ticks;
}

}  // namespace zelqor
