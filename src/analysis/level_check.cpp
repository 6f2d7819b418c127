#include "analysis/level_check.h"

#include <cmath>
#include <cstddef>

#include "analysis/pm_curve.h"
#include "input/settings.h"
#include "model/form_inputs.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// The points of one curve that lie off their levels.
struct Misses {
    int count = 0;
    size_t worst = 0;
    double worst_miss = -1;
};

Misses misses(const std::vector<double>& reached, const std::vector<double>& levels,
              const AxialCapacity& range) {
    Misses r;
    for (size_t i = 0; i < reached.size(); ++i) {
        if (!off_level(reached[i], levels[i], range)) continue;
        ++r.count;
        const double miss = std::fabs(reached[i] - levels[i]);
        if (!(miss <= r.worst_miss)) {
            r.worst = i;
            r.worst_miss = miss;
        }
    }
    return r;
}

std::vector<double> pm_levels(const SectionModel& m) {
    std::vector<double> levels(static_cast<size_t>(m.NPM) + 1);
    levels.front() = m.NMIN;
    levels.back() = m.NMAX;
    for (int i = 1; i < m.NPM; ++i)
        levels[static_cast<size_t>(i)] = pm_level(i, m.NPM, m.NMIN, m.NMAX);
    return levels;
}

// A field's label in the language in use.
std::string label_of(Field field) { return text::tr_text("model", field_label(field, 1).c_str()); }

// `where` is "第 i 点" or "第 i 层第 j 点".
std::string describe(const std::string& curve, int count, const std::string& where, double level,
                     double reached, const SweepFields& sweep) {
    return text::fill(
        text::tr_text(
            "analysis",
            "%1有 %2 个点的轴力偏离其轴力水平超过截面轴力范围的 0.5%，其中%3偏离最多：轴力水平 %4 kN，实际 %5 kN。请增大“%6”或“%7”，或减小“%8”后重新计算。"),
        {curve, format_int(count), where, format_f2(level), format_f2(reached), label_of(sweep.K),
         label_of(sweep.N), label_of(sweep.lambda)});
}

std::string point_text(size_t i) {
    return text::fill(text::tr_text("analysis", "第 %1 点"),
                      {format_int(static_cast<long long>(i))});
}

}  // namespace

bool off_level(double reached, double level, const AxialCapacity& range) {
    return !(std::fabs(reached - level) <= kLevelTolerance * (range.NMAX - range.NMIN));
}

std::vector<bool> pm_off_level(const SectionModel& m, double ANG) {
    const std::vector<double>& P = ANG == 0 ? m.PMX_P : m.PMY_P;
    const std::vector<double> levels = pm_levels(m);
    std::vector<bool> off(P.size(), false);
    for (size_t i = 0; i < P.size() && i < levels.size(); ++i)
        off[i] = off_level(P[i], levels[i], {m.NMAX, m.NMIN});
    return off;
}

std::vector<bool> mm_off_level(const SectionModel& m) {
    std::vector<bool> off(m.MM_P.size(), false);
    for (size_t j = 0; j < m.MM_P.size(); ++j)
        off[j] = off_level(m.MM_P[j], m.P_LEVEL, {m.NMAX, m.NMIN});
    return off;
}

std::string pm_level_warning(const SectionModel& m) {
    const std::vector<double> levels = pm_levels(m);
    std::string text;
    for (double ANG : {0.0, 90.0}) {
        const std::vector<double>& P = ANG == 0 ? m.PMX_P : m.PMY_P;
        if (P.size() != levels.size()) continue;
        const Misses r = misses(P, levels, {m.NMAX, m.NMIN});
        if (r.count == 0) continue;
        if (!text.empty()) text += "\n";
        text += describe(ANG == 0 ? text::tr_text("analysis", "X方向PM曲线")
                                  : text::tr_text("analysis", "Y方向PM曲线"),
                         r.count, point_text(r.worst), levels[r.worst], P[r.worst], kPmSweepFields);
    }
    return text;
}

std::string mm_level_warning(const SectionModel& m) {
    const Misses r =
        misses(m.MM_P, std::vector<double>(m.MM_P.size(), m.P_LEVEL), {m.NMAX, m.NMIN});
    if (r.count == 0) return "";
    return describe(text::tr_text("analysis", "MM曲线"), r.count, point_text(r.worst), m.P_LEVEL,
                    m.MM_P[r.worst], kMmSweepFields);
}

std::string surface_level_warning(const std::vector<MmPoints>& rings,
                                  const std::vector<double>& levels, const AxialCapacity& range) {
    int count = 0;
    size_t worst_ring = 0;
    Misses worst;
    for (size_t i = 0; i < rings.size() && i < levels.size(); ++i) {
        const Misses r =
            misses(rings[i].P, std::vector<double>(rings[i].P.size(), levels[i]), range);
        count += r.count;
        if (r.count > 0 && !(r.worst_miss <= worst.worst_miss)) {
            worst = r;
            worst_ring = i;
        }
    }
    if (count == 0) return "";
    // Ring i of the list is level i + 1 of the surface; its points are numbered 0..NMM.
    const std::string where = text::fill(text::tr_text("analysis", "第 %1 层第 %2 点"),
                                         {format_int(static_cast<long long>(worst_ring) + 1),
                                          format_int(static_cast<long long>(worst.worst))});
    return describe(text::tr_text("analysis", "PMM曲面"), count, where, levels[worst_ring],
                    rings[worst_ring].P[worst.worst], kMmSweepFields);
}

}  // namespace zelqor
