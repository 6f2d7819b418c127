#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "building/building_check.h"
#include "building/building_file.h"
#include "building/building_table.h"
#include "cli/cli_app.h"
#include "cli/cli_progress.h"
#include "cli/json_out.h"
#include "cli/table_text.h"
#include "cli/warnings.h"
#include "text/file_io.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"
#include "verdicts/verdict_json.h"

#ifdef ZELQOR_HAVE_PLOTS
#include "plots/building_report.h"
#include "plots/gui_session.h"
#include "plots/report.h"
#endif

namespace zelqor {

namespace {

struct BuildingOptions {
    std::string file;
    std::optional<std::string> csv;
    std::optional<std::string> pdf;
    bool json = false;
    std::string jobs = "1";
};

// The most section surfaces generated at a time.
constexpr int kMaxJobs = 64;

void print_json(std::ostream& out, const BuildingCheck& c) {
    nlohmann::json sections = nlohmann::json::array();
    for (const SectionUse& s : c.sections) {
        sections.push_back({{"SECTION", s.section},
                            {"NMAX", s.NMAX},
                            {"NMIN", s.NMIN},
                            {"NPM", s.NPM},
                            {"NMM", s.NMM}});
    }
    nlohmann::json uncovered = nlohmann::json::array();
    for (const UncoveredMember& u : c.uncovered) {
        uncovered.push_back({{"STORY", story_of(c, u.story)},
                             {"COLUMN", column_of(c, u.column)},
                             {"NROWS", u.rows}});
    }
    nlohmann::json unused = nlohmann::json::array();
    for (const UnusedRule& u : c.unused_rules) {
        unused.push_back({{"RULE", u.rule},
                          {"SECTION", u.section},
                          {"REASON", u.shadowed ? "shadowed" : "no-member"}});
    }
    const nlohmann::json head = {
        {"NROWS", c.forces.rows.size()},
        {"DESIGN_CODE", c.design ? nlohmann::json(kGbDesignCodeKey) : nlohmann::json(nullptr)},
        {"NMEMBERS", c.members.size()},
        {"FAILING", c.failing},
        {"SECTIONS", std::move(sections)},
        {"UNCOVERED", std::move(uncovered)},
        {"UNUSED_RULES", std::move(unused)}};
    write_json_with_array(out, head, "MEMBERS", static_cast<int>(c.members.size()), [&](int i) {
        const MemberCheck& m = c.members[static_cast<size_t>(i)];
        const ColumnForceRow& row = governing_row(c, m);
        const CapacityRow& g = m.governing;
        nlohmann::json member{{"STORY", story_of(c, m.story)},
                              {"COLUMN", column_of(c, m.column)},
                              {"UNIQUE_NAME", row.unique_name},
                              {"SECTION", m.section},
                              {"RULE", m.rule},
                              {"CASE", case_of(c, row)},
                              {"STATION", row.station},
                              {"LINE", row.line},
                              {"P", g.P},
                              {"MX", g.MX},
                              {"MY", g.MY},
                              {"STATE", state_name(g.state)},
                              {"RATIO", g.state == CapacityState::Ratio ? nlohmann::json(g.ratio)
                                                                        : nlohmann::json(nullptr)},
                              {"P_NMAX", m.axial_ratio},
                              {"EXCEEDING", m.exceeding},
                              {"NCOMB", m.combinations}};
        if (m.verdict) member["DESIGN"] = member_verdict_json(*m.verdict);
        return member;
    });
}

// The table worst first (a member whose governing row exceeds 1 ends with "*"; the section by
// its file name), then the members no rule covers. Each column is as wide as its widest text
// (Chinese characters take two places); texts are left-aligned, numbers right-aligned.
void print_table(std::ostream& out, const BuildingCheck& c, const std::string& forces) {
    out << text::fill(text::tr_text("cli", "整楼验算：内力文件“%1”，内力行 %2 行，截面 %3 种"),
                      {forces, format_int(c.forces.rows.size()), format_int(c.sections.size())})
        << "\n"
        << text::fill(
               c.design
                   ? text::tr_text(
                         "cli",
                         "已验算构件 %1 个，设计验算不满足的构件 %2 个，未指定截面的构件 %3 个")
                   : text::tr_text(
                         "cli",
                         "已验算构件 %1 个，比值大于 1 的构件 %2 个，未指定截面的构件 %3 个"),
               {format_int(c.members.size()), format_int(c.failing),
                format_int(c.uncovered.size())})
        << "\n\n";
    std::vector<TextTable::Column> columns = {{text::tr_text("cli", "楼层"), Align::Left},
                                              {text::tr_text("cli", "柱号"), Align::Left},
                                              {text::tr_text("cli", "截面"), Align::Left},
                                              {text::tr_text("cli", "控制组合"), Align::Left},
                                              {text::tr_text("cli", "位置"), Align::Right},
                                              {text::tr_text("cli", "比值"), Align::Right},
                                              {"P/NMAX", Align::Right},
                                              {text::tr_text("cli", "超限组合"), Align::Right}};
    if (c.design) {
        columns.push_back({text::tr_text("cli", "设计结论"), Align::Left});
        columns.push_back({text::tr_text("cli", "控制验算"), Align::Left});
        columns.push_back({text::tr_text("cli", "利用率"), Align::Right});
    }
    TextTable table(columns);
    for (const MemberCheck& m : c.members) {
        const ColumnForceRow& row = governing_row(c, m);
        std::vector<std::string> texts = {
            story_of(c, m.story),
            column_of(c, m.column),
            std::filesystem::path(m.section).filename().string(),
            case_of(c, row),
            row.station,
            ratio_text(m.governing),
            format_f3(m.axial_ratio),
            format_int(m.exceeding) + "/" + format_int(m.combinations)};
        if (m.verdict) {
            texts.push_back(design::verdict_text(m.verdict->verdict));
            texts.push_back(m.verdict->governing ? m.verdict->governing->name : "");
            texts.push_back(utilisation_text(m));
        }
        table.add(texts, m.fails() ? "  *" : "");
    }
    out << table.text();
    if (c.uncovered.empty()) return;
    out << "\n" << text::tr_text("cli", "未指定截面的构件（没有规则覆盖，未验算）：") << "\n";
    for (const UncoveredMember& u : c.uncovered) {
        out << "  "
            << text::fill(text::tr_text("cli", "楼层 %1，柱 %2（%3 行内力）"),
                          {story_of(c, u.story), column_of(c, u.column), format_int(u.rows)})
            << "\n";
    }
}

void run_building(CliContext& ctx, const BuildingOptions& o) {
    const int jobs = read_count(o.jobs, "--jobs", 1, kMaxJobs);
    std::vector<NamedFile> outputs;
    if (o.csv) outputs.push_back({"--csv", *o.csv});
    if (o.pdf) outputs.push_back({"--pdf", *o.pdf});
    // Every file the check reads is opened first: none of them may be overwritten.
    const BuildingFile file = read_building_file(o.file);
    std::vector<NamedFile> inputs = {{text::tr_text("cli", "整楼验算文件"), o.file},
                                     {text::tr_text("cli", "内力文件"), file.forces}};
    for (const BuildingRule& rule : file.rules) {
        inputs.push_back(
            {text::fill(text::tr_text("cli", "第 %1 条规则的截面文件"), {format_int(rule.number)}),
             rule.path});
    }
    check_outputs(ctx, outputs, inputs);
    SurfaceCache cache;
    BuildingCheck c;
    {
        CliProgress progress(ctx);
        c = run_building_check(file, cache, jobs, &progress);
    }
    for (const UnusedRule& u : c.unused_rules) warn(ctx, unused_rule_text(u));
    for (const SectionUse& s : c.sections) {
        if (!s.warning.empty())
            warn(ctx, text::fill(text::tr_text("cli", "截面“%1”：%2"), {s.section, s.warning}));
    }
    if (o.csv) write_file_atomically(*o.csv, building_csv_text(c));
#ifdef ZELQOR_HAVE_PLOTS
    if (o.pdf) {
        GuiSession session;
        write_report_file(*o.pdf, building_report(c, o.file, file.forces, report_date_today()));
    }
#endif
    if (o.json) {
        print_json(ctx.out, c);
    } else {
        print_table(ctx.out, c, file.forces);
    }
}

void setup_building(CLI::App& sub, CliAction& action) {
    auto o = std::make_shared<BuildingOptions>();
    sub.add_option("file", o->file, "building file (.zbld)")->required();
    sub.add_flag("--json", o->json, "print one JSON object");
    sub.add_option("--csv", o->csv, "also write the table to this CSV file (UTF-8)");
#ifdef ZELQOR_HAVE_PLOTS
    sub.add_option("--pdf", o->pdf, "also write the check as a PDF chapter (A4)");
#endif
    sub.add_option("--jobs", o->jobs, "section surfaces generated at a time (1 to 64)");
    sub.callback([&action, o] { action = [o](CliContext& ctx) { run_building(ctx, *o); }; });
}

const RegisterCommand registered_building(
    "building", "check every column of a building: ETABS column forces against their sections",
    setup_building);

}  // namespace

}  // namespace zelqor
