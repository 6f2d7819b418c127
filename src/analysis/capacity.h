#pragma once
#include "model/section_model.h"

namespace zelqor {

// Axial capacities from the fiber table: NMAX (kN, compression, positive) adds A·FC of every
// concrete fiber (types 0, 1, 2; type 31 subtracts) and A·FY of every steel fiber; NMIN (kN,
// tension, negative or 0) is minus the steel's A·FY. Sums in table order.
void CALC_NMAX(SectionModel& m);

}  // namespace zelqor
