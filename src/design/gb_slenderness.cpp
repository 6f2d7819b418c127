#include "design/gb_slenderness.h"

#include <algorithm>
#include <cmath>

#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor::design {

namespace {

// GB 50010-2010 (2015) 6.2.3: the skip test (confirmed against public sources).
constexpr Clause kSkipArticle{DesignCode::gb50010, ClauseKind::article, "6.2.3"};
constexpr Clause kSkipEquation{DesignCode::gb50010, ClauseKind::equation, "6.2.3"};
constexpr double kMaxMomentRatio = 0.9;
constexpr double kMaxAxialRatio = 0.9;
constexpr double kSlendernessBase = 34.0;
constexpr double kSlendernessSlope = 12.0;
// 6.2.4 and its equations: M = Cm·ηns·M2 (6.2.4-1), Cm (6.2.4-2) not below 0.7, ηns (6.2.4-3),
// ζc (6.2.4-4) not above 1, Cm·ηns not below 1. The values agree with the worked case of the
// tests; the equation numbers and the 0.7 floor of Cm are from memory, not confirmed.
constexpr Clause kMomentEquation{DesignCode::gb50010, ClauseKind::equation, "6.2.4-1"};
constexpr Clause kCmEquation{DesignCode::gb50010, ClauseKind::equation, "6.2.4-2"};
constexpr Clause kEtaEquation{DesignCode::gb50010, ClauseKind::equation, "6.2.4-3"};
constexpr Clause kZetaEquation{DesignCode::gb50010, ClauseKind::equation, "6.2.4-4"};
constexpr Clause kMagnifierArticle{DesignCode::gb50010, ClauseKind::article, "6.2.4"};
constexpr double kCmBase = 0.7;
constexpr double kCmSlope = 0.3;
constexpr double kCmMin = 0.7;
constexpr double kEtaDenominator = 1300.0;
// 6.2.5: ea the larger of 20 mm and 1/30 of the section's largest dimension in the direction
// of the eccentricity (confirmed).
constexpr Clause kEaArticle{DesignCode::gb50010, ClauseKind::article, "6.2.5"};
constexpr double kEaMin = 20.0;
constexpr double kEaFraction = 30.0;

}  // namespace

double rectangle_radius_of_gyration(double h) { return h / std::sqrt(12.0); }
double circle_radius_of_gyration(double d) { return d / 4.0; }

GbSecondOrder gb_second_order(const GbSecondOrderInput& in) {
    require_positive("h", in.h);
    require_positive("h0", in.h0);
    require_positive("i", in.i);
    require_positive("A", in.area);
    require_positive("fc", in.fc);
    require_not_negative("lc", in.lc);
    if (in.h0 > in.h) {
        throw InputError(text::fill(text::tr_text("design", "h0 = %1 mm 大于 h = %2 mm。"),
                                    {formula_number(in.h0), formula_number(in.h)}));
    }
    GbSecondOrder r;
    const double ratio = in.moments.single_curvature_positive_ratio();
    r.moment_ratio = {ratio, kSkipArticle,
                      "M1/M2 = " + std::string(in.moments.single_curvature ? "" : "−") +
                          formula_number(in.moments.m1) + "/" + formula_number(in.moments.m2) +
                          " = " + format_f3(ratio)};
    const double axial = in.n * 1000.0 / (in.fc * in.area);
    r.axial_ratio = {axial, kSkipArticle,
                     "N/(fc·A) = " + formula_number(in.n * 1000.0) + "/(" + formula_number(in.fc) +
                         "×" + formula_number(in.area) + ") = " + format_f3(axial)};
    const double slenderness = in.lc / in.i;
    r.slenderness = {slenderness, kSkipEquation,
                     "lc/i = " + formula_number(in.lc) + "/" + formula_number(in.i) + " = " +
                         format_f2(slenderness)};
    const double limit = kSlendernessBase - kSlendernessSlope * ratio;
    r.slenderness_limit = {
        limit, kSkipEquation,
        "34 − 12·M1/M2 = 34 − 12×(" + format_f3(ratio) + ") = " + format_f2(limit)};
    r.moment = {in.moments.m2, kSkipArticle, "M = M2 = " + formula_number(in.moments.m2)};

    if (in.n <= 0.0) {
        r.skipped = true;
        r.reason = text::tr_text("design", "构件不受压：不考虑二阶效应。");
        return r;
    }
    const bool small_ratio = judge(ratio, kMaxMomentRatio, Bound::at_most) == Verdict::pass;
    const bool small_axial = judge(axial, kMaxAxialRatio, Bound::at_most) == Verdict::pass;
    const bool stocky = judge(slenderness, limit, Bound::at_most) == Verdict::pass;
    if (small_ratio && small_axial && stocky) {
        r.skipped = true;
        r.reason = text::tr_text(
            "design", "M1/M2 ≤ 0.9、轴压比 ≤ 0.9 且 lc/i ≤ 34 − 12·M1/M2：可不考虑附加弯矩。");
        return r;
    }
    r.reason = !small_ratio   ? text::tr_text("design", "M1/M2 > 0.9：应考虑附加弯矩。")
               : !small_axial ? text::tr_text("design", "轴压比 > 0.9：应考虑附加弯矩。")
                              : text::tr_text("design", "lc/i > 34 − 12·M1/M2：应考虑附加弯矩。");

    const double cm_raw = kCmBase + kCmSlope * ratio;
    const double cm = std::max(cm_raw, kCmMin);
    r.cm = Term{cm, kCmEquation,
                "Cm = 0.7 + 0.3×(" + format_f3(ratio) + ") = " + format_f3(cm_raw) +
                    (cm_raw < kCmMin ? " → 0.7" : "")};
    const double ea = std::max(kEaMin, in.h / kEaFraction);
    r.ea = Term{ea, kEaArticle, "ea = max(20, " + formula_number(in.h) + "/30) = " + format_f2(ea)};
    const double n_newton = in.n * 1000.0;
    const double zeta_raw = 0.5 * in.fc * in.area / n_newton;
    const double zeta = std::min(zeta_raw, 1.0);
    r.zeta_c = Term{zeta, kZetaEquation,
                    "ζc = 0.5×" + formula_number(in.fc) + "×" + formula_number(in.area) + "/" +
                        formula_number(n_newton) + " = " + format_f3(zeta_raw) +
                        (zeta_raw > 1.0 ? " → 1.0" : "")};
    const double eccentricity = in.moments.m2 * 1e6 / n_newton;  // M2/N, mm
    const double lh = in.lc / in.h;
    const double eta = 1.0 + lh * lh * zeta / (kEtaDenominator * (eccentricity + ea) / in.h0);
    r.eta_ns =
        Term{eta, kEtaEquation,
             "ηns = 1 + (" + formula_number(in.lc) + "/" + formula_number(in.h) + ")²×" +
                 format_f3(zeta) + "/(1300×(" + format_f2(eccentricity) + " + " + format_f2(ea) +
                 ")/" + formula_number(in.h0) + ") = " + format_significant(eta, 5)};
    const double product_raw = cm * eta;
    const double product = std::max(product_raw, 1.0);
    r.cm_eta_ns =
        Term{product, kMagnifierArticle,
             "Cm·ηns = " + format_f3(cm) + "×" + format_significant(eta, 5) + " = " +
                 format_significant(product_raw, 5) + (product_raw < 1.0 ? " → 1.0" : "")};
    const double m = product * in.moments.m2;
    r.moment = Term{m, kMomentEquation,
                    "M = Cm·ηns·M2 = " + format_significant(product, 5) + "×" +
                        formula_number(in.moments.m2) + " = " + format_f2(m)};
    return r;
}

}  // namespace zelqor::design
