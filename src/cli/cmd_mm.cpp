#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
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

struct MmOptions {
    bool json = false;
    std::optional<std::string> level;  // the axial level as typed; Edit30 when absent
};

void print_mm(CliContext& ctx, const MmOptions& o) {
    const double level = read_level(ctx, o.level);
    CliProgress progress(ctx);
    const ColumnInput input = read_column_input(ctx.inputs);
    store_mm_curve(ctx.model, run_mm_chain(ctx.model, input, level, progress));
    const SectionModel& m = ctx.model;
    warn(ctx, limit_warning_lines(check_limit_strain(input, Search::MM)));
    warn(ctx, mm_level_warning(m));
    if (o.json) {
        write_json(ctx.out, {{"P_LEVEL", m.P_LEVEL},
                             {"NMM", m.NMM},
                             {"MM_X", m.MM_X},
                             {"MM_Y", m.MM_Y},
                             {"MM_P", m.MM_P},
                             {"MM_OFF_LEVEL", mm_off_level(m)}});
        return;
    }
    for (const std::string& line : GEN_MM_DATA(m, input)) ctx.out << line << "\n";
}

void setup_mm(CLI::App& sub, CliAction& action) {
    auto o = std::make_shared<MmOptions>();
    sub.add_flag("--json", o->json, "print one JSON object");
    sub.add_option("--level", o->level,
                   "axial force level in kN, compression positive (default: Edit30)");
    sub.callback([&action, o] { action = [o](CliContext& ctx) { print_mm(ctx, *o); }; });
}

const RegisterCommand registered_mm("mm", "Mx-My curve at an axial level", setup_mm);

}  // namespace

}  // namespace zelqor
