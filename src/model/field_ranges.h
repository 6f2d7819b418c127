#pragma once
#include "model/field.h"

namespace zelqor {

// The values a number control may take: bounds an engineer never reaches, so that no input,
// however large or small, can overflow into an infinite or invalid result, and a least value
// below which the quantity means nothing physical (a steel plate thinner than 1 mm, a concrete
// weaker than 1 MPa), so that no near-zero text passes for a "greater than 0". Relations between
// fields (a cover against its width, e0 against ecu, fcu against fc) and the mesh counts, whose
// limits depend on the section type, are checked where the section and the laws are read.
struct FieldRange {
    double least = 0.0;
    double most = 0.0;
    bool least_excluded = false;  // the value must be greater than `least`, not equal to it
    // The range in the user's words, for the message, written in Chinese: shown through
    // text::tr_text("model", allowed).
    const char* allowed = "";
};

// The range of a field whatever the section type, or nullptr when the field's number has none
// here.
const FieldRange* field_range(Field f);
// The range of a field for section type `sec_type`: Field::CoverOrWall is a concrete cover (0
// allowed) for the kinds with bars and a steel tube's wall (at least 1 mm) for the kinds with a
// steel wall.
const FieldRange* field_range(Field f, int sec_type);

// Whether `value` lies in `range`.
bool in_range(double value, const FieldRange& range);

}  // namespace zelqor
