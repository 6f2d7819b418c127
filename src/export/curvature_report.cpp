#include "export/curvature_report.h"

#include <sstream>

#include "text/columns.h"
#include "text/format.h"

namespace zelqor {

namespace {

std::string point_text(const CurvaturePoint& p) {
    return "φ = " + format_sci5(p.phi) + " 1/m，M = " + format_f2(p.M) + " kN·m";
}

// Shortest text that reads back as the same double.
std::string full(double v) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s.precision(17);
    s << v;
    return s.str();
}

}  // namespace

const char* curvature_limit_text(CurvatureLimit limit) {
    switch (limit) {
        case CurvatureLimit::Concrete: return "受压区角点混凝土达到极限应变";
        case CurvatureLimit::Steel: return "受拉钢材达到极限应变";
        default: return "曲率再增大则截面无法维持该轴力";
    }
}

std::string first_yield_note(FirstYield y) {
    switch (y) {
        case FirstYield::Found: return "";
        case FirstYield::NoSteel: return "截面没有钢材：无首次屈服点，延性系数无定义。";
        case FirstYield::NotReached:
            return "达到极限状态前受拉钢材没有屈服：无首次屈服点，延性系数无定义。";
        default: return "受拉钢材在该轴力下、曲率为 0 时已经屈服：无首次屈服点，延性系数无定义。";
    }
}

std::string curvature_report_text(const MomentCurvature& c) {
    std::ostringstream out;
    out << "弯矩-曲率曲线：轴力 " << format_f2(c.settings.level) << " kN（受压为正），弯矩方向角 "
        << format_significant(c.settings.angle, 6) << "°（0 为绕X轴 Mx，90 为绕Y轴 My），"
        << format_int(c.settings.steps) << " 步\n";
    out << "截面轴力范围：NMIN " << format_f2(c.NMIN) << " kN，NMAX " << format_f2(c.NMAX)
        << " kN；混凝土极限应变 " << format_significant(c.settings.ecu, 6) << "\n";
    out << "控制极限：" << curvature_limit_text(c.limit) << "\n";
    if (c.first_yield) {
        out << "首次屈服：" << point_text(*c.first_yield) << "\n";
    } else {
        out << "首次屈服：" << first_yield_note(c.yield) << "\n";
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
    return out.str();
}

std::string curvature_csv_text(const std::vector<MomentCurvature>& curves) {
    std::string text =
        "P_LEVEL(kN),ANGLE(deg),STEP,PHI(1/m),EPS0,M(kN*m),M_PERP(kN*m),P(kN),DEPTH(mm)\n";
    for (const MomentCurvature& c : curves) {
        for (size_t k = 0; k < c.steps.size(); ++k) {
            const CurvatureStep& s = c.steps[k];
            text += full(c.settings.level) + "," + full(c.settings.angle) + "," +
                    format_int(static_cast<long long>(k) + 1) + "," + full(s.phi) + "," +
                    full(s.eps0) + "," + full(s.M) + "," + full(s.M_perp) + "," + full(s.P) + "," +
                    full(s.depth) + "\n";
        }
    }
    return text;
}

}  // namespace zelqor
