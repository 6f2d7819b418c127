#pragma once
#include <optional>
#include <string>
#include <vector>

#include "design/gb_column_verdict.h"
#include "forces/column_forces.h"

namespace zelqor {

// The load combinations of one member for its GB verdict, from its rows of a column-force table
// (forces in kN and kN·m, stations in m as ETABS writes them with those units; the caller has
// applied any force factors). The rows are grouped by load case, in the order the cases first
// appear in `rows`. A case's first and last stations (by station value) are the member's ends:
// their Mx and My give the end moments about x and y, and the distance between them the
// effective length lc (mm), unless `height` (mm, from the building file) is given. N is the
// largest compression of the case's stations, Mx and My the largest moment about each axis
// of any station, with its sign. A case with one station, or rows without stations, has no ends.
// `cases` names the load cases (ColumnForces::cases).
std::vector<design::GbCombination> gb_member_combinations(const std::vector<ColumnForceRow>& rows,
                                                          const std::vector<std::string>& cases,
                                                          std::optional<double> height = {});

}  // namespace zelqor
