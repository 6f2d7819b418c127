#pragma once
#include <cmath>

#include "model/section_model.h"

namespace zelqor::test {

// In place of a generated surface, five rings of `nmm` points that are circles: radius 0 at
// −1000 kN, 300 kN·m at 0, 400 at 1000 kN, 200 at 2000 kN and 0 at 3000 kN, so every ratio is
// known by hand.
inline void set_circular_surface(SectionModel& m, int nmm = 36) {
    m.PMM_NPM = 4;
    m.PMM_NMM = nmm;
    m.NMIN = -1000;
    m.NMAX = 3000;
    const double radius[5] = {0, 300, 400, 200, 0};
    m.PMM_P.resize(5);
    m.PMM_X.assign(5, std::vector<double>(static_cast<std::size_t>(nmm) + 1));
    m.PMM_Y.assign(5, std::vector<double>(static_cast<std::size_t>(nmm) + 1));
    for (int i = 0; i <= 4; ++i) {
        m.PMM_P[static_cast<std::size_t>(i)] = -1000 + 1000.0 * i;
        for (int j = 1; j <= nmm; ++j) {
            const double a = j * 2 * M_PI / nmm;
            m.PMM_X[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                radius[i] * std::cos(a);
            m.PMM_Y[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                radius[i] * std::sin(a);
        }
    }
    m.NODE.resize(static_cast<std::size_t>(5 * nmm));
}

}  // namespace zelqor::test
