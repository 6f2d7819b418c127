#include "model/field_tooltips.h"

#include "model/field_ranges.h"
#include "model/form_inputs.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// What a unit of the control table means to the person typing.
std::string unit_text(const std::string& unit) {
    if (unit.empty()) return "";
    if (unit == "count") return text::tr_text("model", "整数");
    if (unit == "strain") return text::tr_text("model", "应变（无量纲）");
    if (unit == "column") return text::tr_text("model", "列号：1 到 40 的整数");
    return text::fill(text::tr_text("model", "单位：%1"), {unit});
}

}  // namespace

std::string field_tooltip(Field f, int sec_type) {
    std::string tip = field_label(f, sec_type);
    if (is_selector(f)) return tip;
    if (const FieldRange* range = field_range(f, sec_type)) {
        // "应为 …" (must be …) reads "取值 …" (allowed: …) under the label.
        std::string allowed = text::tr_text("model", range->allowed);
        const std::string must = text::tr_text("model", "应为");
        if (allowed.rfind(must, 0) == 0)
            allowed = text::tr_text("model", "取值") + allowed.substr(must.size());
        return tip + "\n" + allowed;
    }
    const std::string unit = unit_text(form_field(f).unit);
    return unit.empty() ? tip : tip + "\n" + unit;
}

}  // namespace zelqor
