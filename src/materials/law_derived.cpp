#include "materials/law_derived.h"

#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

std::vector<DerivedValue> law_derived_values(const Law& law, const TFIB& m) {
    switch (law.kernel) {
        case FiberLaw::ConcreteCode: {
            const CodeCurveShape s = code_curve_shape(m.FCUK);
            return {{"n", s.n, ""}, {"ε0", s.e0, ""}, {"εcu", s.ecu, ""}};
        }
        case FiberLaw::ConcreteMander: {
            const ManderShape s = mander_shape(m.FC, m.FL, m.EC);
            return {{"f'cc", s.fcc, "MPa"},
                    {"εcc", s.ecc, ""},
                    {"r", s.r, ""},
                    {"Esec", s.esec, "MPa"}};
        }
        case FiberLaw::SteelHardening:
            return {{"fu", m.FY + m.B * m.ES * (m.ESU - m.FY / m.ES), "MPa"}};
        default: return {};
    }
}

std::string derived_values_text(const std::vector<DerivedValue>& values) {
    std::string text;
    for (const DerivedValue& v : values) {
        if (!text.empty()) text += text::tr_text("materials", "，");
        text += std::string(v.symbol) + " = " + format_significant(v.value, 4);
        if (*v.unit != '\0') text += std::string(" ") + v.unit;
    }
    return text;
}

}  // namespace zelqor
