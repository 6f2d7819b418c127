#pragma once
#include <string>
#include <vector>

#include "model/section_model.h"

namespace zelqor {

// How a combination stands against the surface.
enum class CapacityState {
    Ratio,        // `ratio` is the demand/capacity ratio at the combination's axial force
    BeyondAxial,  // P lies beyond NMIN or NMAX: no capacity at that level
    NoCapacity,   // a moment at a level whose capacity contour has no moment (an end point)
};

// One combination checked: its number in the force table, its forces (amplification
// factors applied) and its ratio.
struct CapacityRow {
    int number = 0;
    double P = 0.0, MX = 0.0, MY = 0.0;
    CapacityState state = CapacityState::Ratio;
    double ratio = 0.0;

    bool exceeds() const { return state != CapacityState::Ratio || ratio > 1.0; }
};

// The check of every combination, governing combination first.
struct CapacityCheck {
    std::vector<CapacityRow> rows;
    int NPM = 0;  // axial divisions and Mx-My divisions of the surface that was used
    int NMM = 0;
    int exceeding = 0;  // combinations above 1 or beyond capacity
};

// The demand/capacity ratio at constant axial force: at P the capacity contour is interpolated
// linearly between the two Mx-My rings of the generated surface whose levels bracket P (the end
// levels at NMIN and NMAX are single points), and the ratio is the length of the moment
// vector (MX, MY) over the contour's radius in the same direction. Zero moment gives 0.
CapacityRow check_demand(const SectionModel& m, double P, double MX, double MY);

// Throws InputError, saying what to do first, when the model has no generated surface or no
// force nodes on it.
void require_surface_and_forces(const SectionModel& m);

// Checks the force nodes FNODE (1..NFNODE) of the generated surface and sorts them with the
// governing combination first. Throws InputError when no surface or no force exists.
CapacityCheck check_capacity(const SectionModel& m);

// The ratio column's text: "%0.3F", or the words for a combination beyond capacity.
std::string ratio_text(const CapacityRow& row);

// Marks the force nodes whose combination exceeds its capacity in `check` (FNODE_EXCEEDS), for
// the 3D view to draw them in red. The check must be of the model's current force nodes; rows
// numbered outside 1..NFNODE are ignored.
void mark_exceeding(SectionModel& m, const CapacityCheck& check);

// The lines above the table: the surface used (NPM, NMM), the number of combinations and of
// those above 1, and the governing combination with its ratio.
std::vector<std::string> capacity_summary(const CapacityCheck& check);

}  // namespace zelqor
