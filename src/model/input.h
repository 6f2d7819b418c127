#pragma once
#include "model/form_inputs.h"
#include "model/section_model.h"

namespace zelqor {

// Reads the section type (Field::SectionType), the boxes of its kind (section_kinds), in the
// kind's order, and the net-concrete check box (Field::NetConcrete) into `v`. Variables the kind
// does not read keep their values. Every text is converted before `v` changes, so a refused text
// leaves `v` exactly as it was.
void INPUT(const FormInputs& in, SectionVars& v);

}  // namespace zelqor
