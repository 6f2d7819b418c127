#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "analysis/progress.h"
#include "cli/cli_app.h"
#include "cli/cli_progress.h"
#include "cli/json_out.h"
#include "cli/table_text.h"
#include "cli/warnings.h"
#include "forces/factor_note.h"
#include "forces/force_import.h"
#include "surface/capacity_check.h"
#include "surface/pmm_surface.h"
#include "text/format.h"
#include "text/translate.h"
#include "verdicts/gb_column_check.h"
#include "verdicts/gb_column_settings.h"
#include "verdicts/verdict_json.h"

namespace zelqor {

namespace {

struct CheckOptions {
    std::string forces;
    std::string columns;  // "" (Edit54..Edit56) or "auto" (by header name)
    bool json = false;
};

// The design code's verdict under the summary: the outcome, every check that failed with its
// calculation and clause, and what could not be checked.
void print_verdict(std::ostream& out, const design::GbMemberVerdict& v) {
    out << text::fill(text::tr_text("cli", "按 GB 50010 / GB 50011 验算：%1"),
                      {design::verdict_text(v.verdict)});
    if (v.governing) {
        out << text::fill(
            text::tr_text("cli", "；控制验算：%1（%2）"),
            {v.governing->name, v.governing_combination.empty() ? text::tr_text("cli", "截面")
                                                                : v.governing_combination});
    }
    out << "\n";
    const auto failed = [&](const std::string& where, const design::CheckResult& check) {
        if (check.verdict != design::Verdict::fail) return;
        std::string clauses;
        for (const design::Clause& clause : check.clauses)
            clauses += (clauses.empty() ? "" : "; ") + design::clause_text(clause);
        out << "  " << where << "  " << check.name << "  " << check.formula
            << (check.note.empty() ? "" : "  " + check.note) << "  [" << clauses << "]\n";
    };
    design::for_each_check(
        v, [&](const design::CheckResult& check, const std::string& combination) {
            failed(combination.empty() ? text::tr_text("cli", "截面") : combination, check);
        });
    for (const std::string& message : v.messages) out << "  " << message << "\n";
}

void print_json(std::ostream& out, const CapacityCheck& c,
                const std::optional<design::GbMemberVerdict>& verdict) {
    nlohmann::json head = {{"NPM", c.NPM},
                           {"NMM", c.NMM},
                           {"NLOAD", c.rows.size()},
                           {"EXCEEDING", c.exceeding},
                           {"GOVERNING", c.rows.empty() ? 0 : c.rows.front().number}};
    if (verdict) head["DESIGN"] = member_verdict_json(*verdict);
    write_json_with_array(out, head, "ROWS", static_cast<long long>(c.rows.size()), [&c](int i) {
        const CapacityRow& r = c.rows[static_cast<size_t>(i)];
        return nlohmann::json{{"N", r.number},
                              {"P", r.P},
                              {"MX", r.MX},
                              {"MY", r.MY},
                              {"STATE", state_name(r.state)},
                              {"RATIO", r.state == CapacityState::Ratio ? nlohmann::json(r.ratio)
                                                                        : nlohmann::json(nullptr)}};
    });
}

void print_table(std::ostream& out, const CapacityCheck& c,
                 const std::optional<design::GbMemberVerdict>& verdict) {
    for (const std::string& line : capacity_summary(c)) out << line << "\n";
    if (verdict) print_verdict(out, *verdict);
    out << "\n"
        << cell(text::tr_text("cli", "序号"), 8) << cell("P", 15) << cell("MX", 15)
        << cell("MY", 15) << cell(text::tr_text("cli", "比值"), 15) << "\n";
    for (const CapacityRow& r : c.rows) {
        out << cell(format_int(r.number), 8) << cell(format_f2(r.P), 15)
            << cell(format_f2(r.MX), 15) << cell(format_f2(r.MY), 15) << cell(ratio_text(r), 15)
            << (r.exceeds() ? "  *" : "") << "\n";
    }
}

void run_check(CliContext& ctx, const CheckOptions& o) {
    check_columns_option(o.columns);
    // The design settings are read before the long work: a bad text is refused at once.
    const std::optional<design::GbColumnSettings> settings = gb_column_settings(ctx.inputs);
    const ColumnChoice choice = o.columns == "auto" ? ColumnChoice::ByName : ColumnChoice::Numbered;
    ForceImportView view;
    LOAD_ETABS_FORCE(ctx.model, o.forces, ctx.inputs, view, choice);
    warn(ctx, zero_factor_note(ctx.model.AMP_P, ctx.model.AMP_MX, ctx.model.AMP_MY));
    CliProgress progress(ctx);
    const PmmSurface surface =
        run_surface_chain(ctx.model, read_column_input(ctx.inputs), progress);
    store_surface(ctx.model, surface);
    warn(ctx, surface.warning);
    const CapacityCheck c = check_capacity(ctx.model);
    std::optional<design::GbMemberVerdict> verdict;
    if (settings) {
        verdict = gb_column_check(ctx.model, ctx.inputs, *settings, load_case_names(&view.labels));
    }
    if (o.json) {
        print_json(ctx.out, c, verdict);
    } else {
        print_table(ctx.out, c, verdict);
    }
}

void setup_check(CLI::App& sub, CliAction& action) {
    auto o = std::make_shared<CheckOptions>();
    sub.add_option("--forces", o->forces, "ETABS force file (comma-separated text)")->required();
    sub.add_option("--columns", o->columns, "auto: find the columns P, M3 and M2 by header name");
    sub.add_flag("--json", o->json, "print one JSON object");
    sub.callback([&action, o] { action = [o](CliContext& ctx) { run_check(ctx, *o); }; });
}

const RegisterCommand registered_check(
    "check", "demand/capacity ratio of every force combination against the P-M-M surface",
    setup_check);

}  // namespace

}  // namespace zelqor
