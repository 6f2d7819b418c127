#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "analysis/chains.h"
#include "cli/cli_app.h"
#include "cli/json_out.h"
#include "text/format.h"
#include "text/parse.h"

namespace zelqor {

namespace {

struct MmOptions {
    bool json = false;
    std::optional<std::string> level;  // the axial level as typed; Edit30 when absent
};

void print_mm(CliContext& ctx, const MmOptions& o) {
    const double level = o.level ? parse_real(*o.level, "--level") : ctx.inputs.real("Edit30");
    Progress progress;
    run_mm_chain(ctx.model, ctx.inputs, level, progress);
    const SectionModel& m = ctx.model;
    if (o.json) {
        write_json(ctx.out, {{"P_LEVEL", m.P_LEVEL}, {"NMM", m.NMM}, {"MM_X", m.MM_X}, {"MM_Y", m.MM_Y}});
        return;
    }
    ctx.out << "P_LEVEL = " << format_f2(m.P_LEVEL) << "\n\n"
            << "  m            MM_X            MM_Y\n";
    for (int k = 0; k <= m.NMM; ++k) {
        ctx.out << k << "  " << format_sci5(m.MM_X[static_cast<size_t>(k)]) << "  "
                << format_sci5(m.MM_Y[static_cast<size_t>(k)]) << "\n";
    }
}

void setup(CLI::App& sub, CliAction& action) {
    auto o = std::make_shared<MmOptions>();
    sub.add_flag("--json", o->json, "print one JSON object");
    sub.add_option("--level", o->level, "axial force level in kN, compression positive (default: Edit30)");
    sub.callback([&action, o] { action = [o](CliContext& ctx) { print_mm(ctx, *o); }; });
}

const RegisterCommand registered("mm", "Mx-My curve at an axial level", setup);

}  // namespace

}  // namespace zelqor
