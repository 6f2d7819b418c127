#pragma once
#include <vector>

#include "analysis/progress.h"
#include "input/settings.h"
#include "model/section_model.h"

namespace zelqor {

// The direction of point m (0..NMM) of an Mx-My curve: α = m·360/NMM degrees.
struct MmDirection {
    double t = 0.0;  // slope tan α, clamped to ±100 and kept at least 0.0001 from 0
    double g = 1.0;  // sign factor: the sign of cos α
};
MmDirection mm_direction(int m, int NMM);

// The Mx and My (kN·m, signed) of the points 0..NMM of one Mx-My curve, and the axial force
// (kN) of the plane found at each.
struct MmPoints {
    std::vector<double> X, Y, P;
};

// Searches the Mx-My curves at every axial level (kN, compression positive) of `levels`, all
// points of all levels in parallel. Reads the limit outline (limit_outline) and the fiber table
// (with materials). A level outside the section's axial capacities (axial_capacity) is refused
// before anything is searched; a level exactly at NMAX or NMIN gives the point (0, 0) in every
// direction. Reports progress 0..100; throws Cancelled if cancelled, InputError for a level out of
// reach.
std::vector<MmPoints> compute_mm_curves(const SectionModel& m, const MmSettings& s,
                                        const std::vector<double>& levels, Progress& progress);

// Stores a curve: NMM, P_LEVEL := NFORCE, MM_X, MM_Y and MM_P resized to NMM + 1 and filled.
void store_mm_curve(SectionModel& m, int NMM, double NFORCE, const MmPoints& points);

// The Mx-My curve at the axial level NFORCE: compute_mm_curves, then store_mm_curve. The
// progress is left at 100. On Cancelled the model is unchanged.
void GEN_MM_CURVE(SectionModel& m, const MmSettings& s, double NFORCE, Progress& progress);

// An axial level (kN) rounded to a whole number, halves to even; a whole number beyond NMAX or
// NMIN is replaced by the nearest one inside them (the exact level when there is none).
double whole_level(double exact, double NMAX, double NMIN);

// The axial level of scroll-bar position 0..100 (0 at the top gives NMAX, 100 gives NMIN), as
// a whole_level.
double scroll_level(double NMAX, double NMIN, int position);

}  // namespace zelqor
