#pragma once
#include <string>

namespace zelqor {

// What a check must say when a force factor (Field::ForceFactorP, ForceFactorMx, ForceFactorMy)
// is 0: every combination's P, MX or MY is then checked as 0, so every member may pass whatever its
// forces. Names each such factor by its label; "" when none is 0.
std::string zero_factor_note(double AMP_P, double AMP_MX, double AMP_MY);

}  // namespace zelqor
