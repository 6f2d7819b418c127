#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "design/check_result.h"
#include "design/end_moments.h"
#include "design/gb_reinforcement.h"
#include "design/gb_seismic.h"
#include "design/gb_slenderness.h"

namespace zelqor::design {

// The verdict of a column by GB 50010-2010 (2015) with GB 50011-2010 (2016): every check of one
// member and of each of its load combinations, each with its value, limit, verdict and clause.

// The column's design settings.
struct GbColumnSettings {
    SeismicGrade grade = SeismicGrade::grade2;
    StructureType structure = StructureType::frame;
    ColumnPosition position = ColumnPosition::middle_or_side;
    std::vector<std::string> seismic_patterns = default_seismic_patterns();
};

// The depth of the section in one bending direction: h, h0 and the radius of gyration, mm.
struct GbBendingDepth {
    double h = 0.0;
    double h0 = 0.0;
    double i = 0.0;
};

// What the checks need of the section.
struct GbColumnSection {
    double area = 0.0;                        // the full section, mm²
    double fc = 0.0;                          // the concrete's design strength, MPa
    int concrete_grade = 0;                   // fcu,k in MPa; 0 unknown
    int bar_fyk = 0;                          // the bars' standard strength, MPa; 0 unknown
    double bar_area = 0.0;                    // all longitudinal bars, mm²
    std::optional<double> one_side_bar_area;  // mm²; none for a circular section
    ColumnMaterial material = ColumnMaterial::reinforced_concrete;
    GbBendingDepth about_x;  // Mx bends the section across its depth in y
    GbBendingDepth about_y;  // My across its depth in x
};

// One load combination of the member: the forces at the station checked (kN, kN·m, compression
// positive) and, where the force table gives the member's two end stations, the end moments
// about each axis and the member's effective length lc (mm).
struct GbCombination {
    std::string name;
    double n = 0.0, mx = 0.0, my = 0.0;
    std::optional<EndMoments> ends_x, ends_y;
    std::optional<double> lc;
};

// The section's demand/capacity ratio at (N, Mx, My) against its P-M-M surface; nullopt where
// the forces lie beyond the surface's capacity.
using CapacityRatio = std::function<std::optional<double>(double n, double mx, double my)>;

// One combination's checks: the P-M-M ratio (times γRE in a seismic combination) and, in a
// seismic one, the axial compression ratio. The ratio takes the second-order moments where
// GB 50010 6.2.4 asks for them; `mx`, `my` are the moments it used.
struct GbCombinationVerdict {
    std::string name;
    bool seismic = false;
    std::optional<Term> gamma_re;
    std::optional<GbSecondOrder> second_order_x, second_order_y;
    double n = 0.0, mx = 0.0, my = 0.0;
    std::vector<CheckResult> checks;
};

// The member's verdict: the section's reinforcement checks, each combination's checks, the
// governing check (the one nearest to or furthest beyond its limit), and the messages of checks
// that could not be made, each said once.
struct GbMemberVerdict {
    std::vector<CheckResult> section_checks;
    std::vector<GbCombinationVerdict> combinations;
    Verdict verdict = Verdict::not_checked;  // fail when any check fails
    std::optional<CheckResult> governing;
    std::string governing_combination;  // "" when the governing check is the section's
    std::vector<std::string> messages;
};

// How far a checked value uses its limit: value/limit for an upper bound, limit/value for a
// lower one (1 at the limit, above 1 beyond it); nullopt for a check without both.
std::optional<double> utilisation(const CheckResult& check);

// Calls f(check, combination) for every check of a member: the section's (combination "") first,
// then each combination's, in order.
template <class F>
void for_each_check(const GbMemberVerdict& member, F&& f) {
    static const std::string kSection;
    for (const CheckResult& check : member.section_checks) f(check, kSection);
    for (const GbCombinationVerdict& c : member.combinations) {
        for (const CheckResult& check : c.checks) f(check, c.name);
    }
}

// One combination's outcome with the section's checks beside its own (a table row): fail on
// any failure, pass when a check passed and none failed, else not checked, and the governing
// check as the member's is chosen.
struct GbOutcome {
    Verdict verdict = Verdict::not_checked;
    std::optional<CheckResult> governing;
};
GbOutcome combination_outcome(const GbMemberVerdict& member, std::size_t combination);

// Throws InputError for a section area or fc not above zero, or a depth not above zero where
// a second-order moment is taken.
GbCombinationVerdict gb_combination_verdict(const GbColumnSettings& settings,
                                            const GbColumnSection& section,
                                            const GbCombination& combination,
                                            const CapacityRatio& ratio);

GbMemberVerdict gb_member_verdict(const GbColumnSettings& settings, const GbColumnSection& section,
                                  const std::vector<GbCombination>& combinations,
                                  const CapacityRatio& ratio);

}  // namespace zelqor::design
