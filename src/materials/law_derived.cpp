#include "materials/law_derived.h"

#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

std::vector<DerivedValue> law_derived_values(const Law& law, const TFIB& m) {
    return law.derived == nullptr ? std::vector<DerivedValue>{} : law.derived(m);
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
