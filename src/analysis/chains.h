#pragma once
#include "analysis/moment_curvature.h"
#include "analysis/progress.h"
#include "input/column_input.h"
#include "model/section_model.h"

namespace zelqor {

// The analysis chains of the front ends. Each converts and checks every input and computes into
// a work space before it changes the model: a refused input (InputError) or a cancelled run
// (Cancelled) leaves the model exactly as it was.

// "绘制PM": build the section (INPUT, FORM_FIBER, GEN_FIBER_MATPRO), CALC_NMAX, GEN_PM_CURVE(0),
// GEN_PM_CURVE(90). Both curves are searched together; progress 0..100, then 0.
void run_pm_chain(SectionModel& m, const ColumnInput& in, Progress& progress);

// "生成MM曲线": build the section, GEN_MM_CURVE(level), and the capacities NMAX and NMIN of the
// section built. A level outside them is refused.
void run_mm_chain(SectionModel& m, const ColumnInput& in, double level, Progress& progress);

// "弯矩-曲率": build the section, its capacities NMAX and NMIN at the P-M search's limit strain
// (Field::PmLimitStrain), and the moment-curvature curve at the axial level (kN, compression
// positive) and the bending angle (degrees) in `steps` steps, to that limit strain. The steps,
// angle and level are checked before anything is built; a refused input or a cancelled run leaves
// the model as it was. On success the section and the capacities are stored in the model and the
// curve is returned (the model keeps no curve of its own). Progress 0..100, then 0.
MomentCurvature run_curvature_chain(SectionModel& m, const ColumnInput& in, double level,
                                    double angle, int steps, Progress& progress);

// A model holding only the section variables of `m`, for a chain to build its section into.
SectionModel section_workspace(const SectionModel& m);
// Moves the section variables and the fiber table of `work` into `m`.
void commit_section(SectionModel& m, SectionModel& work);

}  // namespace zelqor
