#pragma once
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

// A model holding only the section variables of `m`, for a chain to build its section into.
SectionModel section_workspace(const SectionModel& m);
// Moves the section variables and the fiber table of `work` into `m`.
void commit_section(SectionModel& m, SectionModel& work);

}  // namespace zelqor
