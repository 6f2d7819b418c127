#include "input/limit_strains.h"

#include <algorithm>
#include <cmath>

#include "materials/law_table.h"
#include "model/mesh.h"
#include "model/section_kinds.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// A Mander law ending further than this many times the limit warns.
constexpr double kConfinementFactor = 2.0;

std::string strain_text(double strain) { return format_significant(strain, 4); }

// The zone's caption, in the language in use, without the word "本构" (law): "核心区混凝土(1)".
std::string zone_name(const MaterialZone& zone) {
    std::string name = text::tr_text("materials", zone.caption);
    const std::string word = text::tr_text("input", "本构");
    const size_t at = name.find(word);
    if (at == std::string::npos) return name;
    name.erase(at, word.size());
    // A word taken out from between blanks leaves one blank; none at the ends.
    if (at > 0 && at < name.size() && name[at - 1] == ' ' && name[at] == ' ') name.erase(at, 1);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    return name;
}

std::string quoted_label(Field field) {
    return text::fill(text::tr_text("input", "“%1”"), {field_label(field, 1)});
}

std::vector<const MaterialZone*> zones_in_use(const FormInputs& texts) {
    std::vector<const MaterialZone*> zones;
    std::vector<int> types;
    try {
        types = kind_fiber_types(section_kind(texts.section_type()));
    } catch (const InputError&) {
        return zones;
    }
    for (const MaterialZone& zone : material_zones()) {
        for (int ty : zone.fiber_types) {
            if (std::find(types.begin(), types.end(), ty) != types.end()) {
                zones.push_back(&zone);
                break;
            }
        }
    }
    return zones;
}

LimitWarning past_ultimate(const std::vector<const LawEnd*>& passed, Field limit_field,
                           const std::string& limit_text) {
    LimitWarning w{LimitWarningKind::PastUltimate, {}, "", ""};
    double least = passed.front()->strain;
    std::string listed;
    for (const LawEnd* e : passed) {
        w.zones.push_back(e->zone);
        least = std::min(least, e->strain);
        if (!listed.empty()) listed += text::tr_text("input", "、");
        listed += text::fill(text::tr_text("input", "%1（%2）%3"),
                             {zone_name(*e->zone), text::tr_text("materials", e->law->item),
                              strain_text(e->strain)});
    }
    std::string names;
    for (const LawEnd* e : passed) {
        if (!names.empty()) names += text::tr_text("input", "、");
        names += zone_name(*e->zone);
    }
    w.brief = text::fill(text::tr_text("input", "极限应变 %1 超过%2的极限应变（最小 %3）"),
                         {limit_text, names, strain_text(least)});
    w.text = text::fill(
        text::tr_text(
            "input",
            "%1为 %2，超过了所用混凝土本构的极限应变：%3；搜索会计算超过本构极限应变的混凝土，应在 -%4 到 0 之间。"),
        {quoted_label(limit_field), limit_text, listed, strain_text(least)});
    return w;
}

LimitWarning confinement_unseen(const LawEnd& e, const ColumnInput& in, Field limit_field,
                                double limit) {
    Field ecu_field = zone_field(*e.zone, LawRole::ECUM).value();
    return {
        LimitWarningKind::ConfinementUnseen,
        {e.zone},
        text::fill(
            text::tr_text(
                "input",
                "%1为 %2，超过%3（%4）的两倍：搜索只算到 %5，约束混凝土的强度和延性大多显示不出来；要计入约束效果，应把%3改为约 -%6。"),
            {quoted_label(ecu_field), in.texts.text(ecu_field), quoted_label(limit_field),
             in.texts.text(limit_field), strain_text(limit), strain_text(e.strain)}),
        text::fill(text::tr_text("input", "%1 的 εcu %2 超过极限应变的两倍，约束效果显示不出来"),
                   {zone_name(*e.zone), strain_text(e.strain)})};
}

LimitWarning past_fracture(const LawEnd& e, const ColumnInput& in, double reach) {
    Field esu_field = zone_field(*e.zone, LawRole::ESU).value();
    return {
        LimitWarningKind::PastFracture,
        {e.zone},
        text::fill(
            text::tr_text(
                "input",
                "%1为 %2，小于搜索可达的钢材应变 %3（受拉极限 %4，或更大的混凝土极限应变）：超过断裂应变的钢材按应力为 0 计算；应不小于 %3。"),
            {quoted_label(esu_field), in.texts.text(esu_field), strain_text(reach),
             strain_text(kTensionLimitStrain)}),
        text::fill(text::tr_text("input", "%1 的 εsu %2 小于 %3，超过处按断裂计算"),
                   {zone_name(*e.zone), strain_text(e.strain), strain_text(reach)})};
}

LimitWarning crushed_at_limit(const LawEnd& e, const ColumnInput& in, Field limit_field) {
    Field fcu_field = zone_field(*e.zone, LawRole::FCU).value();
    return {
        LimitWarningKind::CrushedAtLimit,
        {e.zone},
        text::fill(
            text::tr_text(
                "input",
                "%1为 %2：下降段在其极限应变 %3 处应力降为 0，而%4为 %5，搜索到达该应变：该区混凝土在那里不承受压力，NMAX 只计其余材料。"),
            {quoted_label(fcu_field), in.texts.text(fcu_field), strain_text(e.strain),
             quoted_label(limit_field), in.texts.text(limit_field)}),
        text::fill(text::tr_text("input", "%1 的 fcu 为 0，极限应变处不承受压力"),
                   {zone_name(*e.zone)})};
}

}  // namespace

LimitStrainCheck check_limit_strain(const ColumnInput& in, Search search) {
    LimitStrainCheck check;
    for (const MaterialZone* zone : zones_in_use(in.texts)) {
        const Checked<TFIB>& material = in.zone_materials.at(zone_index(*zone));
        if (!material.ok()) {
            check.ends.push_back({zone, nullptr, 0.0});
            continue;
        }
        const Law* law = find_law(zone->family, material.get().*law_code_field(zone->family));
        if (law != nullptr && law->ends)
            check.ends.push_back({zone, law, law->last_strain(material.get())});
    }
    const Checked<SweepSettings>& sweep = search == Search::PM ? in.pm_sweep : in.mm_sweep;
    if (!sweep.ok()) return check;
    Field limit_field = (search == Search::PM ? kPmSweepFields : kMmSweepFields).ecu;
    const double limit = std::fabs(sweep.get().ecu);

    std::vector<const LawEnd*> passed;
    for (const LawEnd& e : check.ends) {
        if (e.law != nullptr && e.zone->family == MaterialFamily::Concrete && e.strain < limit)
            passed.push_back(&e);
    }
    if (!passed.empty())
        check.warnings.push_back(past_ultimate(passed, limit_field, in.texts.text(limit_field)));
    for (const LawEnd& e : check.ends) {
        if (e.law == nullptr) continue;
        const double reach = std::max(kTensionLimitStrain, limit);
        switch (e.law->ultimate_warning) {
            case UltimateWarning::ConfinementUnseen:
                if (e.strain > kConfinementFactor * limit)
                    check.warnings.push_back(confinement_unseen(e, in, limit_field, limit));
                break;
            case UltimateWarning::PastFracture:
                if (e.strain < reach) check.warnings.push_back(past_fracture(e, in, reach));
                break;
            case UltimateWarning::CrushedAtZeroStress:
                if (e.strain <= limit && in.zone_material(*e.zone).FCU == 0)
                    check.warnings.push_back(crushed_at_limit(e, in, limit_field));
                break;
            case UltimateWarning::None: break;
        }
    }
    return check;
}

std::string limit_warning_lines(const LimitStrainCheck& check) {
    std::string lines;
    for (const LimitWarning& w : check.warnings) {
        if (!lines.empty()) lines += "\n";
        lines += w.text;
    }
    return lines;
}

std::string law_ends_line(const LimitStrainCheck& check) {
    std::string listed;
    for (const LawEnd& e : check.ends) {
        if (!listed.empty()) listed += text::tr_text("input", "，");
        listed += zone_name(*e.zone);
        listed += " ";
        listed += e.law == nullptr ? text::tr_text("input", "输入有误") : strain_text(e.strain);
    }
    if (listed.empty()) return listed;
    return text::fill(text::tr_text("input", "所用本构的极限应变：%1。"), {listed});
}

}  // namespace zelqor
