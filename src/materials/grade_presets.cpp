#include "materials/grade_presets.h"

#include <algorithm>
#include <cmath>

#include "materials/grade_table.h"
#include "model/section_kinds.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/translate.h"

namespace zelqor {

namespace {

constexpr const char* kCustom = ZTR_NOOP("materials", "自定义");

// The section variables that are the thickness of a steel plate: the flanges and webs of the
// shapes, the walls of the tubes.
bool is_steel_thickness(const SectionMember& member) {
    const auto* length = std::get_if<double SectionVars::*>(&member);
    return length != nullptr && (*length == &SectionVars::TF_Y || *length == &SectionVars::TF_X ||
                                 *length == &SectionVars::TW_Y || *length == &SectionVars::TW_X);
}

// What a steel grade's design strength hangs on: the thickest plate, which the table must reach.
const GradeRow& steel_row(const MaterialZone& zone, const std::vector<const GradeRow*>& rows,
                          const FormInputs& in) {
    const int type = in.section_type();
    const std::optional<SteelPlate> plate = thickest_steel_plate(in);
    const std::string& grade = rows.front()->grade;
    if (!plate) {
        throw InputError(text::fill(
            text::tr_text(
                "materials",
                "“%1”选为 %2：型钢的强度按钢板厚度取值（GB 50017-2017 表4.4.1），而截面类型“%3”没有型钢或钢管。请选“自定义”，直接填写 fy 和 Es。"),
            {field_label(zone.preset, type), grade,
             text::tr_text("model", section_kind(type).name.c_str())}));
    }
    for (const GradeRow* r : rows) {
        if (plate->thickness <= r->thickness_max) return *r;
    }
    throw InputError(text::fill(
        text::tr_text(
            "materials",
            "“%1”为 %2 mm，超过 %3 在强度表中的最大厚度 %4 mm（GB 50017-2017 表4.4.1）。请选“自定义”，直接填写 fy 和 Es。"),
        {field_label(plate->field, type), format_exact_fixed(plate->thickness), grade,
         format_exact_fixed(rows.back()->thickness_max)}));
}

// Whether law `code` of the zone's family is the descending branch.
bool is_descending(const MaterialZone& zone, int code) {
    const Law* law = find_law(zone.family, code);
    return law != nullptr && law->kernel == FiberLaw::ConcreteDescending;
}

}  // namespace

std::string grade_number(const std::string& grade) {
    const auto first =
        std::find_if(grade.begin(), grade.end(), [](char c) { return c >= '0' && c <= '9'; });
    const auto last = std::find_if(first, grade.end(), [](char c) { return c < '0' || c > '9'; });
    if (first == grade.end()) {
        throw InputError(text::fill(
            text::tr_text(
                "materials",
                "混凝土强度等级“%1”中没有数字：等级名中的数字即立方体抗压强度标准值fcu,k。"),
            {grade}));
    }
    return {first, last};
}

std::vector<std::string> preset_items(const MaterialZone& zone) {
    std::vector<std::string> items = {text::tr_text("materials", kCustom)};
    for (std::string& grade : grade_names(zone.grades)) items.push_back(std::move(grade));
    return items;
}

const std::vector<std::string>& preset_basis_items() {
    // The items as written, and once in the translator's language (there is one translation).
    if (!text::translating()) {
        static const std::vector<std::string> written = {
            "设计值", "标准值"};  // untranslated: the texts as written
        return written;
    }
    static const std::vector<std::string> translated = {text::tr_text("materials", "设计值"),
                                                        text::tr_text("materials", "标准值")};
    return translated;
}

std::optional<SteelPlate> thickest_steel_plate(const FormInputs& in) {
    std::optional<SteelPlate> thickest;
    for (const KindField& f : section_kind(in.section_type()).fields) {
        if (std::none_of(f.members.begin(), f.members.end(), is_steel_thickness)) continue;
        const double t = in.real(f.field);
        if (!thickest || t > thickest->thickness) thickest = SteelPlate{f.field, t};
    }
    return thickest;
}

std::optional<std::string> chosen_grade(const MaterialZone& zone, const FormInputs& in) {
    const std::vector<std::string> items = preset_items(zone);
    const int item = in.item_index(zone.preset, static_cast<int>(items.size()),
                                   text::tr_text("materials", "强度等级"));
    if (item == 0) return std::nullopt;
    return items[static_cast<std::size_t>(item)];
}

const GradeRow* chosen_grade_row(const MaterialZone& zone, const FormInputs& in) {
    const std::optional<std::string> grade = chosen_grade(zone, in);
    if (!grade) return nullptr;
    for (const GradeRow& r : grade_rows()) {
        if (r.table == zone.grades && r.grade == *grade) return &r;
    }
    return nullptr;
}

std::vector<std::pair<Field, std::string>> preset_texts(const MaterialZone& zone,
                                                        const FormInputs& in) {
    const std::optional<std::string> chosen = chosen_grade(zone, in);
    const bool standard = in.item_index(zone.basis, static_cast<int>(preset_basis_items().size()),
                                        text::tr_text("materials", "取值")) == 1;
    if (!chosen) return {};
    const std::string& grade = *chosen;
    std::vector<const GradeRow*> rows;
    for (const GradeRow& r : grade_rows()) {
        if (r.table == zone.grades && r.grade == grade) rows.push_back(&r);
    }
    const bool by_thickness = rows.front()->thickness_max > 0;
    const GradeRow& row = by_thickness ? steel_row(zone, rows, in) : *rows.front();

    const double fc = standard ? row.standard : row.design;
    const std::string strength = format_exact_fixed(fc);
    const std::string modulus = format_exact_fixed(row.modulus);
    std::vector<std::pair<LawRole, std::string>> values;
    if (zone.family == MaterialFamily::Concrete) {
        const bool descending =
            is_descending(zone, in.law_code(zone.selector, law_count(zone.family)));
        values = {{LawRole::FC, strength},
                  {LawRole::FCU, descending ? descending_fcu_text(fc) : strength},
                  {LawRole::FCUK, grade_number(grade)},
                  {LawRole::EC, modulus}};
    } else {
        values = {{LawRole::FY, strength}, {LawRole::ES, modulus}};
    }
    std::vector<std::pair<Field, std::string>> texts;
    for (const ZoneField& f : zone.fields) {
        const auto it = std::find_if(values.begin(), values.end(),
                                     [&](const auto& v) { return v.first == f.role; });
        if (it != values.end()) texts.emplace_back(f.field, it->second);
    }
    return texts;
}

std::string descending_fcu_text(double fc) {
    // In hundredths of a MPa, halves away from zero: 0.85 · 19.1 = 16.235 gives 16.24 (the
    // double nearest 0.85 · 19.1 lies just below the half).
    return format_exact_fixed(std::round(fc * (kDescendingUltimateRatio * 100)) / 100);
}

std::vector<std::pair<Field, std::string>> law_choice_texts(const MaterialZone& zone, int code,
                                                            const FormInputs& in) {
    if (!is_descending(zone, code)) return {};
    const std::optional<Field> fc_field = zone_field(zone, LawRole::FC);
    const std::optional<Field> fcu_field = zone_field(zone, LawRole::FCU);
    if (!fc_field || !fcu_field) return {};
    double fc = 0.0, fcu = 0.0;
    if (!try_parse_real(in.text(*fc_field), fc) || !(fc > 0)) return {};
    if (try_parse_real(in.text(*fcu_field), fcu) && fcu < fc) return {};
    return {{*fcu_field, descending_fcu_text(fc)}};
}

void apply_presets(FormInputs& in) {
    std::vector<std::pair<Field, std::string>> all;
    for (const MaterialZone& zone : material_zones()) {
        for (auto& text : preset_texts(zone, in)) all.push_back(std::move(text));
    }
    for (const auto& [field, text] : all) in.set(field, text);
}

}  // namespace zelqor
