#pragma once
#include <vector>

#include "materials/law_table.h"

namespace zelqor {

// The laws of each family, in the order of the selector's items (concrete_laws.cpp,
// steel_laws.cpp): a new law is one entry here plus its stress in law_stress_body.h.
const std::vector<Law>& concrete_laws();
const std::vector<Law>& steel_laws();

// A compressive value as OpenSees' concrete takes it: negative (0 stays 0), in its number format.
std::string opensees_compressive(double value);
// A value in OpenSees' number format.
std::string opensees_number(double value);

}  // namespace zelqor
