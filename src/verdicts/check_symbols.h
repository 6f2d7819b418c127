#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zelqor {

// The short symbol of a design check by its key, for the grid's cells: "S/R" (the P-M-M ratio),
// "μN" (the axial ratio), "ρmin", "ρ1,min", "ρmax", "ρ1,max"; the key itself for another.
std::string check_symbol(std::string_view key);
// The check keys a member's verdict may have as governing, in the order of the checks.
const std::vector<std::string_view>& design_check_keys();

}  // namespace zelqor
