#include "building/building_check.h"

#include <omp.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <map>
#include <new>
#include <system_error>
#include <thread>

#include "analysis/parallel_points.h"
#include "building/member_rules.h"
#include "forces/factor_note.h"
#include "forces/force_import.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"
#include "verdicts/gb_column_check.h"
#include "verdicts/gb_member_combinations.h"
#include "verdicts/gb_section_facts.h"

namespace zelqor {

namespace {

// Runs work(0..count−1) on up to `workers` threads (the calling thread when one), each taking
// the next index as it finishes one. A thread the system cannot start leaves its share to the
// others; with none started, the calling thread does it all. Each worker thread gives its
// OpenMP searches `share` threads, so jobs × searches never outnumber the cores.
template <class Work>
void run_on_threads(size_t count, size_t workers, int share, const Work& work) {
    std::atomic<size_t> next{0};
    const auto worker = [&] {
        for (size_t k = next++; k < count; k = next++) work(k);
    };
    std::vector<std::thread> threads;
    if (workers > 1) {
        try {
            for (size_t w = 0; w < workers; ++w) {
                threads.emplace_back([&] {
                    start_search_threads(share);
                    worker();
                });
            }
        } catch (const std::system_error&) {
            // No more threads: those started, or this one, finish the work.
        } catch (const std::bad_alloc&) {
        }
    }
    if (threads.empty()) worker();
    for (std::thread& t : threads) t.join();
}

// The surfaces of `inputs` (distinct contents), `jobs` at a time. The first failure in section
// order is rethrown after every worker has stopped.
std::vector<std::shared_ptr<const SectionSurface>> make_surfaces(
    const std::vector<const BuildingRule*>& sections, SurfaceCache& cache, int jobs,
    Progress* progress) {
    const size_t count = sections.size();
    Progress quiet;
    Progress& told = progress ? *progress : quiet;
    ProgressSteps steps(told, static_cast<long long>(count));
    std::vector<std::shared_ptr<const SectionSurface>> surfaces(count);
    std::vector<std::exception_ptr> errors(count);
    const auto work = [&](size_t k) {
        try {
            surfaces[k] = cache.surface(sections[k]->inputs, &told);
            steps.step();
        } catch (...) {
            errors[k] = std::current_exception();
        }
    };
    const size_t workers = std::min(static_cast<size_t>(std::max(jobs, 1)), count);
    const int share =
        std::max(1, omp_get_max_threads() / static_cast<int>(std::max<size_t>(workers, 1)));
    run_on_threads(count, workers, share, work);
    for (size_t k = 0; k < count; ++k) {
        if (!errors[k]) continue;
        try {
            std::rethrow_exception(errors[k]);
        } catch (const InputError& e) {
            throw InputError(text::fill(
                text::tr_text("building", "第 %1 条规则的截面文件“%2”无法生成PMM曲面：%3"),
                {format_int(sections[k]->number), sections[k]->section, e.what()}));
        }
    }
    return surfaces;
}

// The verdict of every member by the building's design code: its rows, force factors applied,
// as combinations on its section's surface. `slot_of_member` gives each member's section.
void add_verdicts(BuildingCheck& check, const BuildingFile& file, const ColumnForces& forces,
                  const std::vector<std::vector<size_t>>& rows_of_member,
                  const std::vector<size_t>& slot_of_member,
                  const std::vector<const BuildingRule*>& sections,
                  const std::vector<std::shared_ptr<const SectionSurface>>& surfaces,
                  const std::vector<ForceSettings>& factors) {
    std::vector<GbSectionFacts> facts;
    for (size_t k = 0; k < sections.size(); ++k) {
        try {
            facts.push_back(gb_section_facts(surfaces[k]->model, sections[k]->inputs));
        } catch (const InputError& e) {
            throw InputError(text::fill(
                text::tr_text("building", "第 %1 条规则的截面文件“%2”无法做设计验算：%3"),
                {format_int(sections[k]->number), sections[k]->section, e.what()}));
        }
    }
    for (size_t m = 0; m < check.members.size(); ++m) {
        MemberCheck& member = check.members[m];
        const size_t slot = slot_of_member[m];
        const ForceSettings& s = factors[slot];
        std::vector<ColumnForceRow> rows;
        for (const size_t i : rows_of_member[m]) {
            ColumnForceRow row = forces.rows[i];
            row.P *= s.AMP_P;
            row.MX *= s.AMP_MX;
            row.MY *= s.AMP_MY;
            rows.push_back(std::move(row));
        }
        const BuildingRule& rule = file.rules[static_cast<size_t>(member.rule - 1)];
        design::GbColumnSettings settings = file.design->settings;
        if (rule.position) settings.position = *rule.position;
        member.verdict = design::gb_member_verdict(
            settings, facts[slot].section, gb_member_combinations(rows, forces.cases, rule.height),
            surface_ratio(surfaces[slot]->model));
        const std::vector<std::string>& notes = facts[slot].notes;
        member.verdict->messages.insert(member.verdict->messages.begin(), notes.begin(),
                                        notes.end());
    }
}

// How far a member's governing check uses its limit (beyond capacity: infinite).
double verdict_severity(const MemberCheck& member) {
    if (!member.verdict || !member.verdict->governing) return 0.0;
    const std::optional<double> use = design::utilisation(*member.verdict->governing);
    return use ? *use : std::numeric_limits<double>::infinity();
}

}  // namespace

bool MemberCheck::fails() const {
    return verdict ? verdict->verdict == design::Verdict::fail : governing.exceeds();
}

std::string unused_rule_text(const UnusedRule& rule) {
    return text::fill(
        rule.shadowed
            ? text::tr_text("building",
                            "%1没有给任何构件指定截面：它覆盖的构件都已由前面的规则指定了截面。")
            : text::tr_text("building",
                            "%1没有给任何构件指定截面：内力文件中没有它所写的楼层和柱号上的构件。"),
        {rule.place});
}

double severity(const CapacityRow& row) {
    return row.state == CapacityState::Ratio ? row.ratio : std::numeric_limits<double>::infinity();
}

BuildingCheck check_building(const BuildingFile& file, ColumnForces forces, SurfaceCache& cache,
                             int jobs, Progress* progress) {
    if (forces.rows.empty()) {
        throw InputError(text::fill(
            text::tr_text(
                "building",
                "内力文件“%1”中没有内力行：表头以下应有每个楼层、每根柱、每个组合的内力。"),
            {file.forces}));
    }
    const RuleAssignment assigned = assign_rules(file, forces);
    const std::vector<int>& rule_of = assigned.rule_of;

    // The distinct sections the covering rules use, in rule order.
    std::map<std::vector<std::string>, int> slot_of_inputs;
    std::vector<int> slot_of_rule(file.rules.size(), -1);
    std::vector<const BuildingRule*> sections;
    // The rules that give a member with rows its section; the others are reported.
    std::vector<char> used(file.rules.size(), 0);
    for (const ColumnForceRow& row : forces.rows) {
        const int r = rule_of[static_cast<size_t>(row.story) * forces.columns.size() +
                              static_cast<size_t>(row.column)];
        if (r >= 0) used[static_cast<size_t>(r)] = 1;
    }
    std::vector<UnusedRule> unused;
    for (size_t r = 0; r < file.rules.size(); ++r) {
        const BuildingRule& rule = file.rules[r];
        if (!used[r]) {
            unused.push_back({rule.number, rule.section, assigned.matches[r] != 0, rule.place});
            continue;
        }
        const auto [it, added] =
            slot_of_inputs.try_emplace(rule.inputs.texts(), static_cast<int>(sections.size()));
        if (added) sections.push_back(&rule);
        slot_of_rule[r] = it->second;
    }
    // Each section file's force factors (导入内力 page), as its own capacity check applies them.
    std::vector<ForceSettings> factors;
    for (const BuildingRule* rule : sections) {
        try {
            factors.push_back(read_force_settings(rule->inputs, ColumnChoice::ByName));
        } catch (const InputError& e) {
            throw InputError(text::fill(
                text::tr_text("building", "第 %1 条规则的截面文件“%2”中的内力放大系数有误：%3"),
                {format_int(rule->number), rule->section, e.what()}));
        }
    }
    const auto surfaces = make_surfaces(sections, cache, jobs, progress);
    if (progress) progress->throw_if_cancelled();

    BuildingCheck check;
    check.unused_rules = std::move(unused);
    for (size_t k = 0; k < sections.size(); ++k) {
        const SectionModel& m = surfaces[k]->model;
        std::string warning = surfaces[k]->warning;
        const std::string note =
            zero_factor_note(factors[k].AMP_P, factors[k].AMP_MX, factors[k].AMP_MY);
        if (!note.empty()) warning += (warning.empty() ? "" : "\n") + note;
        check.sections.push_back(
            {sections[k]->section, m.NMAX, m.NMIN, m.PMM_NPM, m.PMM_NMM, warning});
    }

    // Every row rated; members and uncovered members in the order of their first row.
    const size_t columns = forces.columns.size();
    std::vector<std::vector<size_t>> rows_of_member;
    std::vector<size_t> slot_of_member;
    std::vector<int> member_of(rule_of.size(), -1);
    std::vector<int> uncovered_of(rule_of.size(), -1);
    for (size_t i = 0; i < forces.rows.size(); ++i) {
        const ColumnForceRow& f = forces.rows[i];
        const size_t pair = static_cast<size_t>(f.story) * columns + static_cast<size_t>(f.column);
        const int r = rule_of[pair];
        if (r < 0) {
            if (uncovered_of[pair] < 0) {
                uncovered_of[pair] = static_cast<int>(check.uncovered.size());
                check.uncovered.push_back({f.story, f.column, 0});
            }
            ++check.uncovered[static_cast<size_t>(uncovered_of[pair])].rows;
            continue;
        }
        const size_t slot = static_cast<size_t>(slot_of_rule[static_cast<size_t>(r)]);
        const SectionModel& m = surfaces[slot]->model;
        const ForceSettings& s = factors[slot];
        CapacityRow rated = check_demand(m, f.P * s.AMP_P, f.MX * s.AMP_MX, f.MY * s.AMP_MY);
        rated.number = f.line;
        if (member_of[pair] < 0) {
            member_of[pair] = static_cast<int>(check.members.size());
            MemberCheck member;
            member.story = f.story;
            member.column = f.column;
            member.rule = file.rules[static_cast<size_t>(r)].number;
            member.section = file.rules[static_cast<size_t>(r)].section;
            member.row = static_cast<int>(i);
            member.governing = rated;
            member.NMAX = m.NMAX;
            check.members.push_back(std::move(member));
            rows_of_member.emplace_back();
            slot_of_member.push_back(slot);
        }
        rows_of_member[static_cast<size_t>(member_of[pair])].push_back(i);
        MemberCheck& member = check.members[static_cast<size_t>(member_of[pair])];
        ++member.combinations;
        member.exceeding += rated.exceeds() ? 1 : 0;
        if (severity(rated) > severity(member.governing)) {
            member.governing = rated;
            member.row = static_cast<int>(i);
        }
    }
    if (file.design) {
        check.design = file.design;
        add_verdicts(check, file, forces, rows_of_member, slot_of_member, sections, surfaces,
                     factors);
    }
    for (MemberCheck& member : check.members) {
        member.axial_ratio = member.governing.P / member.NMAX;
        check.failing += member.fails() ? 1 : 0;
    }
    if (check.design) {
        std::stable_sort(check.members.begin(), check.members.end(),
                         [](const MemberCheck& a, const MemberCheck& b) {
                             if (a.fails() != b.fails()) return a.fails();
                             return verdict_severity(a) > verdict_severity(b);
                         });
    } else {
        std::stable_sort(check.members.begin(), check.members.end(),
                         [](const MemberCheck& a, const MemberCheck& b) {
                             return severity(a.governing) > severity(b.governing);
                         });
    }
    check.forces = std::move(forces);
    return check;
}

BuildingCheck run_building_check(const BuildingFile& file, SurfaceCache& cache, int jobs,
                                 Progress* progress) {
    return check_building(file, read_column_forces(file.forces), cache, jobs, progress);
}

}  // namespace zelqor
