#include "design/aci_strength.h"

#include <algorithm>

#include "design/units.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor::design {

namespace {

// Table 22.2.2.4.3 (both editions): 0.85 for 2500 ≤ f'c ≤ 4000 psi, 0.85 − 0.05(f'c − 4000)/1000
// between, 0.65 from 8000 psi (inch-pound form confirmed). The SI form of ACI 318M (17 and
// 28 MPa, a step of 7 MPa, 55 MPa) is from memory, not confirmed.
struct Beta1Form {
    double least, upper_plateau, step, lower_plateau;  // in the form's unit
};
constexpr Beta1Form kBeta1InchPound{2500.0, 4000.0, 1000.0, 8000.0};  // psi
constexpr Beta1Form kBeta1Si{17.0, 28.0, 7.0, 55.0};                  // MPa
constexpr double kBeta1Max = 0.85;
constexpr double kBeta1Min = 0.65;
constexpr double kBeta1Slope = 0.05;

// Table 21.2.2 (both editions): φ for moment and axial force (values known from the code's
// worked examples; 318-19's εty + 0.003 and 318-14's 0.005 confirmed).
struct PhiLimits {
    double compression;  // compression-controlled φ
    double transition_rise;
};
constexpr PhiLimits kPhiTied{0.65, 0.25};
constexpr PhiLimits kPhiSpiral{0.75, 0.15};
constexpr double kPhiTension = 0.90;
constexpr double kTensionControlAboveYield318_19 = 0.003;
constexpr double kTensionControlStrain318_14 = 0.005;

// Table 22.4.2.1: Pn,max 0.80·P0 with ties, 0.85·P0 with spirals (from memory, the values of
// the issue; not confirmed against the code's text). 22.4.2.1 of 318-19 limits fy in P0 to
// 80 000 psi (confirmed).
constexpr double kPnMaxTied = 0.80;
constexpr double kPnMaxSpiral = 0.85;
constexpr double kFyCapPsi = 80000.0;
constexpr double kFyCapSiMpa = 550.0;

}  // namespace

DesignCode aci_code(AciEdition edition) {
    return edition == AciEdition::aci318_19 ? DesignCode::aci318_19 : DesignCode::aci318_14;
}

Clause aci_eps_cu_clause(AciEdition edition) {
    return {aci_code(edition), ClauseKind::article, "22.2.2.1"};
}

Clause aci_stress_block_clause(AciEdition edition) {
    return {aci_code(edition), ClauseKind::article, "22.2.2.4.1"};
}

Term aci_beta1(double fc, AciEdition edition, AciFormulaUnits units) {
    require_positive("f'c", fc);
    const bool psi = units == AciFormulaUnits::inch_pound;
    const Beta1Form& form = psi ? kBeta1InchPound : kBeta1Si;
    const double x = psi ? fc / kPsiInMpa : fc;
    const char* unit = psi ? " psi" : " MPa";
    if (x < form.least * (1.0 - 1e-12)) {
        throw InputError(text::fill(
            text::tr_text("design", "f'c = %1 MPa 低于 ACI 318 表 22.2.2.4.3 的最低强度 %2%3。"),
            {formula_number(fc), formula_number(form.least), unit}));
    }
    Term t;
    t.clause = {aci_code(edition), ClauseKind::table, "22.2.2.4.3"};
    const std::string fc_text = "f'c = " + format_significant(x, 5) + unit;
    if (x <= form.upper_plateau) {
        t.value = kBeta1Max;
        t.formula = fc_text + " → β1 = 0.85";
    } else if (x >= form.lower_plateau) {
        t.value = kBeta1Min;
        t.formula = fc_text + " → β1 = 0.65";
    } else {
        t.value = kBeta1Max - kBeta1Slope * (x - form.upper_plateau) / form.step;
        t.formula = fc_text + " → β1 = 0.85 − 0.05×(" + format_significant(x, 5) + " − " +
                    formula_number(form.upper_plateau) + ")/" + formula_number(form.step) + " = " +
                    format_f3(t.value);
    }
    return t;
}

AciPhi aci_phi(double eps_t, double fy, double es, Transverse transverse, AciEdition edition,
               std::optional<double> eps_ty) {
    require_positive("fy", fy);
    require_positive("Es", es);
    if (eps_ty) require_positive("εty", *eps_ty);
    const PhiLimits& limits = transverse == Transverse::tied ? kPhiTied : kPhiSpiral;
    AciPhi r;
    r.clause = {aci_code(edition), ClauseKind::table, "21.2.2"};
    r.eps_ty = eps_ty ? *eps_ty : fy / es;
    r.eps_tension_limit = edition == AciEdition::aci318_19
                              ? r.eps_ty + kTensionControlAboveYield318_19
                              : kTensionControlStrain318_14;
    const std::string head = "εt = " + format_significant(eps_t, 4) +
                             ", εty = " + format_significant(r.eps_ty, 4) + ", " +
                             "εt,lim = " + format_significant(r.eps_tension_limit, 4) + " → φ = ";
    if (eps_t <= r.eps_ty) {
        r.zone = StrainZone::compression_controlled;
        r.phi = limits.compression;
        r.formula = head + format_f2(r.phi);
    } else if (eps_t >= r.eps_tension_limit) {
        r.zone = StrainZone::tension_controlled;
        r.phi = kPhiTension;
        r.formula = head + format_f2(r.phi);
    } else {
        r.zone = StrainZone::transition;
        const double span = r.eps_tension_limit - r.eps_ty;
        r.phi = limits.compression + limits.transition_rise * (eps_t - r.eps_ty) / span;
        r.formula = head + format_f2(limits.compression) + " + " +
                    format_f2(limits.transition_rise) + "×(" + format_significant(eps_t, 4) +
                    " − " + format_significant(r.eps_ty, 4) + ")/" + format_significant(span, 4) +
                    " = " + format_f3(r.phi);
    }
    return r;
}

Term aci_p0(double fc, double ag, double ast, double fy, AciEdition edition,
            AciFormulaUnits units) {
    require_positive("f'c", fc);
    require_positive("Ag", ag);
    require_not_negative("Ast", ast);
    require_not_negative("fy", fy);
    if (ast >= ag) {
        throw InputError(text::fill(text::tr_text("design", "Ast = %1 mm² 不小于 Ag = %2 mm²。"),
                                    {formula_number(ast), formula_number(ag)}));
    }
    Term t;
    t.clause = {aci_code(edition), ClauseKind::equation, "22.4.2.2"};
    double fy_used = fy;
    std::string cap_text;
    if (edition == AciEdition::aci318_19) {
        const double cap =
            units == AciFormulaUnits::inch_pound ? kFyCapPsi * kPsiInMpa : kFyCapSiMpa;
        if (fy > cap) {
            fy_used = cap;
            cap_text = " (fy ≤ " + format_f2(cap) + ")";
        }
    }
    t.value = (kAciBlockStressFactor * fc * (ag - ast) + fy_used * ast) / 1000.0;
    t.formula = "P0 = 0.85×" + formula_number(fc) + "×(" + formula_number(ag) + " − " +
                formula_number(ast) + ") + " + format_significant(fy_used, 6) + "×" +
                formula_number(ast) + cap_text + " = " + format_f2(t.value) + " kN";
    return t;
}

Term aci_pn_max(double p0, Transverse transverse, AciEdition edition) {
    const double factor = transverse == Transverse::tied ? kPnMaxTied : kPnMaxSpiral;
    Term t;
    t.clause = {aci_code(edition), ClauseKind::table, "22.4.2.1"};
    t.value = factor * p0;
    t.formula =
        "Pn,max = " + format_f2(factor) + "×" + format_f2(p0) + " = " + format_f2(t.value) + " kN";
    return t;
}

Term aci_phi_pn_max(double p0, Transverse transverse, AciEdition edition) {
    const Term pn_max = aci_pn_max(p0, transverse, edition);
    const double phi =
        transverse == Transverse::tied ? kPhiTied.compression : kPhiSpiral.compression;
    Term t;
    t.clause = pn_max.clause;
    t.value = phi * pn_max.value;
    t.formula = "φPn,max = " + format_f2(phi) + "×" + format_f2(pn_max.value) + " = " +
                format_f2(t.value) + " kN";
    return t;
}

}  // namespace zelqor::design
