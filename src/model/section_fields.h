#pragma once
#include <vector>

#include "model/field.h"

namespace zelqor {

// The edit boxes of the section panel that a section type uses, in the panel's order (the
// boxes INPUT reads for that type: SectionKind::panel_fields). Empty for a type no kind has.
const std::vector<Field>& section_fields(int sec_type);

}  // namespace zelqor
