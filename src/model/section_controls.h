#pragma once
#include <string>
#include <vector>

namespace zelqor {

// The edit boxes of the section panel that a section type uses, in the panel's order (the
// boxes INPUT reads for that type: SectionKind::panel_controls). Empty for a type no kind has.
const std::vector<std::string>& section_controls(int sec_type);

}  // namespace zelqor
