#pragma once
#include <string>

namespace zelqor {

// The values a number control may take whatever the section type: bounds an engineer never
// reaches, so that no input, however large or small, can overflow into an infinite or invalid
// result. Relations between fields (a cover against its width, e0 against ecu) and the mesh
// counts, whose limits depend on the section type, are checked where the section is built.
struct FieldRange {
    double least = 0.0;
    double most = 0.0;
    bool least_excluded = false;  // the value must be greater than `least`, not equal to it
    // The range in the user's words, for the message, written in Chinese: shown through
    // text::tr_text("model", allowed).
    const char* allowed = "";
};

// The range of a control, or nullptr when the control's number has none here.
const FieldRange* field_range(const std::string& control);

// Whether `value` lies in `range`.
bool in_range(double value, const FieldRange& range);

}  // namespace zelqor
