#include "design/gb_column_verdict.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "text/format.h"
#include "text/translate.h"

namespace zelqor::design {

namespace {

// GB 50010-2010 (2015) 6.2.21 with its appendix E: the capacity of a column in biaxial eccentric
// compression by dividing the section into concrete and bar fibers under the plane-section
// assumption, which is the surface the ratio is taken on. From memory, not confirmed against
// the code's text: that E.0.1 is the article of the fiber method.
constexpr Clause kBiaxialArticle{DesignCode::gb50010, ClauseKind::article, "6.2.21"};
constexpr Clause kFiberMethodArticle{DesignCode::gb50010, ClauseKind::article, "E.0.1"};
// GB 50011-2010 (2016) 5.4.2: S ≤ R/γRE, so the ratio S/R is checked times γRE against 1.
constexpr Clause kSeismicCapacityArticle{DesignCode::gb50011, ClauseKind::article, "5.4.2"};
constexpr double kRatioLimit = 1.0;

// The second-order moment about one axis when the ends and the length are known.
std::optional<GbSecondOrder> second_order(const GbColumnSection& section, double n,
                                          const std::optional<EndMoments>& ends,
                                          const std::optional<double>& lc,
                                          const GbBendingDepth& depth) {
    if (!ends || !lc) return std::nullopt;
    GbSecondOrderInput in;
    in.n = n;
    in.moments = *ends;
    in.lc = *lc;
    in.h = depth.h;
    in.h0 = depth.h0;
    in.i = depth.i;
    in.area = section.area;
    in.fc = section.fc;
    return gb_second_order(in);
}

// The moment the ratio uses: the station's, or Cm·ηns·M2 with the station's sign where the
// second-order moment is taken.
double moment_used(double station, const std::optional<GbSecondOrder>& second) {
    if (!second || second->skipped) return station;
    return std::copysign(second->moment.value, station);
}

CheckResult surface_ratio_check(const std::optional<double>& ratio,
                                const std::optional<Term>& gamma_re) {
    CheckResult r;
    r.key = "pmm_ratio";
    r.name = text::tr_text("design", "P-M-M 承载力比");
    r.bound = Bound::at_most;
    r.limit = kRatioLimit;
    if (gamma_re) r.clauses = {kSeismicCapacityArticle, gamma_re->clause};
    r.clauses.push_back(kBiaxialArticle);
    r.clauses.push_back(kFiberMethodArticle);
    if (!ratio) {
        r.verdict = Verdict::fail;
        r.note = text::tr_text("design", "轴力超出截面 P-M-M 曲面的范围：承载力不足。");
        return r;
    }
    const double value = gamma_re ? *ratio * gamma_re->value : *ratio;
    r.value = value;
    r.formula = gamma_re ? "γRE·S/R = " + format_f2(gamma_re->value) + "×" + format_f3(*ratio) +
                               " = " + format_f3(value)
                         : "S/R = " + format_f3(value);
    r.verdict = judge(value, kRatioLimit, r.bound);
    return r;
}

// A check's place in the choice of the governing one: failed before passed, then by how far it
// uses its limit; a failure without a value (beyond capacity) above every other.
std::pair<bool, double> governing_key(const CheckResult& check) {
    const std::optional<double> use = utilisation(check);
    return {check.verdict == Verdict::fail, use ? *use : std::numeric_limits<double>::infinity()};
}

}  // namespace

std::optional<double> utilisation(const CheckResult& check) {
    if (!check.value || !check.limit) return std::nullopt;
    const double value = *check.value, limit = *check.limit;
    if (check.bound == Bound::at_most) {
        if (limit <= 0.0) return std::nullopt;
        return value / limit;
    }
    if (value <= 0.0) return std::nullopt;
    return limit / value;
}

namespace {

// Adds a decided check to an outcome; true when it becomes the governing one.
bool weigh(GbOutcome& out, const CheckResult& check) {
    if (check.verdict == Verdict::not_checked) return false;
    if (check.verdict == Verdict::fail) out.verdict = Verdict::fail;
    if (out.verdict == Verdict::not_checked) out.verdict = Verdict::pass;
    if (out.governing && governing_key(check) <= governing_key(*out.governing)) return false;
    out.governing = check;
    return true;
}

}  // namespace

GbOutcome combination_outcome(const GbMemberVerdict& member, std::size_t combination) {
    GbOutcome out;
    for (const CheckResult& check : member.section_checks) weigh(out, check);
    for (const CheckResult& check : member.combinations.at(combination).checks) weigh(out, check);
    return out;
}

GbCombinationVerdict gb_combination_verdict(const GbColumnSettings& settings,
                                            const GbColumnSection& section,
                                            const GbCombination& combination,
                                            const CapacityRatio& ratio) {
    require_positive("A", section.area);
    require_positive("fc", section.fc);
    GbCombinationVerdict v;
    v.name = combination.name;
    v.n = combination.n;
    v.seismic = settings.grade != SeismicGrade::non_seismic &&
                is_seismic_combination(combination.name, settings.seismic_patterns);
    v.second_order_x =
        second_order(section, combination.n, combination.ends_x, combination.lc, section.about_x);
    v.second_order_y =
        second_order(section, combination.n, combination.ends_y, combination.lc, section.about_y);
    v.mx = moment_used(combination.mx, v.second_order_x);
    v.my = moment_used(combination.my, v.second_order_y);
    if (v.seismic) v.gamma_re = gb_gamma_re(gb_axial_ratio(v.n, section.fc, section.area));
    v.checks.push_back(surface_ratio_check(ratio(v.n, v.mx, v.my), v.gamma_re));
    if (v.seismic) {
        AxialRatioInput in;
        in.n = v.n;
        in.fc = section.fc;
        in.area = section.area;
        in.concrete_grade = section.concrete_grade;
        in.grade = settings.grade;
        in.structure = settings.structure;
        in.material = section.material;
        v.checks.push_back(gb_axial_ratio_check(in));
    }
    return v;
}

GbMemberVerdict gb_member_verdict(const GbColumnSettings& settings, const GbColumnSection& section,
                                  const std::vector<GbCombination>& combinations,
                                  const CapacityRatio& ratio) {
    GbMemberVerdict m;
    ReinforcementInput bars;
    bars.bar_area = section.bar_area;
    bars.area = section.area;
    bars.one_side_bar_area = section.one_side_bar_area;
    bars.bar_fyk = section.bar_fyk;
    bars.concrete_grade = section.concrete_grade;
    bars.grade = settings.grade;
    bars.structure = settings.structure;
    bars.position = settings.position;
    bars.material = section.material;
    m.section_checks = gb_reinforcement_checks(bars);
    bool without_ends = false;
    for (const GbCombination& c : combinations) {
        m.combinations.push_back(gb_combination_verdict(settings, section, c, ratio));
        without_ends = without_ends || !c.lc || !c.ends_x || !c.ends_y;
    }

    auto say_once = [&](const std::string& message) {
        for (const std::string& said : m.messages) {
            if (said == message) return;
        }
        m.messages.push_back(message);
    };
    if (without_ends) {
        say_once(text::tr_text(
            "design",
            "缺少构件两端测站的弯矩或计算长度：未按 GB 50010 第6.2.3～6.2.5条考虑二阶效应，承载力比取测站的弯矩。"));
    }
    // The checks that cannot be made, grouped by why: "name、name：note".
    std::vector<std::pair<std::string, std::vector<std::string>>> undecided;
    GbOutcome outcome;
    auto take = [&](const CheckResult& check, const std::string& combination) {
        if (check.verdict == Verdict::not_checked) {
            if (check.note.empty()) return;
            auto group = std::find_if(undecided.begin(), undecided.end(),
                                      [&](const auto& g) { return g.first == check.note; });
            if (group == undecided.end()) group = undecided.insert(group, {check.note, {}});
            if (std::find(group->second.begin(), group->second.end(), check.name) ==
                group->second.end())
                group->second.push_back(check.name);
            return;
        }
        if (weigh(outcome, check)) m.governing_combination = combination;
    };
    for_each_check(m, take);
    m.verdict = outcome.verdict;
    m.governing = outcome.governing;
    for (const auto& [note, names] : undecided) {
        std::string named;
        for (const std::string& name : names)
            named += (named.empty() ? "" : text::tr_text("design", "、")) + name;
        say_once(named + text::tr_text("design", "：") + note);
    }
    return m;
}

}  // namespace zelqor::design
