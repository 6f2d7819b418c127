#pragma once
#include <optional>
#include <vector>

#include "analysis/progress.h"
#include "model/section_model.h"

namespace zelqor {

// The most curvature steps of one moment-curvature curve.
constexpr int kMaxCurvatureSteps = 100'000;
// The bending direction is any angle from −360 to 360 degrees.
constexpr double kMaxBendingAngle = 360.0;

// What a moment-curvature curve is asked for.
struct CurvatureSettings {
    double level = 0.0;  // the axial force P held at every step, kN, compression positive
    double angle = 0.0;  // the direction of the moment vector, degrees: 0 about X (Mx), 90 My
    int steps = 100;     // curvature steps from 0 to the ultimate (1..kMaxCurvatureSteps)
    double ecu =
        -0.0035;  // the concrete limit strain (negative): the P-M search's (Field::PmLimitStrain)
};

// Which limit ended the curve.
enum class CurvatureLimit {
    Concrete,     // the most compressed point of the limit outline (limit_outline) reached ecu
    Steel,        // a tension steel fiber reached its limit: 0.01, or a hardening law's εsu
    Equilibrium,  // past this curvature no strain at the centre holds the axial force
};

// Why the curve has, or has not, a first-yield point.
enum class FirstYield {
    Found,          // a tension steel fiber reached fy/Es before the ultimate
    NoSteel,        // the section has no steel fiber
    NotReached,     // no tension steel fiber yields before the ultimate
    UnderAxialLoad  // tension steel has yielded under the axial force alone, at zero curvature
};

// One point of the curve. φ in 1/m (the fibers' coordinates are in mm: 1/m = 1000 × 1/mm).
struct CurvaturePoint {
    double phi = 0.0;  // curvature, 1/m
    double M = 0.0;    // moment about the chosen direction, kN·m
};

// One step of the curve.
struct CurvatureStep {
    double phi = 0.0;     // curvature, 1/m
    double eps0 = 0.0;    // strain at the centre of the bounding rectangle (tension positive)
    double M = 0.0;       // moment about the chosen direction, kN·m (≥ 0 on the rising branch)
    double M_perp = 0.0;  // moment about the perpendicular direction (angle + 90°), kN·m
    double P = 0.0;       // the axial force the fibers carry, kN (the level, within rounding)
    double depth = 0.0;   // neutral axis depth from the outline's most compressed point, mm
};

// A moment-curvature curve at one axial force and one bending direction.
//
// The plane of strains is ε = ε0 + φ·d, d = X·sin θ + Y·cos θ (mm from the centre of the
// bounding rectangle, where the P-M and Mx-My searches take their moments), θ the angle. The
// moments are those of the Mx-My curve, Mx = Σσ·A·Y and My = Σσ·A·X, turned to the direction:
// M = Mx·cos θ + My·sin θ, M_perp = −Mx·sin θ + My·cos θ. Angle 0 stretches the side of +Y and
// gives Mx; angle 180 stretches −Y, like the P-M search about X, and gives −Mx as M.
struct MomentCurvature {
    CurvatureSettings settings;
    double NMAX = 0.0, NMIN = 0.0;     // the axial capacities at ecu (axial_capacity)
    std::vector<CurvatureStep> steps;  // steps 1..N at φu·k/N; the last is the ultimate
    CurvatureLimit limit = CurvatureLimit::Concrete;
    FirstYield yield = FirstYield::NotReached;
    std::optional<CurvaturePoint> first_yield;  // φy, My: only when yield is Found
    CurvaturePoint peak;                        // the step of the largest M
    CurvaturePoint ultimate;                    // φu, Mu: the last step
    std::optional<double> ductility;            // φu/φy, with a first-yield point
    // The equal-area bilinear curve: the line through the origin and the first-yield point up
    // to (φy', My'), then My' to φu, with the area of the curve up to φu (the steps by
    // trapezoids). Absent without a first-yield point or when no such My' exists.
    std::optional<CurvaturePoint> idealised_yield;
};

// Refuses (InputError naming the field, quoting the value and saying what is allowed) steps
// outside 1..kMaxCurvatureSteps, an angle that is not a number from −360 to 360, a level that
// is not finite.
void check_curvature_settings(const CurvatureSettings& s);

// The moment-curvature curve of the section of `m` (fibers with their materials): at each
// curvature the strain at the centre is found for the axial force by bracketing and Brent's
// method, the fibers evaluated by the plane-search kernel with their laws (monotonic loading on
// the envelope). First the ultimate curvature φu is found (the first limit reached as the
// curvature grows), then the curve runs in steps of φu/N; the first yield is found the same way.
// A level not strictly between NMIN and NMAX (where the section carries no moment) is refused.
// Reports progress 0..100; throws Cancelled when cancelled.
MomentCurvature compute_moment_curvature(const SectionModel& m, const CurvatureSettings& s,
                                         Progress& progress);

}  // namespace zelqor
