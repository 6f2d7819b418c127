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

// The P-M-M surface as the surface chain computes it: the Mx-My curve of every level 1..NPM−1
// (levels[i−1] at pmm_level(i, ...)) between the capacities NMIN and NMAX, and the warning about
// ring points that missed their levels ("" when none did).
struct PmmSurface {
    int NPM = 0, NMM = 0;
    double NMAX = 0.0, NMIN = 0.0;
    std::vector<MmPoints> levels;
    std::string warning;
};

// Stacks the Mx-My curves of the levels 1..NPM−1 (points 1..NMM taken) into PMM_P, PMM_X,
// PMM_Y (resized, existing elements kept), closes the stack with the end levels at (0, 0, NMIN)
// and (0, 0, NMAX), and places the three axes at 1.1 times the largest positive Mx and My of
// the levels and 1.1 × NMAX. Sets PMM_NPM and PMM_NMM.
void store_pmm_levels(SectionModel& m, const PmmSurface& surface);

// The surface nodes NODE[1..NNODE] (point j of level i is node i·NMM + j) and the force
// combinations as nodes FNODE[1..NFNODE]. The marks of the last capacity check (FNODE_EXCEEDS)
// are cleared.
void GEN_PMM_NODE(SectionModel& m);

// The surface lines FRAME[1..NFRAME]: the ring of every level (kind 1, closing segment kind 2),
// then the meridians between neighbouring levels (kind 3).
void GEN_PMM_LINE(SectionModel& m);

// "生成三维PMM曲面图" without the view: NMM from Field::MmAngleIntervals, NPM from
// Field::PmAxialIntervals, build the section, CALC_NMAX and one Mx-My curve per level (all levels
// in parallel). Every input is checked and everything computed before the model changes; on
// success the section and its capacities are stored in the model and the surface is returned
// (no curve of the model changes). Progress 0..100, then 0.
[[nodiscard]] PmmSurface run_surface_chain(SectionModel& m, const ColumnInput& in,
                                           Progress& progress);

// Keeps the surface in the model: its levels (store_pmm_levels), nodes with the force nodes
// (GEN_PMM_NODE) and lines (GEN_PMM_LINE). Whoever shows it then resets its view
// (show_new_surface) and fits it (ZOOM_ALL twice).
void store_surface(SectionModel& m, const PmmSurface& surface);

}  // namespace zelqor
