#pragma once
#include "input/column_input.h"
#include "model/section_model.h"

namespace zelqor {

// The start of every chain that analyses the section: the section part of the input, the mesh
// (FORM_FIBER) and the materials of the zones its fibers use (GEN_FIBER_MATPRO). Everything is
// checked before the model changes: a refused input throws InputError and leaves the model
// exactly as it was.
void build_section(SectionModel& m, const ColumnInput& in);

}  // namespace zelqor
