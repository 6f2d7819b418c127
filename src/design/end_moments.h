#pragma once

namespace zelqor::design {

// The bending moments at the two ends of a member about one axis (kN·m): M2 the larger in
// magnitude, M1 the smaller, and whether the member bends in single curvature (the moment keeps
// its sign along the member) or in double curvature. The codes write the ratio M1/M2 with
// opposite signs (GB 50010: positive in single curvature; ACI 318-19: negative), so the
// curvature is kept as such and each code forms its own signed ratio.
struct EndMoments {
    double m1 = 0.0;  // |M1| ≤ |M2|
    double m2 = 0.0;  // |M2|
    bool single_curvature = true;

    // M1/M2 positive in single curvature, negative in double; 1 when both moments are zero
    // (a uniform moment of nought: the largest Cm and the strictest slenderness limit).
    double single_curvature_positive_ratio() const;
};

// The end moments from the moment diagram's values at the two ends (as a member's force table
// gives them at its first and last station, in one sign convention along the member): the same
// sign is single curvature, opposite signs double; an end at zero counts as single curvature.
EndMoments end_moments(double moment_at_start, double moment_at_end);

}  // namespace zelqor::design
