#include "forces/factor_note.h"

#include "model/form_inputs.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

std::string zero_factor_note(double AMP_P, double AMP_MX, double AMP_MY) {
    const struct {
        double factor;
        Field field;
    } factors[] = {{AMP_P, Field::ForceFactorP},
                   {AMP_MX, Field::ForceFactorMx},
                   {AMP_MY, Field::ForceFactorMy}};
    std::string zero;
    for (const auto& f : factors) {
        if (f.factor != 0.0) continue;
        if (!zero.empty()) zero += text::tr_text("forces", "、");
        zero += quote_text(field_label(f.field, 1));
    }
    if (zero.empty()) return "";
    return text::fill(
        text::tr_text(
            "forces",
            "内力放大倍数%1为 0：每个内力组合的这一分量都按 0 验算，比值不反映它，构件可能因此被判为满足。"),
        {zero});
}

}  // namespace zelqor
