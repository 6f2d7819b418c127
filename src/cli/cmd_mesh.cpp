#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_app.h"
#include "cli/json_out.h"
#include "input/section_build.h"
#include "model/statistics.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

const char* const kStatBoxes[6] = {"Edit36", "Edit31", "Edit37", "Edit38", "Edit39", "Edit40"};
const char* const kStatCaptions[6] = {ZTR_NOOP("cli", "截面总面积"), ZTR_NOOP("cli", "混凝土面积"),
                                      ZTR_NOOP("cli", "钢筋总面积"), ZTR_NOOP("cli", "型钢总面积"),
                                      ZTR_NOOP("cli", "配筋率(%)"),  ZTR_NOOP("cli", "含钢率(%)")};

nlohmann::json fiber_json(const TFIB& f) {
    return {{"X", f.X},
            {"Y", f.Y},
            {"A", f.A},
            {"TY", f.TY},
            {"DB", f.DB},
            {"POS", f.POS},
            {"FC", f.FC},
            {"E0", f.E0},
            {"FCU", f.FCU},
            {"ECU", f.ECU},
            {"ES", f.ES},
            {"FY", f.FY},
            {"CONCTYPE", f.CONCTYPE},
            {"STEELTYPE", f.STEELTYPE}};
}

struct MeshOptions {
    bool json = false;
    bool summary = false;  // statistics only, no fiber list
};

void print_mesh(CliContext& ctx, const MeshOptions& options) {
    build_section(ctx.model, read_column_input(ctx.inputs));
    const SectionModel& m = ctx.model;
    const SectionStats s = CALC_RATIO(m);
    const auto texts = stats_texts(s);
    if (options.json) {
        nlohmann::json j = {{"SEC_TYPE", m.SEC_TYPE},
                            {"NFIB", m.FIB.size()},
                            {"Ag", s.Ag},
                            {"Ac", s.Ac},
                            {"As", s.As},
                            {"Aa", s.Aa},
                            {"BAR_RATIO", s.bar_ratio},
                            {"STEEL_RATIO", s.steel_ratio}};
        nlohmann::json t;
        for (int k = 0; k < 6; ++k) t[kStatBoxes[k]] = texts[k];
        j["TEXTS"] = t;
        if (options.summary) {
            write_json(ctx.out, j);
        } else {
            write_json_with_array(ctx.out, j, "FIB", m.FIB.size(),
                                  [&m](int i) { return fiber_json(m.FIB[i + 1]); });
        }
        return;
    }
    ctx.out << "SEC_TYPE = " << m.SEC_TYPE << "\nNFib = " << m.FIB.size() << "\n";
    for (int k = 0; k < 6; ++k)
        ctx.out << text::tr_text("cli", kStatCaptions[k]) << " = " << texts[k] << "\n";
    if (options.summary) return;
    ctx.out << "\n"
            << "      #              X              Y              A   TY\n";
    for (int i = 1; i <= m.FIB.size(); ++i) {
        const TFIB& f = m.FIB[i];
        ctx.out << i << "  " << format_sci5(f.X) << "  " << format_sci5(f.Y) << "  "
                << format_sci5(f.A) << "  " << f.TY << "\n";
    }
}

void setup_mesh(CLI::App& sub, CliAction& action) {
    auto options = std::make_shared<MeshOptions>();
    sub.add_flag("--json", options->json, "print one JSON object");
    sub.add_flag("--summary", options->summary, "statistics only, without the fiber list");
    sub.callback(
        [&action, options] { action = [options](CliContext& ctx) { print_mesh(ctx, *options); }; });
}

const RegisterCommand registered_mesh("mesh", "fibers and statistics", setup_mesh);

}  // namespace

}  // namespace zelqor
