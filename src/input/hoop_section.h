#pragma once
#include "materials/hoop_confinement.h"
#include "model/form_inputs.h"

namespace zelqor {

// The core and the longitudinal bars of the hoop calculation taken from the section of `in`,
// around a hoop of the diameter typed in `typed` wrapped round the outermost bars: a circle's
// ds, or a rectangle's bc and dc, between the hoop's centre lines (the bars' centre lines plus a
// bar and a hoop diameter); the bars along each face (the outer row and the corner bars); their
// diameter (the corner bars', the ring's on a circle); and the area of every bar of the section.
// A circle keeps a spiral when one is chosen. The other texts of `typed` stay as they are.
// Throws InputError for a section without bars in a concrete cover (a steel tube confines its
// concrete itself), for a refused section text and for a hoop diameter that does not read.
HoopTexts hoop_texts_from_section(const FormInputs& in, const HoopTexts& typed);

}  // namespace zelqor
