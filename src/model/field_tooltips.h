#pragma once
#include <string>

#include "model/field.h"

namespace zelqor {

// The tooltip of an input field for section type `sec_type`: its label as the window shows
// it, then what it takes: the allowed range with its unit, or its unit ("单位：MPa"), or the
// kind of number (an integer count, a strain, a column number).
std::string field_tooltip(Field f, int sec_type);

}  // namespace zelqor
