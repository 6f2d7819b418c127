/*
 * Builds the GB design verdict of a single column from its force nodes. Each node becomes one
 * combination, named by its load case, and is rated against the column's P-M-M surface through
 * check_demand. gb_column_design reads the design settings first and returns nothing when no code
 * is chosen. Otherwise it pairs the settings and the section facts with the verdict.
 */
#include "verdicts/gb_column_check.h"

#include "surface/capacity_check.h"
#include "text/format.h"
#include "text/translate.h"
#include "verdicts/gb_column_settings.h"
#include "verdicts/gb_section_facts.h"

namespace zelqor {

std::vector<std::string> load_case_names(const std::vector<CombinationLabel>* labels) {
    std::vector<std::string> names;
    if (labels == nullptr) return names;
    for (const CombinationLabel& label : *labels) names.push_back(label.load_case);
    return names;
}

design::CapacityRatio surface_ratio(const SectionModel& m) {
    // The returned function keeps a reference to m, so m must outlive every call to it.
    return [&m](double n, double mx, double my) -> std::optional<double> {
        const CapacityRow row = check_demand(m, n, mx, my);
        // Any state other than a plain ratio, such as a demand beyond capacity, gives no ratio.
        if (row.state != CapacityState::Ratio) return std::nullopt;
        return row.ratio;
    };
}

design::GbMemberVerdict gb_column_check(const SectionModel& m, const FormInputs& in,
                                        const design::GbColumnSettings& settings,
                                        const std::vector<std::string>& names) {
    // Throws before any combination is built when the surface or the forces are missing.
    require_surface_and_forces(m);
    const GbSectionFacts facts = gb_section_facts(m, in);
    std::vector<design::GbCombination> combinations;
    for (int k = 1; k <= m.FNODE.size(); ++k) {
        design::GbCombination c;
        const std::size_t index = static_cast<std::size_t>(k - 1);
        // Node k takes names[k − 1]. Example: with two names, node 3 has none and gets the
        // numbered default name, and so does any node whose name is empty.
        c.name = index < names.size() && !names[index].empty()
                     ? names[index]
                     : text::fill(text::tr_text("verdicts", "组合 %1"), {format_int(k)});
        // The node's Z component is used as the axial force, and X and Y as the two moments.
        c.n = m.FNODE[k].Z;
        c.mx = m.FNODE[k].X;
        c.my = m.FNODE[k].Y;
        combinations.push_back(c);
    }
    design::GbMemberVerdict v =
        design::gb_member_verdict(settings, facts.section, combinations, surface_ratio(m));
    // The section's notes go in front of the verdict's own messages, in their original order.
    v.messages.insert(v.messages.begin(), facts.notes.begin(), facts.notes.end());
    return v;
}

std::optional<GbColumnDesign> gb_column_design(const SectionModel& m, const FormInputs& in,
                                               const std::vector<std::string>& names) {
    const std::optional<design::GbColumnSettings> settings = gb_column_settings(in);
    if (!settings) return std::nullopt;
    // gb_column_check works out the section facts again internally; the copy kept here is the one
    // the report shows.
    return GbColumnDesign{*settings, gb_section_facts(m, in),
                          gb_column_check(m, in, *settings, names)};
}

}  // namespace zelqor
