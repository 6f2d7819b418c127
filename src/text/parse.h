#pragma once
#include <string>
#include <string_view>

namespace zelqor {

// Strict conversion of what a user typed. Blanks around the number are allowed; everything
// else must be the number. A bad text throws InputError naming the field by `label`.

// Whole decimal number with optional sign ("12", " -3 "); "12.0", "1e3" and "" are refused.
int parse_int(std::string_view text, const std::string& label);

// Real number: optional sign, digits with an optional point, optional exponent
// ("2200", "-0.0035", ".5", "1.", "1e3"). "inf", "nan", hex and out-of-range values are refused.
double parse_real(std::string_view text, const std::string& label);

// Non-throwing forms for readers of files: true and the value when the whole text is a number.
bool try_parse_int(std::string_view text, int& value);
bool try_parse_real(std::string_view text, double& value);

// Removes leading and trailing characters with codes up to 32 (blanks and control characters).
std::string_view trim_blanks(std::string_view text);

}  // namespace zelqor
