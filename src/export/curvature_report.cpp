#include "export/curvature_report.h"

#include <initializer_list>
#include <sstream>
#include <string_view>

#include "text/columns.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

std::string point_text(const CurvaturePoint& p) {
    return text::fill(text::tr_text("export", "φ = %1 1/m，M = %2 kN·m"),
                      {format_sci5(p.phi), format_f2(p.M)});
}

// Shortest text that reads back as the same double.
std::string full(double v) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s.precision(17);
    s << v;
    return s.str();
}

// One line of the report: a pattern of the export texts with its values.
std::string line(const char* pattern, std::initializer_list<std::string_view> values) {
    return text::fill(text::tr_text("export", pattern), values) + "\n";
}

}  // namespace

std::string curvature_limit_text(CurvatureLimit limit) {
    switch (limit) {
        case CurvatureLimit::Concrete:
            return text::tr_text("export", "受压区最外缘混凝土达到极限应变");
        case CurvatureLimit::Steel: return text::tr_text("export", "受拉钢材达到极限应变");
        default: return text::tr_text("export", "曲率再增大则截面无法维持该轴力");
    }
}

std::string first_yield_note(FirstYield y) {
    switch (y) {
        case FirstYield::Found: return "";
        case FirstYield::NoSteel:
            return text::tr_text("export", "截面没有钢材：无首次屈服点，延性系数无定义。");
        case FirstYield::NotReached:
            return text::tr_text("export",
                                 "达到极限状态前受拉钢材没有屈服：无首次屈服点，延性系数无定义。");
        default:
            return text::tr_text(
                "export",
                "受拉钢材在该轴力下、曲率为 0 时已经屈服：无首次屈服点，延性系数无定义。");
    }
}

std::string curvature_report_text(const MomentCurvature& c) {
    std::ostringstream out;
    out << line(
        ZTR_NOOP(
            "export",
            "弯矩-曲率曲线：轴力 %1 kN（受压为正），弯矩方向角 %2°（0 为绕X轴 Mx，90 为绕Y轴 My），%3 步"),
        {format_f2(c.settings.level), format_significant(c.settings.angle, 6),
         format_int(c.settings.steps)});
    out << line(ZTR_NOOP("export", "截面轴力范围：NMIN %1 kN，NMAX %2 kN；混凝土极限应变 %3"),
                {format_f2(c.NMIN), format_f2(c.NMAX), format_significant(c.settings.ecu, 6)});
    out << line(ZTR_NOOP("export", "控制极限：%1"), {curvature_limit_text(c.limit)});
    out << line(ZTR_NOOP("export", "首次屈服：%1"),
                {c.first_yield ? point_text(*c.first_yield) : first_yield_note(c.yield)});
    out << line(ZTR_NOOP("export", "峰值弯矩：%1"), {point_text(c.peak)});
    out << line(ZTR_NOOP("export", "极限状态：%1"), {point_text(c.ultimate)});
    if (c.ductility)
        out << line(ZTR_NOOP("export", "曲率延性系数 φu/φy：%1"), {format_f3(*c.ductility)});
    if (c.idealised_yield) {
        out << line(ZTR_NOOP("export", "等面积双折线屈服点：%1"), {point_text(*c.idealised_yield)});
    } else if (c.first_yield) {
        out << line(ZTR_NOOP("export", "等面积双折线：无解（曲线下面积大于弹性线下面积）"), {});
    }
    out << "\n"
        << cell(text::tr_text("export", "步"), 6) << cell("φ(1/m)", 14) << cell("ε0", 14)
        << cell("M(kN·m)", 14) << cell(text::tr_text("export", "M垂直(kN·m)"), 14)
        << cell("P(kN)", 14) << cell(text::tr_text("export", "中和轴深度(mm)"), 16) << "\n";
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
