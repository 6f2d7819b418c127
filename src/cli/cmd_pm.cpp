#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "analysis/chains.h"
#include "cli/cli_app.h"
#include "cli/json_out.h"
#include "text/format.h"

namespace zelqor {

namespace {

void print_pm(CliContext& ctx, bool json) {
    Progress progress;
    run_pm_chain(ctx.model, ctx.inputs, progress);
    const SectionModel& m = ctx.model;
    if (json) {
        write_json(ctx.out, {{"NMAX", m.NMAX}, {"NMIN", m.NMIN}, {"NPM", m.NPM},
                             {"PMX_P", m.PMX_P}, {"PMX_M", m.PMX_M}, {"PMY_P", m.PMY_P},
                             {"PMY_M", m.PMY_M}});
        return;
    }
    ctx.out << "NMAX = " << format_f2(m.NMAX) << "\nNMIN = " << format_f2(m.NMIN) << "\n\n"
            << "  i           PMX_P           PMX_M           PMY_P           PMY_M\n";
    for (int i = 0; i <= m.NPM; ++i) {
        const size_t k = static_cast<size_t>(i);
        ctx.out << i << "  " << format_sci5(m.PMX_P[k]) << "  " << format_sci5(m.PMX_M[k]) << "  "
                << format_sci5(m.PMY_P[k]) << "  " << format_sci5(m.PMY_M[k]) << "\n";
    }
}

void setup(CLI::App& sub, CliAction& action) {
    auto json = std::make_shared<bool>(false);
    sub.add_flag("--json", *json, "print one JSON object");
    sub.callback([&action, json] { action = [json](CliContext& ctx) { print_pm(ctx, *json); }; });
}

const RegisterCommand registered("pm", "axial capacities and both P-M curves", setup);

}  // namespace

}  // namespace zelqor
