#pragma once
#include "model/section_model.h"

namespace zelqor {

// Refuses, with a message naming the field, a section whose parts cannot stand where the mesh
// puts them: bars sticking out of the concrete or overlapping one another, rows or rings of
// bars reaching past the centre, steel shapes larger than the section, reaching into the cover,
// overlapping a bar or, the two shapes of a cross, overlapping each other but where their webs
// cross; a central tube outside the core or with a wall as thick as its radius. Sizes must already
// be non-negative and the cores positive (check_mesh_limits checks those first and then calls
// this). A SEC_TYPE no kind has is refused.
void check_geometry(const SectionVars& v);

}  // namespace zelqor
