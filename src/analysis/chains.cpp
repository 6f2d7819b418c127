#include "analysis/chains.h"

#include "analysis/capacity.h"
#include "analysis/mm_curve.h"
#include "analysis/pm_curve.h"
#include "input/section_build.h"
#include "input/settings.h"
#include "model/finite_results.h"
#include "text/translate.h"

namespace zelqor {

SectionModel section_workspace(const SectionModel& m) {
    SectionModel work;
    static_cast<SectionVars&>(work) = m;
    return work;
}

void commit_section(SectionModel& m, SectionModel& work) {
    static_cast<SectionVars&>(m) = work;
    m.FIB = std::move(work.FIB);
}

PmCurves run_pm_chain(SectionModel& m, const ColumnInput& in, Progress& progress) {
    SectionModel work = section_workspace(m);
    build_section(work, in);
    const PmSettings s = in.pm();
    CALC_NMAX(work, s.sweep.ecu);
    const std::vector<PmPoints> curves = compute_pm_points(work, s, {0.0, 90.0}, progress);
    require_finite_curve({work.NMAX, work.NMIN}, text::tr_text("analysis", "轴压、轴拉承载力"));
    for (const PmPoints& c : curves) {
        require_finite_curve(c.P, text::tr_text("analysis", "PM曲线"));
        require_finite_curve(c.M, text::tr_text("analysis", "PM曲线"));
    }
    commit_section(m, work);
    m.NMAX = work.NMAX;
    m.NMIN = work.NMIN;
    progress.report(0);
    return PmCurves{s.NPM, work.NMAX, work.NMIN, curves[0], curves[1]};
}

void store_pm_curves(SectionModel& m, const PmCurves& curves) {
    m.NMAX = curves.NMAX;
    m.NMIN = curves.NMIN;
    store_pm_curve(m, curves.NPM, curves.x);
    store_pm_curve(m, curves.NPM, curves.y);
}

MmCurve run_mm_chain(SectionModel& m, const ColumnInput& in, double level, Progress& progress) {
    SectionModel work = section_workspace(m);
    build_section(work, in);
    const MmSettings s = in.mm();
    const std::vector<MmPoints> curves = compute_mm_curves(work, s, {level}, progress);
    require_finite_curve(curves.front().X, text::tr_text("analysis", "MM曲线"));
    require_finite_curve(curves.front().Y, text::tr_text("analysis", "MM曲线"));
    CALC_NMAX(work, s.sweep.ecu);
    commit_section(m, work);
    m.NMAX = work.NMAX;
    m.NMIN = work.NMIN;
    return MmCurve{s.NMM, level, curves.front()};
}

void store_mm_curve(SectionModel& m, const MmCurve& curve) {
    store_mm_curve(m, curve.NMM, curve.level, curve.points);
}

MomentCurvature run_curvature_chain(SectionModel& m, const ColumnInput& in, double level,
                                    double angle, int steps, Progress& progress) {
    CurvatureSettings s;
    s.level = level;
    s.angle = angle;
    s.steps = steps;
    check_curvature_settings(s);
    SectionModel work = section_workspace(m);
    build_section(work, in);
    s.ecu = in.pm_sweep.get().ecu;
    MomentCurvature curve = compute_moment_curvature(work, s, progress);
    std::vector<double> values;
    for (const CurvatureStep& step : curve.steps) {
        values.insert(values.end(), {step.phi, step.eps0, step.M, step.M_perp, step.P, step.depth});
    }
    require_finite_curve(values, text::tr_text("analysis", "弯矩-曲率曲线"));
    CALC_NMAX(work, s.ecu);
    commit_section(m, work);
    m.NMAX = work.NMAX;
    m.NMIN = work.NMIN;
    progress.report(0);
    return curve;
}

}  // namespace zelqor
