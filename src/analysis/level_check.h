#pragma once
#include <string>
#include <vector>

#include "analysis/capacity.h"
#include "analysis/mm_curve.h"
#include "model/section_model.h"

namespace zelqor {

// A searched point may miss its axial level when the search settings are coarse (few sweeps or
// intervals, a very large λ). A miss of more than this share of NMAX − NMIN is reported.
constexpr double kLevelTolerance = 0.005;

// Whether a plane carrying the axial force `reached` lies off `level`.
bool off_level(double reached, double level, const AxialCapacity& range);

// Per point 0..NPM of the stored P-M curve about X (ANG 0) or Y (ANG 90): whether it lies off
// its level of the axial ladder. The end points never do.
std::vector<bool> pm_off_level(const SectionModel& m, double ANG);
// Per point 0..NMM of the stored Mx-My curve: whether the axial force it reached (MM_P) lies
// off P_LEVEL.
std::vector<bool> mm_off_level(const SectionModel& m);

// The warnings for the user about the stored curves, "" when every point is on its level: how
// many points miss, the worst of them, and which settings to change.
std::string pm_level_warning(const SectionModel& m);
std::string mm_level_warning(const SectionModel& m);
// The same for the rings of a surface: ring i was searched at levels[i].
std::string surface_level_warning(const std::vector<MmPoints>& rings,
                                  const std::vector<double>& levels, const AxialCapacity& range);

}  // namespace zelqor
