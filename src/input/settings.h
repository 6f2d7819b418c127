#pragma once
#include "model/form_inputs.h"

namespace zelqor {

// The most intervals a curve may have (NPM, NMM): keeps the curve arrays within a few megabytes.
constexpr int kMaxCurveIntervals = 1'000'000;

// The most sweeps (K) and intervals per sweep (N) of a search: far more than the precision of
// a double needs, and a bound on the work of one point.
constexpr int kMaxSweeps = 100;
constexpr int kMaxSweepIntervals = 100'000;
// The most compressive ultimate strain εcu accepted.
constexpr double kLeastUltimateStrain = -0.1;

// How a sweep-and-narrow search runs: K sweeps of N intervals, the first reaching λ times
// beyond the section's limit outline, its most compressed point at most at εcu.
struct SweepSettings {
    int K = 5;
    int N = 100;
    double lambda = 1.2;
    double ecu = -0.0035;
};

// The fields of a search's sweeps (K, N, λ, εcu); the counts of the curves are
// Field::PmAxialIntervals and Field::MmAngleIntervals.
struct SweepFields {
    Field K, N, lambda, ecu;
};
inline constexpr SweepFields kPmSweepFields = {Field::PmSweeps, Field::PmSweepIntervals,
                                               Field::PmRangeFactor, Field::PmLimitStrain};
inline constexpr SweepFields kMmSweepFields = {Field::MmSweeps, Field::MmSweepIntervals,
                                               Field::MmRangeFactor, Field::MmLimitStrain};

// The settings of the "PM曲线" page.
struct PmSettings {
    int NPM = 10;
    SweepSettings sweep;
};

// The settings of the "MM曲线" page.
struct MmSettings {
    int NMM = 36;
    SweepSettings sweep;
};

// The sweeps of the P-M search (kPmSweepFields) and of the Mx-My search (kMmSweepFields),
// converted and checked in this order. Refused (InputError
// naming the field and the allowed range): K outside 1..kMaxSweeps, N outside
// 1..kMaxSweepIntervals (Mx-My: 3..kMaxSweepIntervals, since the end planes of a sweep are never
// chosen, at least two planes lie between them; with one, every sweep would choose the same
// middle plane whatever the level), λ outside its range (field_range: 0.01 to 1e12), εcu not
// negative or below kLeastUltimateStrain.
SweepSettings read_pm_sweep(const FormInputs& in);
SweepSettings read_mm_sweep(const FormInputs& in);

// The number of axial levels (Field::PmAxialIntervals) and of Mx-My intervals
// (Field::MmAngleIntervals), 1 to kMaxCurveIntervals.
int read_npm(const FormInputs& in);
int read_nmm(const FormInputs& in);

}  // namespace zelqor
