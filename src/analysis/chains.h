#pragma once
#include "analysis/mm_curve.h"
#include "analysis/moment_curvature.h"
#include "analysis/pm_curve.h"
#include "analysis/progress.h"
#include "input/column_input.h"
#include "model/section_model.h"

namespace zelqor {

// The analysis chains of the front ends. Each converts and checks every input and computes into
// a work space before it changes the model: a refused input (InputError) or a cancelled run
// (Cancelled) leaves the model exactly as it was. On success a chain stores the section it built
// (section variables, fibers) and its capacities NMAX and NMIN in the model and returns its
// result as a value; it never writes a curve into the model. Whoever shows a result keeps it
// (store_pm_curves, store_mm_curve, store_surface).

// The P-M curves about X (angle 0) and Y (angle 90) of NPM intervals between the capacities.
struct PmCurves {
    int NPM = 0;
    double NMAX = 0.0, NMIN = 0.0;
    PmPoints x, y;
};

// "绘制PM": build the section (INPUT, FORM_FIBER, GEN_FIBER_MATPRO), CALC_NMAX and both P-M
// curves, searched together; progress 0..100, then 0.
[[nodiscard]] PmCurves run_pm_chain(SectionModel& m, const ColumnInput& in, Progress& progress);

// Keeps both curves in the model: NMAX, NMIN, NPM and the four P-M arrays (store_pm_curve).
void store_pm_curves(SectionModel& m, const PmCurves& curves);

// The Mx-My curve of NMM intervals at one axial level (kN).
struct MmCurve {
    int NMM = 0;
    double level = 0.0;
    MmPoints points;
};

// "生成MM曲线": build the section, its Mx-My curve at `level` and the capacities NMAX and NMIN of
// the section built. A level outside them is refused.
[[nodiscard]] MmCurve run_mm_chain(SectionModel& m, const ColumnInput& in, double level,
                                   Progress& progress);

// Keeps the curve in the model: NMM, P_LEVEL, MM_X, MM_Y and MM_P.
void store_mm_curve(SectionModel& m, const MmCurve& curve);

// "弯矩-曲率": build the section, its capacities NMAX and NMIN at the P-M search's limit strain
// (Field::PmLimitStrain), and the moment-curvature curve at the axial level (kN, compression
// positive) and the bending angle (degrees) in `steps` steps, to that limit strain. The steps,
// angle and level are checked before anything is built; a refused input or a cancelled run leaves
// the model as it was. On success the section and the capacities are stored in the model and the
// curve is returned (the model keeps no curve of its own). Progress 0..100, then 0.
[[nodiscard]] MomentCurvature run_curvature_chain(SectionModel& m, const ColumnInput& in,
                                                  double level, double angle, int steps,
                                                  Progress& progress);

// A model holding only the section variables of `m`, for a chain to build its section into.
SectionModel section_workspace(const SectionModel& m);
// Moves the section variables and the fiber table of `work` into `m`.
void commit_section(SectionModel& m, SectionModel& work);

}  // namespace zelqor
