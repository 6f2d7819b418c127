#pragma once
#include <vector>

#include "model/section_model.h"

namespace zelqor {

// One fiber under a plane of strains.
struct FiberState {
    double strain = 0.0;   // tension positive
    double stress = 0.0;   // MPa, tension positive, by the fiber's law
    bool yielded = false;  // a steel fiber at or past its yield strain fy/Es, either way
};

// The fibers of a section under the plane ε = ε0 + φ·d, d = X·sin θ + Y·cos θ (mm from the
// centre of the bounding rectangle), as in moment_curvature.h, and what they carry.
struct SectionState {
    double eps0 = 0.0, phi = 0.0, angle = 0.0;  // φ in 1/m, θ in degrees
    std::vector<FiberState> fibers;             // in the order of the fiber table FIB
    double P = 0.0;                             // kN, compression positive
    double Mx = 0.0, My = 0.0;                  // kN·m: Σσ·A·Y and Σσ·A·X
    double M = 0.0;                             // Mx·cos θ + My·sin θ, the curve's moment
    double strain_min = 0.0, strain_max = 0.0;  // over the fibers
    // The limit outline (limit_outline) along d: its least and greatest d, mm.
    double d_low = 0.0, d_high = 0.0;
    // The depth of the compressed side, from the most compressed point of the limit outline
    // (limit_outline: a rectangle's corner, a circle's edge) to where the strain is 0 along d,
    // mm; 0 when nothing is compressed, the outline's whole depth along d when nothing is
    // stretched.
    double depth = 0.0;
};

// The state of the fibers of `m` (with their materials) under a plane of strains: each fiber's
// strain and stress by its law, the steel that has yielded, and the resultants. A deduction
// fiber takes its stress out of the sums.
SectionState fiber_state(const SectionModel& m, double eps0, double phi, double angle);

}  // namespace zelqor
