#pragma once
#include <string>

#include "model/field.h"

namespace zelqor {

// A field's label for section type `sec_type` in quotation marks (“截面宽度B”), as the
// messages about its value name it.
std::string quoted_label(Field field, int sec_type);

// Refuses a field's value: "“label”为 value，超出允许范围：allowed。", thrown as InputError.
[[noreturn]] void refuse_field_value(Field field, int sec_type, const std::string& value,
                                     const std::string& allowed);

}  // namespace zelqor
