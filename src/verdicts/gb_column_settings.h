#pragma once
#include <optional>

#include "design/gb_column_verdict.h"
#include "model/form_inputs.h"

namespace zelqor {

// The column's design settings from its fields (Field::DesignCode and the four after it):
// nothing when its design code is none. Throws InputError, naming the field, for an item out
// of its list, and for GB with no seismic words.
std::optional<design::GbColumnSettings> gb_column_settings(const FormInputs& in);

}  // namespace zelqor
