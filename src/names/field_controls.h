#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/field.h"
#include "model/form_inputs.h"

namespace zelqor {

// The control name of every input field (Edit1, ComboBox1, CheckBox1, ...): the window's object
// name of its box, the key of `--set` and of a section file. The core names a field by its
// identifier (model/field.h); these names are for the edges only.
const std::string& control_name(Field f);

// The field a control name stands for (exactly: names are case sensitive), or nothing for a name
// that is no input control.
std::optional<Field> find_field(std::string_view control);

// True when `control` names an input control.
inline bool is_input_control(std::string_view control) { return find_field(control).has_value(); }

// The text of the input control named `control`; throws InputError for a name that is not an
// input control.
const std::string& control_text(const FormInputs& inputs, const std::string& control);

// Sets the text of the input control named `control`; throws InputError for a name that is not
// an input control.
void set_control_text(FormInputs& inputs, const std::string& control, const std::string& text);

}  // namespace zelqor
