#pragma once
#include <optional>
#include <string>

#include "design/check_result.h"
#include "design/end_moments.h"

namespace zelqor::design {

// The second-order moment of a column about one axis by GB 50010-2010 6.2.3–6.2.5.
struct GbSecondOrderInput {
    double n = 0.0;      // N, kN, compression positive
    EndMoments moments;  // M1, M2 in kN·m and the curvature
    double lc = 0.0;     // the effective length lc, mm
    double h = 0.0;      // the depth in the bending direction (a circle's diameter), mm
    double h0 = 0.0;     // the effective depth (a circle: r + rs), mm
    double i = 0.0;      // the radius of gyration in the bending direction, mm
    double area = 0.0;   // A, mm²
    double fc = 0.0;     // MPa, design value
};

// Every value of the clauses with its clause and its formula text.
struct GbSecondOrder {
    // 6.2.3: the member may keep its first-order moment when M1/M2 ≤ 0.9, N/(fc·A) ≤ 0.9 and
    // lc/i ≤ 34 − 12·M1/M2 (M1/M2 positive in single curvature).
    Term moment_ratio;
    Term axial_ratio;
    Term slenderness;
    Term slenderness_limit;
    bool skipped = false;  // the first-order moment stands (also for N ≤ 0: no compression)
    std::string reason;    // why it is skipped or not, in the language in use
    // 6.2.4, 6.2.5 when not skipped.
    std::optional<Term> cm;         // 0.7 + 0.3·M1/M2, at least 0.7
    std::optional<Term> ea;         // max(20 mm, h/30)
    std::optional<Term> zeta_c;     // 0.5·fc·A/N, at most 1
    std::optional<Term> eta_ns;     // 1 + (lc/h)²·ζc/(1300·(M2/N + ea)/h0)
    std::optional<Term> cm_eta_ns;  // at least 1
    Term moment;                    // M = Cm·ηns·M2, or M2 when skipped, kN·m
};

// Throws InputError for h, h0, i, A or fc not above zero, lc negative, or h0 above h.
GbSecondOrder gb_second_order(const GbSecondOrderInput& in);

// The radius of gyration of a rectangle (h/√12) and of a circle (D/4), mm.
double rectangle_radius_of_gyration(double h);
double circle_radius_of_gyration(double d);

}  // namespace zelqor::design
