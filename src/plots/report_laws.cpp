#include "plots/report_laws.h"

#include <algorithm>

#include "materials/grade_presets.h"
#include "materials/law_derived.h"
#include "model/form_inputs.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// The field part of a field's label "group：field" (in English "group: field"), in the language
// in use.
std::string label_field(Field field, int sec_type) {
    return split_label(text::tr_text("model", field_label(field, sec_type).c_str())).row;
}

// A zone's law, or nullptr when its selector names none.
const Law* zone_law(const MaterialZone& zone, const ColumnInput& in) {
    return find_law(zone.family, in.zone_material(zone).*law_code_field(zone.family));
}

bool reads(const Law* law, LawRole role) {
    if (law == nullptr) return true;  // nothing chosen: every row, as the page shows them
    return std::any_of(law->params.begin(), law->params.end(),
                       [role](const LawParam& p) { return p.role == role; });
}

// A selector's item by its index as typed, or the text itself when it names no item.
std::string item_text(const std::vector<std::string>& items, const std::string& typed) {
    size_t used = 0;
    try {
        const int index = std::stoi(typed, &used);
        if (used == typed.size() && index >= 0 && static_cast<size_t>(index) < items.size())
            return items[static_cast<size_t>(index)];
    } catch (const std::exception&) {
    }
    return typed;
}

// The zone's grade ("自定义" for the person's own values) and, for a grade, whether its design
// or standard strengths were taken.
std::string grade_cell(const MaterialZone& zone, const FormInputs& in) {
    return item_text(preset_items(zone), in.text(zone.preset));
}
std::string basis_cell(const MaterialZone& zone, const FormInputs& in) {
    if (grade_cell(zone, in) == preset_items(zone).front()) return "—";
    return item_text(preset_basis_items(), in.text(zone.basis));
}

std::string derived_label(const DerivedValue& v) {
    std::string label = text::fill(text::tr_text("plots", "导出：%1"), {v.symbol});
    if (*v.unit != '\0') label += std::string(" (") + v.unit + ")";
    return label;
}

}  // namespace

ReportTable material_table(const std::vector<const MaterialZone*>& zones, const ColumnInput& in,
                           int sec_type) {
    ReportTable t;
    if (zones.empty()) return t;
    t.header = {text::tr_text("plots", "参数")};
    t.rows.push_back({text::tr_text("plots", "本构类型")});
    t.rows.push_back({label_field(zones.front()->preset, sec_type)});
    t.rows.push_back({label_field(zones.front()->basis, sec_type)});
    // The rows of parameters: the roles of the first zone's fields some chosen law reads.
    const MaterialZone& first = *zones.front();
    std::vector<LawRole> roles;
    for (const ZoneField& f : first.fields) {
        const bool read = std::any_of(zones.begin(), zones.end(), [&](const MaterialZone* z) {
            return reads(zone_law(*z, in), f.role);
        });
        if (!read) continue;
        roles.push_back(f.role);
        t.rows.push_back({label_field(f.field, sec_type)});
    }
    // The rows of derived values, in the order they first come.
    std::vector<std::string> derived;
    for (const MaterialZone* z : zones) {
        const Law* law = zone_law(*z, in);
        if (law == nullptr) continue;
        for (const DerivedValue& v : law_derived_values(*law, in.zone_material(*z))) {
            const std::string label = derived_label(v);
            if (std::find(derived.begin(), derived.end(), label) == derived.end())
                derived.push_back(label);
        }
    }
    for (const std::string& label : derived) t.rows.push_back({label});
    t.rows.push_back({label_field(first.opensees, sec_type)});

    for (const MaterialZone* z : zones) {
        const Law* law = zone_law(*z, in);
        t.header.push_back(text::tr_text("materials", z->caption));
        t.rows[0].push_back(law == nullptr ? text::tr_text("plots", "未选择")
                                           : text::tr_text("materials", law->item));
        t.rows[1].push_back(grade_cell(*z, in.texts));
        t.rows[2].push_back(basis_cell(*z, in.texts));
        size_t row = 3;
        for (const LawRole role : roles) {
            const std::optional<Field> field = zone_field(*z, role);
            const bool shown = field && reads(law, role);
            t.rows[row++].push_back(shown ? in.texts.text(*field) : "—");
        }
        std::vector<DerivedValue> values;
        if (law != nullptr) values = law_derived_values(*law, in.zone_material(*z));
        for (const std::string& label : derived) {
            std::string cell = "—";
            for (const DerivedValue& v : values) {
                if (derived_label(v) == label) cell = format_significant(v.value, 4);
            }
            t.rows[row++].push_back(cell);
        }
        t.rows[row].push_back(in.texts.text(z->opensees));
    }
    return t;
}

std::vector<std::string> law_descriptions(const std::vector<const MaterialZone*>& zones,
                                          const ColumnInput& in) {
    std::vector<const Law*> laws;
    bool other_than_first = false;
    for (const MaterialZone* z : zones) {
        const Law* law = zone_law(*z, in);
        if (law == nullptr) continue;
        other_than_first = other_than_first || law->code != 1;
        if (std::find(laws.begin(), laws.end(), law) == laws.end()) laws.push_back(law);
    }
    std::vector<std::string> paragraphs;
    if (!other_than_first) return paragraphs;
    std::sort(laws.begin(), laws.end(),
              [](const Law* a, const Law* b) { return a->code < b->code; });
    for (const Law* law : laws) paragraphs.push_back(law_description(*law));
    return paragraphs;
}

std::string law_description(const Law& law) {
    return text::fill(text::tr_text("plots", "%1："), {text::tr_text("materials", law.item)}) +
           text::tr_text("materials", law.description);
}

}  // namespace zelqor
