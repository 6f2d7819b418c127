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
#include "cli/json_out.h"
#include "cli/table_text.h"
#include "cli/warnings.h"
#include "input/limit_strains.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"

namespace zelqor {

namespace {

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

const char* limit_text(CurvatureLimit limit) {
    switch (limit) {
        case CurvatureLimit::Concrete: return "受压区角点混凝土达到极限应变";
        case CurvatureLimit::Steel: return "受拉钢材达到极限应变";
        default: return "曲率再增大则截面无法维持该轴力";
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

std::string yield_text(FirstYield y) {
    switch (y) {
        case FirstYield::NoSteel: return "截面没有钢材：无首次屈服点，延性系数无定义。";
        case FirstYield::NotReached:
            return "达到极限状态前受拉钢材没有屈服：无首次屈服点，延性系数无定义。";
        default: return "受拉钢材在该轴力下、曲率为 0 时已经屈服：无首次屈服点，延性系数无定义。";
    }
}

nlohmann::json optional_number(const std::optional<double>& v) {
    return v ? nlohmann::json(*v) : nlohmann::json(nullptr);
}

void print_json(std::ostream& out, const MomentCurvature& c) {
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
    write_json(out, {{"P_LEVEL", c.settings.level},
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
                     {"MPHI_DEPTH", depth}});
}

std::string point_text(const CurvaturePoint& p) {
    return "φ = " + format_sci5(p.phi) + " 1/m，M = " + format_f2(p.M) + " kN·m";
}

void print_text(std::ostream& out, const MomentCurvature& c) {
    out << "弯矩-曲率曲线：轴力 " << format_f2(c.settings.level) << " kN（受压为正），弯矩方向角 "
        << format_significant(c.settings.angle, 6) << "°（0 为绕X轴 Mx，90 为绕Y轴 My），"
        << format_int(c.settings.steps) << " 步\n";
    out << "截面轴力范围：NMIN " << format_f2(c.NMIN) << " kN，NMAX " << format_f2(c.NMAX)
        << " kN；混凝土极限应变 " << format_significant(c.settings.ecu, 6) << "\n";
    out << "控制极限：" << limit_text(c.limit) << "\n";
    if (c.first_yield) {
        out << "首次屈服：" << point_text(*c.first_yield) << "\n";
    } else {
        out << "首次屈服：" << yield_text(c.yield) << "\n";
    }
    out << "峰值弯矩：" << point_text(c.peak) << "\n";
    out << "极限状态：" << point_text(c.ultimate) << "\n";
    if (c.ductility) out << "曲率延性系数 φu/φy：" << format_f3(*c.ductility) << "\n";
    if (c.idealised_yield) {
        out << "等面积双折线屈服点：" << point_text(*c.idealised_yield) << "\n";
    } else if (c.first_yield) {
        out << "等面积双折线：无解（曲线下面积大于弹性线下面积）\n";
    }
    out << "\n"
        << cell("步", 6) << cell("φ(1/m)", 14) << cell("ε0", 14) << cell("M(kN·m)", 14)
        << cell("M垂直(kN·m)", 14) << cell("P(kN)", 14) << cell("中和轴深度(mm)", 16) << "\n";
    for (size_t k = 0; k < c.steps.size(); ++k) {
        const CurvatureStep& s = c.steps[k];
        out << cell(format_int(static_cast<long long>(k) + 1), 6) << cell(format_sci5(s.phi), 14)
            << cell(format_sci5(s.eps0), 14) << cell(format_f2(s.M), 14)
            << cell(format_f2(s.M_perp), 14) << cell(format_f2(s.P), 14)
            << cell(format_f2(s.depth), 16) << "\n";
    }
}

void print_mphi(CliContext& ctx, const MphiOptions& o) {
    if (!o.level) throw InputError("mphi 需要“--level”：轴力水平 P（kN，受压为正）。");
    if (!o.angle) {
        throw InputError("mphi 需要“--angle”：弯矩方向角（度，0 为绕X轴 Mx，90 为绕Y轴 My）。");
    }
    const double level = read_level(ctx, o.level);
    const double angle = parse_real(*o.angle, "--angle");
    if (!(angle >= -kMaxBendingAngle && angle <= kMaxBendingAngle)) {
        throw InputError("“--angle”为 " + std::string(trim_blanks(*o.angle)) +
                         "，超出允许范围：应为 -360 到 360 之间的角度（度）。");
    }
    const int steps = parse_int(o.steps, "--steps");
    if (steps < 1 || steps > kMaxCurvatureSteps) {
        throw InputError("“--steps”为 " + std::string(trim_blanks(o.steps)) +
                         "，超出允许范围：应为 1 到 " + format_int(kMaxCurvatureSteps) +
                         " 的整数。");
    }
    Progress progress;
    const ColumnInput input = read_column_input(ctx.inputs);
    const MomentCurvature c = run_curvature_chain(ctx.model, input, level, angle, steps, progress);
    warn(ctx, limit_warning_lines(check_limit_strain(input, Search::PM)));
    if (o.json) {
        print_json(ctx.out, c);
    } else {
        print_text(ctx.out, c);
    }
}

void setup(CLI::App& sub, CliAction& action) {
    auto o = std::make_shared<MphiOptions>();
    sub.add_option("--level", o->level, "axial force in kN, compression positive");
    sub.add_option("--angle", o->angle,
                   "direction of the moment vector in degrees (0: about X, Mx; 90: about Y, My)");
    sub.add_option("--steps", o->steps, "curvature steps to the ultimate (default 100)");
    sub.add_flag("--json", o->json, "print one JSON object");
    sub.callback([&action, o] { action = [o](CliContext& ctx) { print_mphi(ctx, *o); }; });
}

const RegisterCommand registered("mphi",
                                 "moment-curvature curve at an axial force and a bending direction",
                                 setup);

}  // namespace

}  // namespace zelqor
