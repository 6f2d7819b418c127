#pragma once
#include <string>
#include <vector>

#include "model/form_inputs.h"
#include "model/section_model.h"

namespace zelqor {

// OpenSees material numbers of the fiber types, from the material pages.
struct OpenSeesMaterials {
    int edge_concrete = 1;   // type 0, Edit68
    int core_concrete1 = 2;  // type 1 and the deduction fibers (type 31), Edit69
    int core_concrete2 = 3;  // type 2, Edit70
    int rebar = 11;          // type 11, Edit71
    int steel = 12;          // type 12, Edit72

    // The material number of a fiber type; 0 for a code that is not a fiber type.
    int of_type(int TY) const;
};

// Edit68 to Edit72 as whole numbers, in that order.
OpenSeesMaterials read_opensees_materials(const FormInputs& in);

// "section Fiber 1 {", one "fiber X Y A material" line per fiber in table order, "}". A
// deduction fiber (type 31) is written with its area negated and the core concrete (1)
// material, so OpenSees sums the same net section as the analysis.
std::vector<std::string> opensees_section_lines(const SectionModel& m,
                                                const OpenSeesMaterials& materials);

// The OpenSees button: reads the material numbers, rebuilds the section from the inputs and
// returns the command lines. A bad text throws InputError before the model changes.
std::vector<std::string> GEN_OPENSEES_SECTION(SectionModel& m, const FormInputs& in);

}  // namespace zelqor
