#pragma once
#include <string>

#include "surface/capacity_check.h"
#include "text/columns.h"

namespace zelqor {

// The JSON name of a rated row's state.
inline const char* state_name(CapacityState s) {
    switch (s) {
        case CapacityState::BeyondAxial: return "beyond-axial";
        case CapacityState::NoCapacity: return "no-capacity";
        default: return "ratio";
    }
}

}  // namespace zelqor
