#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_app.h"
#include "cli/cli_progress.h"
#include "cli/json_out.h"
#include "cli/warnings.h"
#include "surface/pmm_surface.h"
#include "text/format.h"

namespace zelqor {

namespace {

void print_pmm(CliContext& ctx, bool json) {
    CliProgress progress(ctx);
    const PmmSurface surface =
        run_surface_chain(ctx.model, read_column_input(ctx.inputs), progress);
    store_surface(ctx.model, surface);
    warn(ctx, surface.warning);
    const SectionModel& m = ctx.model;
    if (json) {
        // The nodes and lines go out one at a time: a fine surface never doubles in memory.
        write_json_with_arrays(ctx.out,
                               {{"NPM", m.PMM_NPM},
                                {"NMM", m.PMM_NMM},
                                {"NNODE", m.NODE.size()},
                                {"NFRAME", m.FRAME.size()},
                                {"PMM_P", m.PMM_P}},
                               {{"NODE", m.NODE.size(),
                                 [&m](long long i) {
                                     const TNODE& n = m.NODE[static_cast<int>(i) + 1];
                                     return nlohmann::json{n.X, n.Y, n.Z};
                                 }},
                                {"FRAME", m.FRAME.size(), [&m](long long i) {
                                     const TFRAME& f = m.FRAME[static_cast<int>(i) + 1];
                                     return nlohmann::json{f.I, f.J, f.CL};
                                 }}});
        return;
    }
    ctx.out << "NPM = " << m.PMM_NPM << "\nNMM = " << m.PMM_NMM << "\nNNODE = " << m.NODE.size()
            << "\nNFRAME = " << m.FRAME.size() << "\n\n"
            << "     #               X               Y               Z\n";
    for (int k = 1; k <= m.NODE.size(); ++k) {
        ctx.out << k << "  " << format_sci5(m.NODE[k].X) << "  " << format_sci5(m.NODE[k].Y) << "  "
                << format_sci5(m.NODE[k].Z) << "\n";
    }
}

void setup_pmm(CLI::App& sub, CliAction& action) {
    auto json = std::make_shared<bool>(false);
    sub.add_flag("--json", *json, "print one JSON object");
    sub.callback([&action, json] { action = [json](CliContext& ctx) { print_pmm(ctx, *json); }; });
}

const RegisterCommand registered_pmm("pmm", "P-M-M surface tables", setup_pmm);

}  // namespace

}  // namespace zelqor
