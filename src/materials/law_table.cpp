#include "materials/law_table.h"

#include <cmath>

#include "materials/laws.h"
#include "text/translate.h"

namespace zelqor {

double TFIB::*role_field(LawRole role) {
    switch (role) {
        case LawRole::FC: return &TFIB::FC;
        case LawRole::E0: return &TFIB::E0;
        case LawRole::FCU: return &TFIB::FCU;
        case LawRole::ECU: return &TFIB::ECU;
        case LawRole::ES: return &TFIB::ES;
        case LawRole::FY: return &TFIB::FY;
        case LawRole::FCUK: return &TFIB::FCUK;
        case LawRole::FL: return &TFIB::FL;
        case LawRole::EC: return &TFIB::EC;
        case LawRole::ECUM: return &TFIB::ECUM;
        case LawRole::B: return &TFIB::B;
        case LawRole::ESU: return &TFIB::ESU;
    }
    return &TFIB::FC;  // not reached: every role is listed
}

double law_pow(double x, double y) { return std::pow(x, y); }

ManderShape mander_shape(double FC, double FL, double EC) {
    const double ratio = FL / FC;
    const double fcc = FC * (-1.254 + 2.254 * std::sqrt(1.0 + 7.94 * ratio) - 2.0 * ratio);
    const double ecc = 0.002 * (1.0 + 5.0 * (fcc / FC - 1.0));
    const double esec = fcc / ecc;
    return {fcc, ecc, esec, EC / (EC - esec)};
}

LawParams concrete_law4_params(double FC, double FL, double EC, double ECUM) {
    const ManderShape s = mander_shape(FC, FL, EC);
    return {-s.ecc, -s.fcc, s.r, -ECUM, 0.0};
}

bool bound_holds(BoundSide side, double value, double limit) {
    if (!std::isfinite(value) || !std::isfinite(limit)) return false;
    switch (side) {
        case BoundSide::Above: return value > limit;
        case BoundSide::AtLeast: return value >= limit;
        case BoundSide::AtMost: return value <= limit;
    }
    return false;
}

int TFIB::*law_code_field(MaterialFamily family) {
    return family == MaterialFamily::Steel ? &TFIB::STEELTYPE : &TFIB::CONCTYPE;
}

const std::vector<Law>& family_laws(MaterialFamily family) {
    static const std::vector<Law> concrete = {
        {MaterialFamily::Concrete,
         1,
         ZTR_NOOP("materials", "混凝土规范简化版"),
         {{LawRole::FC, "fc", "MPa"},
          {LawRole::E0, "e0", ""},
          {LawRole::FCU, "fcu", "MPa"},
          {LawRole::ECU, "ecu", ""}},
         {{LawRole::E0, LawRole::ECU, ZTR_NOOP("materials", "峰值应变应在极限应变之前")}},
         {},
         FiberLaw::Concrete,
         [](const TFIB& f) { return concrete_law1_params(f.FC, f.E0); },
         &law_stress<scalar_laws::ConcreteLaw1>,
         [](const TFIB& f) { return f.ECU; }},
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
         [](const TFIB& f) { return code_curve_shape(f.FCUK).ecu; }},
        {MaterialFamily::Concrete,
         3,
         ZTR_NOOP("materials", "下降段"),
         {{LawRole::FC, "fc", "MPa"},
          {LawRole::E0, "e0", ""},
          {LawRole::FCU, "fcu", "MPa"},
          {LawRole::ECU, "ecu", ""}},
         // The line runs from fc down to fcu: an fcu above fc would make it rise. fcu = fc is
         // the plateau of law 1 up to ecu; fcu = 0 a concrete that has crushed at ecu.
         {{LawRole::E0, LawRole::ECU, ZTR_NOOP("materials", "峰值应变应在极限应变之前")},
          {LawRole::FCU, LawRole::FC,
           ZTR_NOOP("materials", "下降段的应力由峰值 fc 降到 fcu，fcu 高于 fc 时曲线反而上升")}},
         {},
         FiberLaw::ConcreteDescending,
         [](const TFIB& f) { return concrete_law3_params(f.FC, f.E0, f.FCU, f.ECU); },
         &law_stress<scalar_laws::ConcreteLaw3>,
         [](const TFIB& f) { return f.ECU; }},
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
         [](const TFIB& f) { return f.ECUM; }},
    };
    // Steel law 1 reads fy before Es, so a refused fy is named first.
    static const std::vector<Law> steel = {
        {MaterialFamily::Steel,
         1,
         ZTR_NOOP("materials", "简化本构"),
         {{LawRole::FY, "fy", "MPa"}, {LawRole::ES, "Es", "MPa"}},
         {},
         {},
         FiberLaw::Steel,
         [](const TFIB& f) { return steel_law1_params(f.ES, f.FY); },
         &law_stress<scalar_laws::SteelLaw1>,
         [](const TFIB&) { return kTensionLimitStrain; }},
        {MaterialFamily::Steel,
         2,
         ZTR_NOOP("materials", "双折线强化"),
         {{LawRole::FY, "fy", "MPa"},
          {LawRole::ES, "Es", "MPa"},
          {LawRole::B, "b", ""},
          {LawRole::ESU, "εsu", ""}},
         {},
         {{LawRole::ESU, BoundSide::AtLeast, [](const TFIB& f) { return f.FY / f.ES; },
           ZTR_NOOP("materials", "断裂应变应不小于屈服应变 fy/Es（%1）")}},
         FiberLaw::SteelHardening,
         [](const TFIB& f) { return steel_law2_params(f.ES, f.FY, f.B, f.ESU); },
         &law_stress<scalar_laws::SteelLaw2>,
         [](const TFIB& f) { return f.ESU; }},
    };
    return family == MaterialFamily::Steel ? steel : concrete;
}

int law_count(MaterialFamily family) { return static_cast<int>(family_laws(family).size()); }

const Law* find_law(MaterialFamily family, int code) {
    for (const Law& law : family_laws(family)) {
        if (law.code == code) return &law;
    }
    return nullptr;
}

const Law* fiber_law(const TFIB& f) {
    if (is_concrete_type(f.TY)) return find_law(MaterialFamily::Concrete, f.CONCTYPE);
    if (is_steel_type(f.TY)) return find_law(MaterialFamily::Steel, f.STEELTYPE);
    return nullptr;
}

}  // namespace zelqor
