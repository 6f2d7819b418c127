#pragma once
// An independent capacity at an axial level: the trial plane of slope t whose most compressed
// point of the outline is at εcu (or whose most stretched point is at 0.01, when that limit is
// the nearer), placed by bisection on its offset until the fibers' axial force is the level. The
// outline is the rectangle B × H, or for a circular kind the circle of diameter D, whose
// points lie D/2 either side of its centre's distance from the line. It shares with the search
// only the plain fiber sum of reference_search.h.
#include <cmath>

#include "reference_search.h"

namespace zelqor::reference {

// The sums of the plane y = t·x + C with the strain limits at the outline.
inline Sums limit_plane(const SectionModel& m, double t, double C, double ecu) {
    const double B = m.SEC_B, H = m.SEC_H;
    // Signed distances below the line; the side above is compressed.
    double most_compressed = HUGE_VAL, most_stretched = -HUGE_VAL;
    const SectionKind* kind = find_section_kind(m.SEC_TYPE);
    if (kind != nullptr && kind->circular) {
        const double centre = C / std::sqrt(1 + t * t);
        most_compressed = centre - H / 2;
        most_stretched = centre + H / 2;
    } else {
        const double x[4] = {-B / 2, B / 2, B / 2, -B / 2}, y[4] = {-H / 2, -H / 2, H / 2, H / 2};
        for (int k = 0; k < 4; ++k) {
            const double d = (t * x[k] - y[k] + C) / std::sqrt(1 + t * t);
            most_compressed = std::fmin(most_compressed, d);
            most_stretched = std::fmax(most_stretched, d);
        }
    }
    double phi = HUGE_VAL;
    if (most_compressed < 0) phi = std::fmin(phi, ecu / most_compressed);
    if (most_stretched > 0) phi = std::fmin(phi, 0.01 / most_stretched);
    return plane(m, t, C, phi);
}

// The plane of slope t at the axial level (kN), by bisection: the force falls as the line
// moves up (C grows), from NMAX far below the section to NMIN far above it.
inline Sums plane_at_level(const SectionModel& m, double t, double level, double ecu) {
    const double span = (m.SEC_B + m.SEC_H) * (1 + std::fabs(t));
    double low = -span, up = span;
    while (-limit_plane(m, t, low, ecu).S / 1000 < level) low *= 2;
    while (-limit_plane(m, t, up, ecu).S / 1000 > level) up *= 2;
    for (int i = 0; i < 200; ++i) {
        const double mid = low + (up - low) / 2;
        if (mid == low || mid == up) break;
        if (-limit_plane(m, t, mid, ecu).S / 1000 >= level)
            low = mid;
        else
            up = mid;
    }
    return limit_plane(m, t, low, ecu);
}

}  // namespace zelqor::reference
