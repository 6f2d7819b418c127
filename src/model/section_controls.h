#pragma once
#include <string>
#include <vector>

namespace zelqor {

// The edit boxes of the section panel that section type 1..8 uses, in the panel's order (the
// boxes INPUT reads for that type). Empty for a type outside 1..8.
const std::vector<std::string>& section_controls(int sec_type);

}  // namespace zelqor
