#include "model/field_tooltips.h"

#include "model/field_ranges.h"
#include "model/form_inputs.h"

namespace zelqor {

namespace {

const FormField* field_of(const std::string& control) {
    for (const FormField& f : form_fields()) {
        if (f.control == control) return &f;
    }
    return nullptr;
}

// What a unit of the control table means to the person typing.
std::string unit_text(const std::string& unit) {
    if (unit.empty()) return "";
    if (unit == "count") return "整数";
    if (unit == "strain") return "应变（无量纲）";
    if (unit == "column") return "列号：1 到 40 的整数";
    return "单位：" + unit;
}

}  // namespace

std::string field_tooltip(const std::string& control, int sec_type) {
    std::string tip = field_label(control, sec_type);
    const FormField* field = field_of(control);
    if (field == nullptr || is_selector(control)) return tip;
    if (const FieldRange* range = field_range(control)) {
        std::string allowed = range->allowed;
        if (allowed.rfind("应为", 0) == 0)
            allowed = "取值" + allowed.substr(std::string("应为").size());
        return tip + "\n" + allowed;
    }
    const std::string unit = unit_text(field->unit);
    return unit.empty() ? tip : tip + "\n" + unit;
}

}  // namespace zelqor
