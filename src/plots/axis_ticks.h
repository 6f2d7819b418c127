#pragma once
#include <string>
#include <vector>

namespace zelqor {

// Grid lines at round values: a step of 1, 2 or 5 times a power of ten, and the lines at the
// step's whole multiples, so zero is a line whenever the range holds it.

// The smallest such step that cuts `span` (> 0) into at most `max_intervals` (≥ 1) intervals.
// 0 when the span is not a finite positive number.
double round_tick_step(double span, int max_intervals);

// The multiples of `step` from `lo` to `hi` (ends included, within a millionth of a step), in
// rising order; zero is written as 0, never −0. Empty for a step that is not positive.
std::vector<double> ticks_of_step(double lo, double hi, double step);

// The ticks of round_tick_step over [lo, hi].
std::vector<double> round_ticks(double lo, double hi, int max_intervals);

// `lo` and `hi` moved outwards to the nearest multiples of `step`.
struct TickRange {
    double lo = 0.0, hi = 0.0;
};
TickRange widen_to_step(double lo, double hi, double step);

// The digits after the point that write every multiple of `step` exactly (0 for steps of 1 and
// more, 1 for 0.5, 2 for 0.05, ...).
int tick_decimals(double step);

// A tick's label with the digits of its step.
std::string tick_label(double value, double step);

// The grid lines of an axis: their values and labels. The labels show value × `factor` (a
// strain in thousandths: 1000); `step` is a step of the labels' values.
struct AxisTicks {
    std::vector<double> values;
    std::vector<std::string> labels;
};
AxisTicks axis_ticks(double lo, double hi, double step, double factor = 1.0);

}  // namespace zelqor
