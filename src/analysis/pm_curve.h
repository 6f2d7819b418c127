#pragma once
#include <vector>

#include "analysis/progress.h"
#include "input/settings.h"
#include "model/section_model.h"

namespace zelqor {

// The searched points 1..NPM−1 of the P-M curve of one angle (degrees), at indices 0..NPM−2:
// the axial force found (kN) and the moment magnitude (kN·m; about X for 0, about Y for 90).
// Only the angles 0 and 90 are stored by GEN_PM_CURVE; for any other the lists stay empty.
struct PmPoints {
    double ANG = 0.0;
    std::vector<double> P, M;
};

// The axial level (kN) of point i of a P-M curve of NPM intervals: (NMAX − NMIN)/NPM·i + NMIN.
double pm_level(int i, int NPM, double NMIN, double NMAX);

// Searches the P-M points of every angle of `angles` together, all points in parallel.
// Needs the materials (GEN_FIBER_MATPRO) and NMAX, NMIN (CALC_NMAX); reads nothing else but
// the limit outline (limit_outline) and the fiber table. Reports progress 0..100; throws Cancelled
// if cancelled, InputError for a level no trial plane reaches.
std::vector<PmPoints> compute_pm_points(const SectionModel& m, const PmSettings& s,
                                        const std::vector<double>& angles, Progress& progress);

// Stores a curve: NPM, the four P-M arrays resized to NPM + 1 (existing elements kept), the end
// points of both curves (NMIN, 0) and (NMAX, 0), and the searched points of the X curve for
// angle 0 or of the Y curve for angle 90.
void store_pm_curve(SectionModel& m, int NPM, const PmPoints& points);

// The P-M curve at angle ANG: compute_pm_points, then store_pm_curve, then progress 0. On
// Cancelled the model is unchanged.
void GEN_PM_CURVE(SectionModel& m, const PmSettings& s, double ANG, Progress& progress);

}  // namespace zelqor
