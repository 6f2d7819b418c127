#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "model/field_ranges.h"

namespace zelqor {

// The axial levels of a list as a person types it, in kN, compression positive: "1200, 3600".
// The Chinese comma, the semicolons and 、 separate like the comma; blanks around a level are
// ignored, and so are empty places between separators. Throws InputError naming the field by
// `label` (already in the user's language) when a piece is not a number, when there is no level,
// when a level is outside `range` or when there are more than `most` levels.
std::vector<double> parse_level_list(const std::string& text, const std::string& label,
                                     const FieldRange& range, std::size_t most);

}  // namespace zelqor
