// The steel laws: each entry holds everything the program asks of a law.
#include <algorithm>

#include "materials/law_families.h"
#include "materials/laws.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// Both steel laws hold εy = fy/Es in p0 (law_params.h).
double yield_in_p0(const LawParams& p) { return p.p0; }

std::vector<DerivedValue> hardening_derived(const TFIB& f) {
    return {{"fu", f.FY + f.B * f.ES * (f.ESU - f.FY / f.ES), "MPa"}};
}

OpenSeesLaw hardening_opensees(const TFIB& f) {
    return {
        "Steel01",
        {opensees_number(f.FY), opensees_number(f.ES), opensees_number(f.B)},
        text::fill(
            text::tr_text(
                "materials",
                "本程序在断裂应变 εsu 之后应力为 0，Steel01 一直强化、不断裂；需要断裂时可用 MinMax 材料包装：-min %1 -max %2"),
            {opensees_number(-f.ESU), opensees_number(f.ESU)})};
}

}  // namespace

// Steel law 1 reads fy before Es, so a refused fy is named first.
const std::vector<Law>& steel_laws() {
    static const std::vector<Law> laws = {
        {MaterialFamily::Steel,
         1,
         ZTR_NOOP("materials", "简化本构"),
         {{LawRole::FY, "fy", "MPa"}, {LawRole::ES, "Es", "MPa"}},
         {},
         {},
         FiberLaw::Steel,
         [](const TFIB& f) { return steel_law1_params(f.ES, f.FY); },
         &law_stress<scalar_laws::SteelLaw1>,
         [](const TFIB&) { return kTensionLimitStrain; },
         false,
         UltimateWarning::None,
         &yield_in_p0,
         [](const LawParams&) { return kTensionLimitStrain; },
         nullptr,
         ZTR_NOOP(
             "materials",
             "拉压对称；|ε| ≤ εy = fy/Es 时 σ = Es·ε，其后 |σ| = fy（理想弹塑性，没有极限应变）。"),
         [](const TFIB& f) {
             return OpenSeesLaw{
                 "Steel01",
                 {opensees_number(f.FY), opensees_number(f.ES), opensees_number(0.0)},
                 ""};
         }},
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
         [](const TFIB& f) { return f.ESU; },
         true,
         UltimateWarning::PastFracture,
         &yield_in_p0,
         // εsu is in p4.
         [](const LawParams& p) { return std::min(kTensionLimitStrain, p.p4); },
         &hardening_derived,
         ZTR_NOOP(
             "materials",
             "拉压对称；|ε| ≤ εy = fy/Es 时 σ = Es·ε，其后 |σ| = fy + b·Es·(|ε| − εy)，直到断裂应变 εsu，fu 为 εsu 处的应力；超过 εsu 应力为 0（断裂）。"),
         &hardening_opensees},
    };
    return laws;
}

}  // namespace zelqor
