#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "analysis/chains.h"
#include "analysis/level_check.h"
#include "cli/cli_app.h"
#include "cli/cli_progress.h"
#include "cli/json_out.h"
#include "cli/warnings.h"
#include "export/curve_reports.h"
#include "input/limit_strains.h"

namespace zelqor {

namespace {

void print_pm(CliContext& ctx, bool json) {
    CliProgress progress(ctx);
    const ColumnInput input = read_column_input(ctx.inputs);
    store_pm_curves(ctx.model, run_pm_chain(ctx.model, input, progress));
    const SectionModel& m = ctx.model;
    warn(ctx, limit_warning_lines(check_limit_strain(input, Search::PM)));
    warn(ctx, pm_level_warning(m));
    if (json) {
        write_json(ctx.out, {{"NMAX", m.NMAX},
                             {"NMIN", m.NMIN},
                             {"NPM", m.NPM},
                             {"PMX_P", m.PMX_P},
                             {"PMX_M", m.PMX_M},
                             {"PMY_P", m.PMY_P},
                             {"PMY_M", m.PMY_M},
                             {"PMX_OFF_LEVEL", pm_off_level(m, 0)},
                             {"PMY_OFF_LEVEL", pm_off_level(m, 90)}});
        return;
    }
    for (const std::string& line : GEN_PM_DATA(m, input)) ctx.out << line << "\n";
}

void setup_pm(CLI::App& sub, CliAction& action) {
    auto json = std::make_shared<bool>(false);
    sub.add_flag("--json", *json, "print one JSON object");
    sub.callback([&action, json] { action = [json](CliContext& ctx) { print_pm(ctx, *json); }; });
}

const RegisterCommand registered_pm("pm", "axial capacities and both P-M curves", setup_pm);

}  // namespace

}  // namespace zelqor
