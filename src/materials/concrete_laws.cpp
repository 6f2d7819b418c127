// The concrete laws: each entry holds everything the program asks of a law.
#include "materials/law_families.h"
#include "materials/laws.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

const char* const kPeakBeforeUltimate = ZTR_NOOP("materials", "峰值应变应在极限应变之前");

// Concrete01 with a peak fc at e0 and a residual stress fcu at ecu.
OpenSeesLaw concrete01(double fc, double e0, double fcu, double ecu, std::string difference) {
    return {"Concrete01",
            {opensees_compressive(fc), opensees_compressive(e0), opensees_compressive(fcu),
             opensees_compressive(ecu)},
            std::move(difference)};
}

OpenSeesLaw code_curve_opensees(const TFIB& f) {
    const CodeCurveShape s = code_curve_shape(f.FCUK);
    std::string difference;
    if (s.n < 2.0) {
        difference = text::fill(
            text::tr_text(
                "materials",
                "峰值 fc、ε0 与极限应变 εcu 相同，上升段 Concrete01 为 n = 2 的抛物线，本程序 n = %1"),
            {format_f3(s.n)});
    }
    return concrete01(f.FC, s.e0, f.FC, s.ecu, std::move(difference));
}

std::vector<DerivedValue> code_curve_derived(const TFIB& f) {
    const CodeCurveShape s = code_curve_shape(f.FCUK);
    return {{"n", s.n, ""}, {"ε0", s.e0, ""}, {"εcu", s.ecu, ""}};
}

std::vector<DerivedValue> mander_derived(const TFIB& f) {
    const ManderShape s = mander_shape(f.FC, f.FL, f.EC);
    return {{"f'cc", s.fcc, "MPa"}, {"εcc", s.ecc, ""}, {"r", s.r, ""}, {"Esec", s.esec, "MPa"}};
}

OpenSeesLaw mander_opensees(const TFIB& f) {
    const ManderShape s = mander_shape(f.FC, f.FL, f.EC);
    return {"Concrete04",
            {opensees_compressive(s.fcc), opensees_compressive(s.ecc), opensees_compressive(f.ECUM),
             opensees_number(f.EC)},
            ""};
}

}  // namespace

const std::vector<Law>& concrete_laws() {
    static const std::vector<Law> laws = {
        {MaterialFamily::Concrete,
         1,
         ZTR_NOOP("materials", "混凝土规范简化版"),
         {{LawRole::FC, "fc", "MPa"},
          {LawRole::E0, "e0", ""},
          {LawRole::FCU, "fcu", "MPa"},
          {LawRole::ECU, "ecu", ""}},
         {{LawRole::E0, LawRole::ECU, kPeakBeforeUltimate}},
         {},
         FiberLaw::Concrete,
         [](const TFIB& f) { return concrete_law1_params(f.FC, f.E0); },
         &law_stress<scalar_laws::ConcreteLaw1>,
         [](const TFIB& f) { return f.ECU; },
         true,
         UltimateWarning::None,
         nullptr,
         nullptr,
         nullptr,
         ZTR_NOOP(
             "materials",
             "受拉不计；0 < ε ≤ e0 时 σ = fc·[2ε/e0 − (ε/e0)²]，其后 σ = fc。曲线画到 ecu，超过 ecu 仍保持 fc。"),
         [](const TFIB& f) { return concrete01(f.FC, f.E0, f.FC, f.ECU, ""); }},
        // The code's curve: ε0, n and εcu follow from the grade.
        {MaterialFamily::Concrete,
         2,
         ZTR_NOOP("materials", "规范曲线"),
         {{LawRole::FC, "fc", "MPa"}, {LawRole::FCUK, "fcu,k", "MPa"}},
         {},
         {},
         FiberLaw::ConcreteCode,
         [](const TFIB& f) { return concrete_law2_params(f.FC, f.FCUK); },
         &law_stress<scalar_laws::ConcreteLaw2>,
         [](const TFIB& f) { return code_curve_shape(f.FCUK).ecu; },
         true,
         UltimateWarning::None,
         nullptr,
         nullptr,
         &code_curve_derived,
         ZTR_NOOP(
             "materials",
             "GB 50010-2010 第 6.2.6 条。受拉不计；0 < ε ≤ ε0 时 σ = fc·[1 − (1 − ε/ε0)^n]，ε0 < ε ≤ εcu 时 σ = fc；n = 2 − (fcu,k − 50)/60（不大于 2），ε0 = 0.002 + 0.5(fcu,k − 50)×10⁻⁵（不小于 0.002），εcu = 0.0033 − (fcu,k − 50)×10⁻⁵（不大于 0.0033）。超过 εcu 仍保持 fc。"),
         &code_curve_opensees},
        {MaterialFamily::Concrete,
         3,
         ZTR_NOOP("materials", "下降段"),
         {{LawRole::FC, "fc", "MPa"},
          {LawRole::E0, "e0", ""},
          {LawRole::FCU, "fcu", "MPa"},
          {LawRole::ECU, "ecu", ""}},
         // The line runs from fc down to fcu: an fcu above fc would make it rise. fcu = fc is
         // the plateau of law 1 up to ecu; fcu = 0 a concrete that has crushed at ecu.
         {{LawRole::E0, LawRole::ECU, kPeakBeforeUltimate},
          {LawRole::FCU, LawRole::FC,
           ZTR_NOOP("materials", "下降段的应力由峰值 fc 降到 fcu，fcu 高于 fc 时曲线反而上升")}},
         {},
         FiberLaw::ConcreteDescending,
         [](const TFIB& f) { return concrete_law3_params(f.FC, f.E0, f.FCU, f.ECU); },
         &law_stress<scalar_laws::ConcreteLaw3>,
         [](const TFIB& f) { return f.ECU; },
         true,
         UltimateWarning::CrushedAtZeroStress,
         nullptr,
         nullptr,
         nullptr,
         ZTR_NOOP(
             "materials",
             "受拉不计；0 < ε ≤ e0 时 σ = fc·[2ε/e0 − (ε/e0)²]，e0 到 ecu 之间由 fc 直线降到 fcu，超过 ecu 保持 fcu。"),
         [](const TFIB& f) { return concrete01(f.FC, f.E0, f.FCU, f.ECU, ""); }},
        // Mander: f'l within the range the confined strength was calibrated for, and large
        // enough to raise f'cc above fc; then Ec must exceed the secant modulus at the confined
        // peak (r > 1), and the ultimate strain must lie past the peak.
        {MaterialFamily::Concrete,
         4,
         ZTR_NOOP("materials", "Mander 约束混凝土"),
         {{LawRole::FC, "fc", "MPa"},
          {LawRole::FL, "f'l", "MPa"},
          {LawRole::EC, "Ec", "MPa"},
          {LawRole::ECUM, "εcu", ""}},
         {},
         {{LawRole::FL, BoundSide::AtMost,
           [](const TFIB& f) { return kManderMostConfinementRatio * f.FC; },
           ZTR_NOOP(
               "materials",
               "应不大于 0.3 fc（%1 MPa），Mander 的约束强度公式只标定到 f'l = 0.3 fc，超出后不再可靠：f'l 超过约 2.4 fc 时算得的 f'cc 反而下降，再大则成为负值")},
          {LawRole::FL, BoundSide::Above, [](const TFIB& f) { return f.FC; },
           ZTR_NOOP("materials",
                    "由它算得的约束强度 f'cc 应大于 fc（%1 MPa）；未约束的混凝土请选用其他本构"),
           [](const TFIB& f) { return mander_shape(f.FC, f.FL, f.EC).fcc; }},
          {LawRole::EC, BoundSide::Above,
           [](const TFIB& f) { return mander_shape(f.FC, f.FL, f.EC).esec; },
           ZTR_NOOP("materials", "应大于约束峰值处的割线模量 f'cc/εcc（%1 MPa）")},
          {LawRole::ECUM, BoundSide::AtLeast,
           [](const TFIB& f) { return mander_shape(f.FC, f.FL, f.EC).ecc; },
           ZTR_NOOP("materials", "极限应变应不小于约束峰值应变 εcc（%1）")}},
         FiberLaw::ConcreteMander,
         [](const TFIB& f) { return concrete_law4_params(f.FC, f.FL, f.EC, f.ECUM); },
         &law_stress<scalar_laws::ConcreteLaw4>,
         [](const TFIB& f) { return f.ECUM; },
         true,
         UltimateWarning::ConfinementUnseen,
         nullptr,
         nullptr,
         &mander_derived,
         ZTR_NOOP(
             "materials",
             "Mander、Priestley、Park（1988）约束混凝土。f'cc = fc·[−1.254 + 2.254·√(1 + 7.94f'l/fc) − 2f'l/fc]，εcc = 0.002·[1 + 5(f'cc/fc − 1)]，Esec = f'cc/εcc，r = Ec/(Ec − Esec)；受拉不计，0 < ε ≤ εcu 时 σ = f'cc·x·r/(r − 1 + x^r)，x = ε/εcc；超过 εcu 应力为 0（压碎）。"),
         &mander_opensees},
    };
    return laws;
}

}  // namespace zelqor
