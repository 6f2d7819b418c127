#include "surface/pmm_surface.h"

#include <algorithm>

#include "analysis/capacity.h"
#include "analysis/chains.h"
#include "analysis/level_check.h"
#include "input/section_build.h"
#include "input/settings.h"
#include "model/finite_results.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

void check_surface_size(int NPM, int NMM) {
    const long long nodes = (static_cast<long long>(NPM) + 1) * (static_cast<long long>(NMM) + 1);
    if (nodes > kMaxSurfaceNodes) {
        throw InputError(text::fill(
            text::tr_text(
                "surface",
                "曲面网格过密：“%1”为 %2、“%3”为 %4 时曲面有 %5 个节点，超过上限 %6 个。请减少划分点数。"),
            {text::tr_text("model", field_label(Field::PmAxialIntervals, 1).c_str()),
             format_int(NPM),
             text::tr_text("model", field_label(Field::MmAngleIntervals, 1).c_str()),
             format_int(NMM), format_int(nodes), format_int(kMaxSurfaceNodes)}));
    }
}

}  // namespace

double pmm_level(int i, int NPM, double NMIN, double NMAX) {
    return static_cast<double>(i) / NPM * (NMAX - NMIN) + NMIN;
}

void store_pmm_levels(SectionModel& m, const PmmSurface& surface) {
    const int NPM = surface.NPM, NMM = surface.NMM;
    const double NMAX = surface.NMAX, NMIN = surface.NMIN;
    m.PMM_NPM = NPM;
    m.PMM_NMM = NMM;
    m.PMM_P.resize(static_cast<size_t>(NPM) + 1);
    m.PMM_X.resize(static_cast<size_t>(NPM) + 1);
    m.PMM_Y.resize(static_cast<size_t>(NPM) + 1);
    for (size_t i = 0; i <= static_cast<size_t>(NPM); ++i) {
        m.PMM_X[i].resize(static_cast<size_t>(NMM) + 1);
        m.PMM_Y[i].resize(static_cast<size_t>(NMM) + 1);
    }
    double x_max = 0, y_max = 0;
    for (int i = 1; i <= NPM - 1; ++i) {
        const MmPoints& c = surface.levels[static_cast<size_t>(i - 1)];
        for (size_t j = 1; j <= static_cast<size_t>(NMM); ++j) {
            m.PMM_X[static_cast<size_t>(i)][j] = c.X[j];
            m.PMM_Y[static_cast<size_t>(i)][j] = c.Y[j];
            x_max = std::max(x_max, c.X[j]);
            y_max = std::max(y_max, c.Y[j]);
        }
        m.PMM_P[static_cast<size_t>(i)] = pmm_level(i, NPM, NMIN, NMAX);
    }
    for (size_t j = 1; j <= static_cast<size_t>(NMM); ++j) {
        m.PMM_X[0][j] = m.PMM_Y[0][j] = 0;
        m.PMM_X[static_cast<size_t>(NPM)][j] = m.PMM_Y[static_cast<size_t>(NPM)][j] = 0;
    }
    m.PMM_P[0] = NMIN;
    m.PMM_P[static_cast<size_t>(NPM)] = NMAX;

    m.AXIS_NODE[1] = TNODE{0, 0, 0};
    m.AXIS_NODE[2] = TNODE{1.1 * x_max, 0, 0};
    m.AXIS_NODE[3] = TNODE{0, 1.1 * y_max, 0};
    m.AXIS_NODE[4] = TNODE{0, 0, 1.1 * NMAX};
    m.AXIS_FRAME[1] = {1, 2, 4};
    m.AXIS_FRAME[2] = {1, 3, 4};
    m.AXIS_FRAME[3] = {1, 4, 4};
}

void GEN_PMM_NODE(SectionModel& m) {
    const size_t NPM = static_cast<size_t>(m.PMM_NPM), NMM = static_cast<size_t>(m.PMM_NMM);
    m.NODE.clear();
    m.NODE.reserve(static_cast<int>((NPM + 1) * NMM));
    for (size_t i = 0; i <= NPM; ++i) {
        for (size_t j = 1; j <= NMM; ++j)
            m.NODE.push_back(TNODE{m.PMM_X[i][j], m.PMM_Y[i][j], m.PMM_P[i]});
    }

    m.FNODE.clear();
    m.FNODE.reserve(m.FORCE.size());
    for (const TFORCE& f : m.FORCE)
        m.FNODE.push_back(TNODE{f.MX * m.AMP_MX, f.MY * m.AMP_MY, f.P * m.AMP_P});
    m.FNODE_EXCEEDS.clear();  // a capacity check belongs to the force nodes it was run on
}

void GEN_PMM_LINE(SectionModel& m) {
    const int NPM = m.PMM_NPM, NMM = m.PMM_NMM;
    m.FRAME.clear();
    m.FRAME.reserve((2 * NPM + 1) * NMM);
    for (int i = 0; i <= NPM; ++i) {
        for (int j = 1; j <= NMM; ++j) {
            m.FRAME.push_back(j < NMM ? TFRAME{i * NMM + j, i * NMM + j + 1, 1}
                                      : TFRAME{i * NMM + NMM, i * NMM + 1, 2});
        }
    }
    for (int i = 0; i <= NPM - 1; ++i) {
        for (int j = 1; j <= NMM; ++j) m.FRAME.push_back({i * NMM + j, (i + 1) * NMM + j, 3});
    }
}

PmmSurface run_surface_chain(SectionModel& m, const ColumnInput& in, Progress& progress) {
    const int NMM = in.NMM.get();
    const int NPM = in.NPM.get();
    check_surface_size(NPM, NMM);
    SectionModel work = section_workspace(m);
    build_section(work, in);
    CALC_NMAX(work, in.mm_sweep.get().ecu);

    std::vector<double> levels;
    for (int i = 1; i <= NPM - 1; ++i) levels.push_back(pmm_level(i, NPM, work.NMIN, work.NMAX));
    PmmSurface surface{NPM, NMM, work.NMAX, work.NMIN, {}, {}};
    if (!levels.empty()) surface.levels = compute_mm_curves(work, in.mm(), levels, progress);
    require_finite_curve({work.NMAX, work.NMIN}, "轴压、轴拉承载力");
    for (const MmPoints& c : surface.levels) {
        require_finite_curve(c.X, "PMM曲面");
        require_finite_curve(c.Y, "PMM曲面");
    }

    commit_section(m, work);
    m.NMAX = work.NMAX;
    m.NMIN = work.NMIN;
    progress.report(0);
    surface.warning = surface_level_warning(surface.levels, levels, {m.NMAX, m.NMIN});
    return surface;
}

void store_surface(SectionModel& m, const PmmSurface& surface) {
    store_pmm_levels(m, surface);
    GEN_PMM_NODE(m);
    GEN_PMM_LINE(m);
}

}  // namespace zelqor
