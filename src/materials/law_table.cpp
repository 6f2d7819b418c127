#include "materials/law_table.h"

#include "materials/laws.h"

namespace zelqor {

double TFIB::*role_field(LawRole role) {
    switch (role) {
        case LawRole::FC: return &TFIB::FC;
        case LawRole::E0: return &TFIB::E0;
        case LawRole::FCU: return &TFIB::FCU;
        case LawRole::ECU: return &TFIB::ECU;
        case LawRole::ES: return &TFIB::ES;
        case LawRole::FY: return &TFIB::FY;
    }
    return &TFIB::FC;  // not reached: every role is listed
}

int TFIB::*law_code_field(MaterialFamily family) {
    return family == MaterialFamily::Steel ? &TFIB::STEELTYPE : &TFIB::CONCTYPE;
}

const std::vector<Law>& family_laws(MaterialFamily family) {
    static const std::vector<Law> concrete = {
        {MaterialFamily::Concrete,
         1,
         "混凝土规范简化版",
         {{LawRole::FC, "fc", "MPa"},
          {LawRole::E0, "e0", ""},
          {LawRole::FCU, "fcu", "MPa"},
          {LawRole::ECU, "ecu", ""}},
         {{LawRole::E0, LawRole::ECU, "峰值应变应在极限应变之前"}},
         FiberLaw::Concrete,
         [](const TFIB& f) { return concrete_law1_params(f.FC, f.E0); },
         &law_stress<scalar_laws::ConcreteLaw1>},
    };
    // Steel law 1 reads fy before Es, so a refused fy is named first.
    static const std::vector<Law> steel = {
        {MaterialFamily::Steel,
         1,
         "简化本构",
         {{LawRole::FY, "fy", "MPa"}, {LawRole::ES, "Es", "MPa"}},
         {},
         FiberLaw::Steel,
         [](const TFIB& f) { return steel_law1_params(f.ES, f.FY); },
         &law_stress<scalar_laws::SteelLaw1>},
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
