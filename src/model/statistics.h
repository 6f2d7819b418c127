#pragma once
#include <array>
#include <string>

#include "model/section_model.h"

namespace zelqor {

// Areas (mm²) and ratios (percent) of the section.
struct SectionStats {
    double Ag = 0.0;           // gross area from the outline
    double Ac = 0.0;           // concrete (deduction fibers subtracted)
    double As = 0.0;           // reinforcing bars
    double Aa = 0.0;           // structural steel
    double bar_ratio = 0.0;    // As / Ag · 100
    double steel_ratio = 0.0;  // Aa / Ag · 100
};

// The statistics of the model's fiber table. A zero gross area is refused (InputError).
SectionStats CALC_RATIO(const SectionModel& m);

// The six texts in the order of the boxes Edit36, Edit31, Edit37, Edit38, Edit39, Edit40.
std::array<std::string, 6> stats_texts(const SectionStats& s);

}  // namespace zelqor
