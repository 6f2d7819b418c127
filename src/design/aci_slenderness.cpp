#include "design/aci_slenderness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/units.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor::design {

namespace {

// 318-19 6.2.5.1(b): slenderness may be neglected in a braced column when k·lu/r ≤ 34 +
// 12·M1/M2 and ≤ 40, M1/M2 negative in single curvature (confirmed). 318-14 numbers it 6.2.5(b)
// (not confirmed) and, as far as could be found, writes it with the same sign convention; the
// result does not depend on that, the curvature being kept as such (EndMoments).
constexpr double kSkipBase = 34.0;
constexpr double kSkipSlope = 12.0;
constexpr double kSkipCap = 40.0;
// 6.6.4.4.4 (a) and (b); βdns, 6.6.4.4.2 Pc, 6.6.4.5.2 δ with 0.75·Pc, 6.6.4.5.3(a) Cm = 0.6 −
// 0.4·M1/M2 and (b) 1.0, 6.6.4.5.4 M2,min = Pu(0.6 + 0.03h) in (confirmed for 318-19; the SI
// form Pu(15 + 0.03h) mm of 318M from memory).
constexpr double kEiGross = 0.4;
constexpr double kEiConcreteWithBars = 0.2;
constexpr double kStiffnessReduction = 0.75;
constexpr double kAciCmBase = 0.6;
constexpr double kAciCmSlope = 0.4;
constexpr double kM2MinBaseInch = 0.6;
constexpr double kM2MinBaseMm = 15.0;
constexpr double kM2MinSlope = 0.03;
// 318-19 6.2.5.3 (confirmed), 318-14 6.2.6 (not confirmed): the moment with second-order
// effects at most 1.4 times the first-order moment.
constexpr double kSecondOrderCap = 1.4;

Clause clause(AciEdition e, ClauseKind kind, std::string_view n19, std::string_view n14) {
    return {aci_code(e), kind, e == AciEdition::aci318_19 ? n19 : n14};
}

}  // namespace

double aci_radius_of_rectangle(double h) { return 0.30 * h; }
double aci_radius_of_circle(double d) { return 0.25 * d; }

AciSlender aci_slender_nonsway(const AciSlenderInput& in) {
    require_not_negative("lu", in.lu);
    require_positive("k", in.k);
    require_positive("r", in.r);
    require_positive("h", in.h);
    require_positive("Ec", in.ec);
    require_positive("Ig", in.ig);
    require_not_negative("βdns", in.beta_dns);
    if (in.stiffness == EffectiveStiffness::with_bars) {
        require_not_negative("Es", in.es);
        require_not_negative("Ise", in.ise);
    }
    const AciEdition e = in.edition;
    const Clause skip = clause(e, ClauseKind::article, "6.2.5.1", "6.2.5");
    AciSlender r;
    const double ratio = -in.moments.single_curvature_positive_ratio();
    r.moment_ratio = {ratio, skip,
                      "M1/M2 = " + std::string(in.moments.single_curvature ? "−" : "") +
                          formula_number(in.moments.m1) + "/" + formula_number(in.moments.m2) +
                          " = " + format_f3(ratio)};
    const double slenderness = in.k * in.lu / in.r;
    r.slenderness = {slenderness, skip,
                     "k·lu/r = " + formula_number(in.k) + "×" + formula_number(in.lu) + "/" +
                         formula_number(in.r) + " = " + format_f2(slenderness)};
    const double limit_raw = kSkipBase + kSkipSlope * ratio;
    const double limit = std::min(limit_raw, kSkipCap);
    r.slenderness_limit = {limit, skip,
                           "34 + 12×(" + format_f3(ratio) + ") = " + format_f2(limit_raw) +
                               (limit_raw > kSkipCap ? " → 40" : "")};
    r.moment = {in.moments.m2, skip, "Mc = M2 = " + formula_number(in.moments.m2)};
    if (in.pu <= 0.0 || judge(slenderness, limit, Bound::at_most) == Verdict::pass) return r;

    const double ec_ig = in.ec * in.ig;
    const double denominator = 1.0 + in.beta_dns;
    const bool with_bars = in.stiffness == EffectiveStiffness::with_bars;
    const double ei = with_bars ? (kEiConcreteWithBars * ec_ig + in.es * in.ise) / denominator
                                : kEiGross * ec_ig / denominator;
    r.ei_eff = Term{
        ei,
        {aci_code(e), ClauseKind::equation, with_bars ? "6.6.4.4.4b" : "6.6.4.4.4a"},
        with_bars
            ? "(EI)eff = (0.2×" + formula_number(in.ec) + "×" + formula_number(in.ig) + " + " +
                  formula_number(in.es) + "×" + formula_number(in.ise) + ")/(1 + " +
                  formula_number(in.beta_dns) + ") = " + format_sci5(ei) + " N·mm²"
            : "(EI)eff = 0.4×" + formula_number(in.ec) + "×" + formula_number(in.ig) + "/(1 + " +
                  formula_number(in.beta_dns) + ") = " + format_sci5(ei) + " N·mm²"};
    const double klu = in.k * in.lu;
    const double pc = std::numbers::pi * std::numbers::pi * ei / (klu * klu) / 1000.0;
    r.pc = Term{pc,
                {aci_code(e), ClauseKind::equation, "6.6.4.4.2"},
                "Pc = π²×" + format_sci5(ei) + "/(" + formula_number(klu) +
                    ")² = " + format_f2(pc) + " kN"};

    const bool inch = in.units == AciFormulaUnits::inch_pound;
    const double base_mm = inch ? kM2MinBaseInch * kMmPerInch : kM2MinBaseMm;
    const double m2_min = in.pu * (base_mm + kM2MinSlope * in.h) / 1000.0;
    r.m2_min = Term{m2_min,
                    {aci_code(e), ClauseKind::equation, "6.6.4.5.4"},
                    "M2,min = " + formula_number(in.pu) + "×(" + formula_number(base_mm) +
                        " + 0.03×" + formula_number(in.h) + ")/1000 = " + format_f2(m2_min)};
    const bool minimum_governs = in.moments.m2 < m2_min;
    const double m2 = minimum_governs ? m2_min : in.moments.m2;
    if (in.transverse_load || minimum_governs) {
        // 6.6.4.5.3(b), and 6.6.4.5.4 taking Cm = 1.0 when M2,min governs.
        r.cm = Term{1.0,
                    in.transverse_load ? Clause{aci_code(e), ClauseKind::equation, "6.6.4.5.3b"}
                                       : Clause{aci_code(e), ClauseKind::article, "6.6.4.5.4"},
                    "Cm = 1.0"};
    } else {
        const double cm = kAciCmBase - kAciCmSlope * ratio;
        r.cm = Term{cm,
                    {aci_code(e), ClauseKind::equation, "6.6.4.5.3a"},
                    "Cm = 0.6 − 0.4×(" + format_f3(ratio) + ") = " + format_f3(cm)};
    }

    const Clause delta_clause{aci_code(e), ClauseKind::equation, "6.6.4.5.2"};
    const double capacity = kStiffnessReduction * pc;
    if (in.pu >= capacity) {
        r.verdict = SlenderVerdict::unstable;
        r.delta =
            Term{0.0, delta_clause,
                 "Pu = " + formula_number(in.pu) + " ≥ 0.75·Pc = " + format_f2(capacity) + " kN"};
        r.moment = Term{0.0, delta_clause, r.delta->formula};
        return r;
    }
    const double delta_raw = r.cm->value / (1.0 - in.pu / capacity);
    const double delta = std::max(delta_raw, 1.0);
    r.delta = Term{delta, delta_clause,
                   "δ = " + format_f3(r.cm->value) + "/(1 − " + formula_number(in.pu) + "/(0.75×" +
                       format_f2(pc) + ")) = " + format_significant(delta_raw, 5) +
                       (delta_raw < 1.0 ? " → 1.0" : "")};
    r.verdict = SlenderVerdict::magnified;
    const double mc = delta * m2;
    r.moment = Term{mc,
                    {aci_code(e), ClauseKind::equation, "6.6.4.5.1"},
                    "Mc = δ·M2 = " + format_significant(delta, 5) + "×" + format_f2(m2) + " = " +
                        format_f2(mc)};

    CheckResult cap;
    cap.key = "second_order_moment_ratio";
    cap.name = text::tr_text("design", "二阶弯矩与一阶弯矩之比");
    cap.value = delta;
    cap.limit = kSecondOrderCap;
    cap.bound = Bound::at_most;
    cap.verdict = judge(delta, kSecondOrderCap, Bound::at_most);
    cap.clauses = {clause(e, ClauseKind::article, "6.2.5.3", "6.2.6")};
    cap.formula =
        "Mc/M2 = " + format_f2(mc) + "/" + format_f2(m2) + " = " + format_f3(delta) + "; ≤ 1.4";
    r.second_order_limit = std::move(cap);
    return r;
}

}  // namespace zelqor::design
