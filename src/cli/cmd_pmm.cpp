#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_app.h"
#include "cli/json_out.h"
#include "cli/warnings.h"
#include "surface/pmm_surface.h"
#include "text/format.h"

namespace zelqor {

namespace {

void print_pmm(CliContext& ctx, bool json) {
    Progress progress;
    warn(ctx, run_surface_chain(ctx.model, read_column_input(ctx.inputs), progress));
    const SectionModel& m = ctx.model;
    const size_t nodes = static_cast<size_t>(m.NNODE), frames = static_cast<size_t>(m.NFRAME);
    if (json) {
        nlohmann::json node = nlohmann::json::array(), frame = nlohmann::json::array();
        for (size_t k = 1; k <= nodes; ++k) node.push_back({m.NODE[k].X, m.NODE[k].Y, m.NODE[k].Z});
        for (size_t k = 1; k <= frames; ++k)
            frame.push_back({m.FRAME[k].I, m.FRAME[k].J, m.FRAME[k].CL});
        write_json(ctx.out, {{"NPM", m.NPM},
                             {"NMM", m.NMM},
                             {"NNODE", m.NNODE},
                             {"NFRAME", m.NFRAME},
                             {"PMM_P", m.PMM_P},
                             {"NODE", std::move(node)},
                             {"FRAME", std::move(frame)}});
        return;
    }
    ctx.out << "NPM = " << m.NPM << "\nNMM = " << m.NMM << "\nNNODE = " << m.NNODE
            << "\nNFRAME = " << m.NFRAME << "\n\n"
            << "     #               X               Y               Z\n";
    for (size_t k = 1; k <= nodes; ++k) {
        ctx.out << k << "  " << format_sci5(m.NODE[k].X) << "  " << format_sci5(m.NODE[k].Y) << "  "
                << format_sci5(m.NODE[k].Z) << "\n";
    }
}

void setup(CLI::App& sub, CliAction& action) {
    auto json = std::make_shared<bool>(false);
    sub.add_flag("--json", *json, "print one JSON object");
    sub.callback([&action, json] { action = [json](CliContext& ctx) { print_pmm(ctx, *json); }; });
}

const RegisterCommand registered("pmm", "P-M-M surface tables", setup);

}  // namespace

}  // namespace zelqor
