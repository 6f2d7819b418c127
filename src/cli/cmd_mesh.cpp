#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_app.h"
#include "cli/json_out.h"
#include "materials/section_build.h"
#include "model/statistics.h"
#include "text/format.h"

namespace zelqor {

namespace {

const char* const kStatBoxes[6] = {"Edit36", "Edit31", "Edit37", "Edit38", "Edit39", "Edit40"};
const char* const kStatCaptions[6] = {"截面总面积", "混凝土面积", "钢筋总面积",
                                      "型钢总面积", "配筋率(%)", "含钢率(%)"};

nlohmann::json fiber_json(const TFIB& f) {
    return {{"X", f.X},   {"Y", f.Y},   {"A", f.A},   {"TY", f.TY},   {"DB", f.DB},
            {"POS", f.POS}, {"FC", f.FC}, {"E0", f.E0}, {"FCU", f.FCU}, {"ECU", f.ECU},
            {"ES", f.ES}, {"FY", f.FY}, {"CONCTYPE", f.CONCTYPE}, {"STEELTYPE", f.STEELTYPE}};
}

void print_mesh(CliContext& ctx, bool json) {
    build_section(ctx.model, ctx.inputs);
    const SectionModel& m = ctx.model;
    const SectionStats s = CALC_RATIO(m);
    const auto texts = stats_texts(s);
    if (json) {
        nlohmann::json j = {{"SEC_TYPE", m.SEC_TYPE}, {"NFIB", m.NFIB}, {"Ag", s.Ag},
                            {"Ac", s.Ac}, {"As", s.As}, {"Aa", s.Aa},
                            {"BAR_RATIO", s.bar_ratio}, {"STEEL_RATIO", s.steel_ratio}};
        nlohmann::json t;
        for (int k = 0; k < 6; ++k) t[kStatBoxes[k]] = texts[k];
        j["TEXTS"] = t;
        nlohmann::json fibers = nlohmann::json::array();
        for (int i = 1; i <= m.NFIB; ++i) fibers.push_back(fiber_json(m.FIB[i]));
        j["FIB"] = std::move(fibers);
        write_json(ctx.out, j);
        return;
    }
    ctx.out << "SEC_TYPE = " << m.SEC_TYPE << "\nNFib = " << m.NFIB << "\n";
    for (int k = 0; k < 6; ++k) ctx.out << kStatCaptions[k] << " = " << texts[k] << "\n";
    ctx.out << "\n" << "      #              X              Y              A   TY\n";
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[i];
        ctx.out << i << "  " << format_sci5(f.X) << "  " << format_sci5(f.Y) << "  "
                << format_sci5(f.A) << "  " << f.TY << "\n";
    }
}

void setup(CLI::App& sub, CliAction& action) {
    auto json = std::make_shared<bool>(false);
    sub.add_flag("--json", *json, "print one JSON object");
    sub.callback([&action, json] { action = [json](CliContext& ctx) { print_mesh(ctx, *json); }; });
}

const RegisterCommand registered("mesh", "fibers and statistics", setup);

}  // namespace

}  // namespace zelqor
