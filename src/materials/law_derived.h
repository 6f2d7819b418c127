#pragma once
#include <string>
#include <vector>

#include "materials/law_table.h"

namespace zelqor {

// The values a zone's law derives from the material `m` (read_zone_material), as the window
// shows them beside the law's boxes and the report prints them (the law's `derived`): the code
// curve's n, ε0 and εcu (from fcu,k); Mander's f'cc, εcc, r and the secant modulus Esec;
// hardening steel's stress fu at its fracture strain. None for a law that derives nothing.
std::vector<DerivedValue> law_derived_values(const Law& law, const TFIB& m);

// "n = 1.833，ε0 = 0.00205，εcu = 0.0032": each value to four significant digits.
std::string derived_values_text(const std::vector<DerivedValue>& values);

}  // namespace zelqor
