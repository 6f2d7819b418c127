#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/chains.h"
#include "analysis/moment_curvature.h"
#include "cli/cli_app.h"
#include "cli/cli_progress.h"
#include "cli/json_out.h"
#include "cli/warnings.h"
#include "export/curvature_report.h"
#include "input/level_list.h"
#include "input/limit_strains.h"
#include "model/field_ranges.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// The most curves one mphi run computes.
constexpr std::size_t kMaxMphiLevels = 100;

struct MphiOptions {
    bool json = false;
    std::optional<std::string> level;  // kN, compression positive
    std::optional<std::string> angle;  // degrees
    std::string steps = "100";
};

const char* limit_name(CurvatureLimit limit) {
    switch (limit) {
        case CurvatureLimit::Concrete: return "concrete";
        case CurvatureLimit::Steel: return "steel";
        default: return "equilibrium";
    }
}

const char* yield_name(FirstYield y) {
    switch (y) {
        case FirstYield::Found: return "found";
        case FirstYield::NoSteel: return "no-steel";
        case FirstYield::NotReached: return "not-reached";
        default: return "under-axial-load";
    }
}

nlohmann::json optional_number(const std::optional<double>& v) {
    return v ? nlohmann::json(*v) : nlohmann::json(nullptr);
}

nlohmann::json curve_json(const MomentCurvature& c) {
    std::vector<double> phi, eps0, M, M_perp, P, depth;
    for (const CurvatureStep& s : c.steps) {
        phi.push_back(s.phi);
        eps0.push_back(s.eps0);
        M.push_back(s.M);
        M_perp.push_back(s.M_perp);
        P.push_back(s.P);
        depth.push_back(s.depth);
    }
    const auto phi_of = [](const std::optional<CurvaturePoint>& p) {
        return p ? std::optional<double>(p->phi) : std::nullopt;
    };
    const auto m_of = [](const std::optional<CurvaturePoint>& p) {
        return p ? std::optional<double>(p->M) : std::nullopt;
    };
    return {{"P_LEVEL", c.settings.level},
            {"MPHI_ANGLE", c.settings.angle},
            {"MPHI_STEPS", c.settings.steps},
            {"NMAX", c.NMAX},
            {"NMIN", c.NMIN},
            {"LIMIT", limit_name(c.limit)},
            {"YIELD", yield_name(c.yield)},
            {"PHI_Y", optional_number(phi_of(c.first_yield))},
            {"M_Y", optional_number(m_of(c.first_yield))},
            {"PHI_PEAK", c.peak.phi},
            {"M_PEAK", c.peak.M},
            {"PHI_U", c.ultimate.phi},
            {"M_U", c.ultimate.M},
            {"DUCTILITY", optional_number(c.ductility)},
            {"PHI_Y_IDEAL", optional_number(phi_of(c.idealised_yield))},
            {"M_Y_IDEAL", optional_number(m_of(c.idealised_yield))},
            {"MPHI_PHI", phi},
            {"MPHI_EPS0", eps0},
            {"MPHI_M", M},
            {"MPHI_M_PERP", M_perp},
            {"MPHI_P", P},
            {"MPHI_DEPTH", depth}};
}

void print_mphi(CliContext& ctx, const MphiOptions& o) {
    if (!o.level) {
        throw InputError(text::tr_text("cli", "mphi 需要“--level”：轴力水平 P（kN，受压为正）。"));
    }
    if (!o.angle) {
        throw InputError(text::tr_text(
            "cli", "mphi 需要“--angle”：弯矩方向角（度，0 为绕X轴 Mx，90 为绕Y轴 My）。"));
    }
    const std::vector<double> levels =
        parse_level_list(*o.level, "--level", *field_range(Field::MmAxialLevel), kMaxMphiLevels);
    const double angle = read_angle(*o.angle, "--angle");
    const int steps = read_count(o.steps, "--steps", 1, kMaxCurvatureSteps);
    const ColumnInput input = read_column_input(ctx.inputs);
    std::vector<MomentCurvature> curves;
    for (const double level : levels) {
        CliProgress progress(ctx);
        curves.push_back(run_curvature_chain(ctx.model, input, level, angle, steps, progress));
    }
    warn(ctx, limit_warning_lines(check_limit_strain(input, Search::PM)));
    if (o.json) {
        // One level: its object; several: an array of them in the order given.
        nlohmann::json all = nlohmann::json::array();
        for (const MomentCurvature& c : curves) all.push_back(curve_json(c));
        write_json(ctx.out, curves.size() == 1 ? all.front() : all);
        return;
    }
    for (size_t k = 0; k < curves.size(); ++k) {
        if (k > 0) ctx.out << "\n";
        ctx.out << curvature_report_text(curves[k]);
    }
}

void setup_mphi(CLI::App& sub, CliAction& action) {
    auto o = std::make_shared<MphiOptions>();
    sub.add_option("--level", o->level,
                   "axial force in kN, compression positive; several separated by commas give a "
                   "curve each (at most 100)");
    sub.add_option("--angle", o->angle,
                   "direction of the moment vector in degrees (0: about X, Mx; 90: about Y, My)");
    sub.add_option("--steps", o->steps, "curvature steps to the ultimate (default 100)");
    sub.add_flag("--json", o->json, "print one JSON object");
    sub.callback([&action, o] { action = [o](CliContext& ctx) { print_mphi(ctx, *o); }; });
}

const RegisterCommand registered_mphi(
    "mphi", "moment-curvature curve at an axial force and a bending direction", setup_mphi);

}  // namespace

}  // namespace zelqor
