#include "analysis/pm_curve.h"

#include <cmath>

#include "analysis/capacity.h"
#include "analysis/parallel_points.h"
#include "model/mesh_blocks.h"

namespace zelqor {

namespace {

bool is_stored_angle(double ANG) { return ANG == 0 || ANG == 90; }

}  // namespace

double pm_level(int i, int NPM, double NMIN, double NMAX) {
    return (NMAX - NMIN) / NPM * static_cast<double>(i) + NMIN;
}

std::vector<PmPoints> compute_pm_points(const SectionModel& m, const PmSettings& s,
                                        const std::vector<double>& angles, Progress& progress) {
    const long long inner = s.NPM > 1 ? s.NPM - 1 : 0;
    std::vector<PmPoints> curves;
    std::vector<int> searched;  // indices of the curves whose points are searched
    for (double ANG : angles) {
        PmPoints c;
        c.ANG = ANG;
        if (is_stored_angle(ANG)) {
            c.P.assign(static_cast<size_t>(inner), 0.0);
            c.M.assign(static_cast<size_t>(inner), 0.0);
            searched.push_back(static_cast<int>(curves.size()));
        }
        curves.push_back(std::move(c));
    }

    const SearchSection sec = make_search_section(m);
    const SweepIsa isa = best_sweep_isa();
    const double NMAX = m.NMAX, NMIN = m.NMIN;
    for_each_point(
        inner * static_cast<long long>(searched.size()), progress,
        [&](long long k, SearchScratch& scratch) {
            PmPoints& c = curves[static_cast<size_t>(searched[static_cast<size_t>(k / inner)])];
            const long long i = k % inner + 1;
            const double target = pm_level(static_cast<int>(i), s.NPM, NMIN, NMAX);
            const double t = std::tan(c.ANG * kDegToRad);
            PlaneSums p;
            const SearchOutcome outcome = search_plane(
                sec, t, target, s.sweep, EndPlanes::Selectable, isa, scratch, progress, p);
            if (outcome == SearchOutcome::Cancelled) return;
            if (outcome == SearchOutcome::OutOfReach) refuse_unreached_level(target, {NMAX, NMIN});
            c.P[static_cast<size_t>(i - 1)] = -p.S / 1000;
            c.M[static_cast<size_t>(i - 1)] = std::fabs((c.ANG == 0 ? p.Sx : p.Sy) / 1000000);
        });
    return curves;
}

void store_pm_curve(SectionModel& m, int NPM, const PmPoints& points) {
    const size_t n = static_cast<size_t>(NPM) + 1;
    m.NPM = NPM;
    m.PMX_P.resize(n);
    m.PMY_P.resize(n);
    m.PMX_M.resize(n);
    m.PMY_M.resize(n);
    m.PMX_P[0] = m.PMY_P[0] = m.NMIN;
    m.PMX_M[0] = m.PMY_M[0] = 0;
    m.PMX_P[n - 1] = m.PMY_P[n - 1] = m.NMAX;
    m.PMX_M[n - 1] = m.PMY_M[n - 1] = 0;
    if (!is_stored_angle(points.ANG)) return;
    std::vector<double>& P = points.ANG == 0 ? m.PMX_P : m.PMY_P;
    std::vector<double>& M = points.ANG == 0 ? m.PMX_M : m.PMY_M;
    for (size_t k = 0; k < points.P.size(); ++k) {
        P[k + 1] = points.P[k];
        M[k + 1] = points.M[k];
    }
}

void GEN_PM_CURVE(SectionModel& m, const PmSettings& s, double ANG, Progress& progress) {
    const std::vector<PmPoints> curves = compute_pm_points(m, s, {ANG}, progress);
    store_pm_curve(m, s.NPM, curves.front());
    progress.report(0);
}

}  // namespace zelqor
