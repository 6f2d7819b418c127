#pragma once
#include <string>
#include <vector>

#include "analysis/mm_curve.h"
#include "analysis/progress.h"
#include "input/column_input.h"
#include "model/section_model.h"

namespace zelqor {

// The largest surface: (NPM + 1) × (NMM + 1) nodes keep the node and line tables within about a
// hundred megabytes.
constexpr long long kMaxSurfaceNodes = 2'000'000;

// The axial level i (1..NPM−1) of the surface: i/NPM of the way from NMIN to NMAX.
double pmm_level(int i, int NPM, double NMIN, double NMAX);

// Stacks the Mx-My curves of the levels 1..NPM−1 (curves[i−1], points 1..NMM taken) into PMM_P,
// PMM_X, PMM_Y (resized, existing elements kept), closes the stack with the end levels at
// (0, 0, NMIN) and (0, 0, NMAX), and places the three axes at 1.1 times the largest positive Mx
// and My of the levels and 1.1 × NMAX. Uses NPM, NMM, NMIN and NMAX of `m`.
void store_pmm_levels(SectionModel& m, const std::vector<MmPoints>& curves);

// The surface nodes NODE[1..NNODE] (point j of level i is node i·NMM + j) and the force
// combinations as nodes FNODE[1..NFNODE]. The marks of the last capacity check (FNODE_EXCEEDS)
// are cleared.
void GEN_PMM_NODE(SectionModel& m);

// The surface lines FRAME[1..NFRAME]: the ring of every level (kind 1, closing segment kind 2),
// then the meridians between neighbouring levels (kind 3).
void GEN_PMM_LINE(SectionModel& m);

// "生成三维PMM曲面图" without the view: NMM from Field::MmAngleIntervals, NPM from
// Field::PmAxialIntervals, build the section, CALC_NMAX, one Mx-My curve per level (all levels in
// parallel) and the surface tables. MM_X, MM_Y and P_LEVEL are left at the curve of the last level.
// Every input is checked and everything computed before the model changes; progress 0..100, then 0.
// Whoever shows the surface then resets its view (show_new_surface) and fits it (ZOOM_ALL twice).
// Returns the warning about ring points that missed their levels ("" when none did).
std::string run_surface_chain(SectionModel& m, const ColumnInput& in, Progress& progress);

}  // namespace zelqor
