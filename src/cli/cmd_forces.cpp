#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "cli/cli_app.h"
#include "cli/json_out.h"
#include "forces/force_import.h"
#include "text/translate.h"

namespace zelqor {

namespace {

struct ForcesOptions {
    std::string file;
    std::string columns;  // "" (Edit54..Edit56) or "auto" (by header name)
    bool json = false;
};

// The table as the forces' statistics give it, its captions (the first row and column) in the
// language in use.
void print_statistics(std::ostream& out, const ForceStatisticsTable& rows) {
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        for (size_t k = 0; k < row.size(); ++k) {
            const std::string shown =
                r == 0 || k == 0 ? text::tr_text("forces", row[k].c_str()) : row[k];
            out << shown;
            if (k + 1 < row.size())
                out << std::string(shown.size() < 10 ? 10 - shown.size() : 1, ' ');
        }
        out << "\n";
    }
}

void print_forces(CliContext& ctx, const ForcesOptions& o) {
    check_columns_option(o.columns);
    const ColumnChoice choice = o.columns == "auto" ? ColumnChoice::ByName : ColumnChoice::Numbered;
    ForceImportView view;
    LOAD_ETABS_FORCE(ctx.model, o.file, ctx.inputs, view, choice);
    const SectionModel& m = ctx.model;
    if (o.json) {
        const nlohmann::json head = {{"NLOAD", m.FORCE.size()}, {"COL_P", m.COL_P},
                                     {"COL_MX", m.COL_MX},      {"COL_MY", m.COL_MY},
                                     {"AMP_P", m.AMP_P},        {"AMP_MX", m.AMP_MX},
                                     {"AMP_MY", m.AMP_MY},      {"STATISTICS", view.statistics}};
        write_json_with_array(ctx.out, head, "FORCE", m.FORCE.size(), [&m](int i) {
            const TFORCE& f = m.FORCE[i + 1];
            return nlohmann::json{f.P, f.MX, f.MY};
        });
        return;
    }
    ctx.out << view.count_caption << "\n"
            << "COL_P = " << m.COL_P << ", COL_MX = " << m.COL_MX << ", COL_MY = " << m.COL_MY
            << "\n\n";
    print_statistics(ctx.out, view.statistics);
}

void setup_forces(CLI::App& sub, CliAction& action) {
    auto o = std::make_shared<ForcesOptions>();
    sub.add_option("FILE", o->file, "ETABS force file (comma-separated text)")->required();
    sub.add_option("--columns", o->columns, "auto: find the columns P, M3 and M2 by header name");
    sub.add_flag("--json", o->json, "print one JSON object");
    sub.callback([&action, o] { action = [o](CliContext& ctx) { print_forces(ctx, *o); }; });
}

const RegisterCommand registered_forces("forces",
                                        "imported force combinations and their statistics",
                                        setup_forces);

}  // namespace

}  // namespace zelqor
