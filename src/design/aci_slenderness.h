#pragma once
#include <optional>
#include <string>

#include "design/aci_strength.h"
#include "design/check_result.h"
#include "design/end_moments.h"

namespace zelqor::design {

// (EI)eff of 6.6.4.4.4: (a) 0.4·Ec·Ig/(1 + βdns), (b) (0.2·Ec·Ig + Es·Ise)/(1 + βdns).
enum class EffectiveStiffness { gross_section, with_bars };

// A column of a non-sway (braced) frame by the moment magnifier of 6.6.4.5.
struct AciSlenderInput {
    AciEdition edition = AciEdition::aci318_19;
    AciFormulaUnits units = AciFormulaUnits::si;
    double pu = 0.0;     // kN, compression positive
    EndMoments moments;  // kN·m
    double lu = 0.0;     // unsupported length, mm
    double k = 1.0;      // effective length factor
    double r = 0.0;      // radius of gyration, mm (aci_radius_of_rectangle / _of_circle)
    double h = 0.0;      // depth in the direction considered, mm (for M2,min)
    double ec = 0.0;     // MPa
    double ig = 0.0;     // mm⁴
    double es = 0.0;     // MPa, for (b)
    double ise = 0.0;    // mm⁴, the bars about the section's centroid, for (b)
    double beta_dns = 0.6;
    EffectiveStiffness stiffness = EffectiveStiffness::gross_section;
    bool transverse_load = false;  // loads between the supports: Cm = 1.0 (6.6.4.5.3b)
};

// How the column ends.
enum class SlenderVerdict {
    neglected,  // 6.2.5.1 lets the slenderness be neglected: Mc = M2
    magnified,  // Mc = δ·M2
    unstable,   // Pu ≥ 0.75·Pc: no δ; the column buckles
};

struct AciSlender {
    // The code's M1/M2: negative in single curvature, positive in double (318-19 6.2.5.1 and
    // 6.6.4.5.3; the same convention is written for 318-14, see aci_slenderness.cpp).
    Term moment_ratio;
    Term slenderness;        // k·lu/r
    Term slenderness_limit;  // min(34 + 12·M1/M2, 40)
    SlenderVerdict verdict = SlenderVerdict::neglected;
    std::optional<Term> ei_eff;  // N·mm²
    std::optional<Term> pc;      // kN
    std::optional<Term> m2_min;  // Pu·(15 + 0.03·h) mm, kN·m
    std::optional<Term> cm;
    std::optional<Term> delta;
    Term moment;  // Mc, kN·m (M2 when neglected, 0 when unstable)
    std::optional<CheckResult> second_order_limit;  // Mc ≤ 1.4·M2 (318-19 6.2.5.3, 318-14 6.2.6)
};

// Throws InputError for lu negative, k, r, h, Ec, Ig not above zero, βdns negative, or, for (b),
// Es or Ise negative. Pu ≤ 0 (no compression) neglects the slenderness.
AciSlender aci_slender_nonsway(const AciSlenderInput& in);

// r by 6.2.5.2 of 318-19 (6.2.5.1 of 318-14 not confirmed): 0.30·h for a rectangle (h in the
// direction considered), 0.25·D for a circle.
double aci_radius_of_rectangle(double h);
double aci_radius_of_circle(double d);

}  // namespace zelqor::design
