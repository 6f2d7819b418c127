#include "surface/capacity_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Distance from the origin, along the unit direction (ux, uy), to the closed polygon of the
// points (xs[j], ys[j]); the nearest crossing when the ray meets the outline more than once.
// Infinity when the ray does not meet it.
double radius_along(const std::vector<double>& xs, const std::vector<double>& ys, double ux,
                    double uy) {
    const size_t n = xs.size();
    double best = std::numeric_limits<double>::infinity();
    for (size_t j = 0; j < n; ++j) {
        const size_t k = (j + 1) % n;
        const double ax = xs[j], ay = ys[j];
        const double ex = xs[k] - ax, ey = ys[k] - ay;
        const double denom = cross(ux, uy, ex, ey);
        if (denom == 0) continue;  // edge parallel to the ray
        const double s = cross(ax, ay, ux, uy) / denom;
        const double r = cross(ax, ay, ex, ey) / denom;
        constexpr double kEdgeSlack = 1e-12;
        if (s >= -kEdgeSlack && s <= 1 + kEdgeSlack && r > 0) best = std::min(best, r);
    }
    return best;
}

}  // namespace

CapacityRow check_demand(const SectionModel& m, double P, double MX, double MY) {
    CapacityRow row;
    row.P = P;
    row.MX = MX;
    row.MY = MY;
    const int npm = m.PMM_NPM, nmm = m.PMM_NMM;
    const std::vector<double>& levels = m.PMM_P;
    if (!(P >= levels[0] && P <= levels[npm])) {
        row.state = CapacityState::BeyondAxial;
        return row;
    }
    const double moment = std::hypot(MX, MY);
    if (moment == 0) return row;  // ratio 0

    // The two levels that bracket P: levels[i] <= P <= levels[i + 1].
    int i = static_cast<int>(std::upper_bound(levels.begin(), levels.begin() + npm + 1, P) -
                             levels.begin()) -
            1;
    i = std::clamp(i, 0, npm - 1);
    const double span = levels[i + 1] - levels[i];
    const double t = span > 0 ? (P - levels[i]) / span : 0.0;
    const std::vector<double>&x0 = m.PMM_X[i], &x1 = m.PMM_X[i + 1];
    const std::vector<double>&y0 = m.PMM_Y[i], &y1 = m.PMM_Y[i + 1];
    std::vector<double> xs(nmm), ys(nmm);
    for (int j = 1; j <= nmm; ++j) {
        xs[j - 1] = x0[j] + t * (x1[j] - x0[j]);
        ys[j - 1] = y0[j] + t * (y1[j] - y0[j]);
    }
    const double radius = radius_along(xs, ys, MX / moment, MY / moment);
    if (!std::isfinite(radius) || radius <= 0) {
        row.state = CapacityState::NoCapacity;
        return row;
    }
    row.ratio = moment / radius;
    return row;
}

void require_surface_and_forces(const SectionModel& m) {
    if (m.NODE.empty() || m.PMM_NPM < 1 || m.PMM_NMM < 1 ||
        m.PMM_P.size() < static_cast<size_t>(m.PMM_NPM) + 1) {
        throw InputError(text::tr_text(
            "surface", "还没有PMM曲面：请先按“生成三维PMM曲面图”生成曲面，再做承载力验算。"));
    }
    if (m.FNODE.empty()) {
        throw InputError(text::tr_text(
            "surface",
            "曲面中没有内力组合：请先在“导入内力”页导入ETABS内力，再重新生成三维PMM曲面。"));
    }
}

CapacityCheck check_capacity(const SectionModel& m) {
    require_surface_and_forces(m);
    CapacityCheck check;
    check.NPM = m.PMM_NPM;
    check.NMM = m.PMM_NMM;
    check.rows.reserve(m.FNODE.size());
    for (int n = 1; n <= m.FNODE.size(); ++n) {
        const TNODE& f = m.FNODE[n];
        CapacityRow row = check_demand(m, f.Z, f.X, f.Y);
        row.number = n;
        check.exceeding += row.exceeds() ? 1 : 0;
        check.rows.push_back(row);
    }
    // Governing first: combinations beyond capacity, then by falling ratio; equal ones by number.
    auto severity = [](const CapacityRow& r) {
        return r.state == CapacityState::Ratio ? r.ratio : std::numeric_limits<double>::infinity();
    };
    std::stable_sort(
        check.rows.begin(), check.rows.end(),
        [&](const CapacityRow& a, const CapacityRow& b) { return severity(a) > severity(b); });
    return check;
}

std::string ratio_text(const CapacityRow& row) {
    switch (row.state) {
        case CapacityState::BeyondAxial: return text::tr_text("surface", "超出轴力范围");
        case CapacityState::NoCapacity: return text::tr_text("surface", "超出承载力");
        default: return format_f3(row.ratio);
    }
}

void mark_exceeding(SectionModel& m, const CapacityCheck& check) {
    std::vector<char> marks(static_cast<size_t>(m.FNODE.size()) + 1, 0);
    bool any = false;
    for (const CapacityRow& r : check.rows) {
        if (!r.exceeds() || r.number < 1 || r.number > m.FNODE.size()) continue;
        marks[static_cast<size_t>(r.number)] = 1;
        any = true;
    }
    if (!any) marks.clear();
    m.FNODE_EXCEEDS = std::move(marks);
}

std::vector<std::string> capacity_summary(const CapacityCheck& check) {
    std::vector<std::string> lines = {
        text::fill(text::tr_text("surface",
                                 "承载力验算（PMM曲面：轴力划分点数 = %1，MM曲线划分点数 = %2）"),
                   {format_int(check.NPM), format_int(check.NMM)}),
        text::fill(
            text::tr_text("surface", "内力组合总数 = %1，比值大于 1 的组合数 = %2"),
            {format_int(static_cast<long long>(check.rows.size())), format_int(check.exceeding)})};
    if (!check.rows.empty()) {
        const CapacityRow& g = check.rows.front();
        lines.push_back(text::fill(text::tr_text("surface", "控制组合 = %1，比值 = %2"),
                                   {format_int(g.number), ratio_text(g)}));
    }
    return lines;
}

}  // namespace zelqor
