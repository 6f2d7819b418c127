#pragma once
#include <vector>

#include "model/form_inputs.h"
#include "model/section_model.h"

namespace zelqor {

// The parameters of one concrete input group.
struct ConcreteGroup {
    int CONCTYPE = 0;
    double FC = 0.0, E0 = 0.0, FCU = 0.0, ECU = 0.0;
};

// The parameters of one steel input group.
struct SteelGroup {
    int STEELTYPE = 0;
    double ES = 0.0, FY = 0.0;
};

// Reads the concrete group feeding fiber type `ty` (0, 1 or 31, 2) or the steel group of type
// 11 or 12 from the material pages.
ConcreteGroup read_concrete_group(const FormInputs& in, int ty);
SteelGroup read_steel_group(const FormInputs& in, int ty);

// Copies the material parameters into fibers 1..nfib by their type: concrete fibers get
// CONCTYPE, FC, E0, FCU, ECU; steel fibers STEELTYPE, FY, ES. Only the groups some fiber uses
// are read, all before any fiber changes; a refused text, a value outside its range or an e0
// beyond its group's ecu leaves `fib` as it was.
void GEN_FIBER_MATPRO(const FormInputs& in, std::vector<TFIB>& fib, int nfib);

}  // namespace zelqor
