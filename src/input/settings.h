#pragma once
#include "model/form_inputs.h"

namespace zelqor {

// The most intervals a curve may have (NPM, NMM): keeps the curve arrays within a few megabytes.
constexpr int kMaxCurveIntervals = 1'000'000;

// The most sweeps (K) and intervals per sweep (N) of a search: far more than the precision of
// a double needs, and a bound on the work of one point.
constexpr int kMaxSweeps = 100;
constexpr int kMaxSweepIntervals = 100'000;
// The largest extension factor λ and the most compressive ultimate strain εcu accepted.
constexpr double kMaxExtension = 1e12;
constexpr double kLeastUltimateStrain = -0.1;

// How a sweep-and-narrow search runs: K sweeps of N intervals, the first reaching λ times
// beyond the corners of the bounding rectangle, the most compressed corner at most at εcu.
struct SweepSettings {
    int K = 5;
    int N = 100;
    double lambda = 1.2;
    double ecu = -0.0035;
};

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

// Converts and checks the P-M settings: Edit33, Edit52, Edit53, Edit60, Edit32 in this order.
// Refused (InputError naming the field and the allowed range): NPM below 1 or above
// kMaxCurveIntervals, K outside 1..kMaxSweeps, N outside 1..kMaxSweepIntervals, λ not positive
// or above kMaxExtension, εcu not negative or below kLeastUltimateStrain.
PmSettings read_pm_settings(const FormInputs& in);

// Converts and checks the Mx-My settings: Edit35, Edit61, Edit62, Edit63, Edit34 in this order.
// Refused as the P-M settings, with NMM below 1 and N below 3: the end planes of a sweep are
// never chosen, so at least two planes lie between them (with one, every sweep would choose
// the same middle plane whatever the level).
MmSettings read_mm_settings(const FormInputs& in);

// The sweeps of the P-M search (Edit52, Edit53, Edit60, Edit32) and of the Mx-My search
// (Edit61, Edit62, Edit63, Edit34) alone, checked as above.
SweepSettings read_pm_sweep(const FormInputs& in);
SweepSettings read_mm_sweep(const FormInputs& in);

// The number of axial levels (Edit33) and of Mx-My intervals (Edit35) alone, checked as above.
int read_npm(const FormInputs& in);
int read_nmm(const FormInputs& in);

}  // namespace zelqor
