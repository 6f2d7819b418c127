#pragma once
#include "model/form_inputs.h"
#include "model/section_model.h"

namespace zelqor {

// The start of every chain that analyses the section: INPUT, FORM_FIBER, GEN_FIBER_MATPRO.
// Every text is converted and every limit checked before the model changes: a refused input
// throws InputError and leaves the model exactly as it was.
void build_section(SectionModel& m, const FormInputs& in);

}  // namespace zelqor
