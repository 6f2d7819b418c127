// Speed of the section analysis, in fiber evaluations per second ("items_per_second").
// Each case runs with 1 and with 2 threads (the argument).
#include <benchmark/benchmark.h>
#include <omp.h>

#include <cmath>
#include <vector>

#include "analysis/capacity.h"
#include "analysis/mm_curve.h"
#include "analysis/moment_curvature.h"
#include "analysis/pm_curve.h"
#include "analysis/sweep_kernel.h"
#include "input/column_input.h"
#include "input/section_build.h"
#include "materials/laws.h"
#include "surface/pmm_surface.h"

namespace zelqor {
namespace {

SectionModel built(const FormInputs& in) {
    SectionModel m;
    build_section(m, read_column_input(in));
    CALC_NMAX(m, SweepSettings{}.ecu);
    return m;
}

FormInputs fine_inputs() {
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionType, "2");  // type 3
    in.set(Field::MeshDivisionsX, "60");
    in.set(Field::MeshDivisionsY, "60");
    in.set(Field::FlangeDivisions, "24");
    in.set(Field::WebDivisions, "24");
    in.set(Field::PmAxialIntervals, "20");
    in.set(Field::MmAngleIntervals, "72");
    return in;
}

// Fiber evaluations of one Mx-My curve (the end planes of a sweep are never chosen, so they are
// not evaluated) and of one P-M curve.
double mm_evaluations(const SectionModel& m, const MmSettings& s) {
    return double(s.NMM + 1) * s.sweep.K * (s.sweep.N - 1) * m.FIB.size();
}
double pm_evaluations(const SectionModel& m, const PmSettings& s) {
    return double(s.NPM - 1) * s.sweep.K * (s.sweep.N + 1) * m.FIB.size();
}

void BM_DefaultPmCurves(benchmark::State& state) {
    omp_set_num_threads(int(state.range(0)));
    const FormInputs in = FormInputs::defaults();
    const SectionModel m = built(in);
    const PmSettings s = read_column_input(in).pm();
    for (auto _ : state) {
        Progress progress;
        benchmark::DoNotOptimize(compute_pm_points(m, s, {0.0, 90.0}, progress));
    }
    state.SetItemsProcessed(int64_t(state.iterations() * 2 * pm_evaluations(m, s)));
}

void BM_DefaultMmCurve(benchmark::State& state) {
    omp_set_num_threads(int(state.range(0)));
    const FormInputs in = FormInputs::defaults();
    const SectionModel m = built(in);
    const MmSettings s = read_column_input(in).mm();
    for (auto _ : state) {
        Progress progress;
        benchmark::DoNotOptimize(compute_mm_curves(m, s, {0.0}, progress));
    }
    state.SetItemsProcessed(int64_t(state.iterations() * mm_evaluations(m, s)));
}

// The whole "生成三维PMM曲面图" chain: section, capacities, NPM − 1 curves, tables.
void surface_case(benchmark::State& state, const FormInputs& in) {
    omp_set_num_threads(int(state.range(0)));
    const SectionModel m = built(in);
    const MmSettings s = read_column_input(in).mm();
    const int NPM = read_npm(in);
    for (auto _ : state) {
        SectionModel target;
        Progress progress;
        store_surface(target, run_surface_chain(target, read_column_input(in), progress));
        benchmark::DoNotOptimize(target.NODE);
    }
    state.SetItemsProcessed(int64_t(state.iterations() * (NPM - 1) * mm_evaluations(m, s)));
    state.counters["fibers"] = m.FIB.size();
}

void BM_DefaultSurface(benchmark::State& state) { surface_case(state, FormInputs::defaults()); }
void BM_FineSurface(benchmark::State& state) { surface_case(state, fine_inputs()); }

// One thread, one instruction set: the fiber loop alone over one block of planes of a Mx-My
// direction, for the section of `in`.
void kernel_block_case(benchmark::State& state, const FormInputs& in, SweepIsa isa) {
    omp_set_num_threads(1);
    const SectionModel m = built(in);
    const SearchSection sec = make_search_section(m);
    std::vector<double> u(sec.fibers.size());
    const MmDirection dir = mm_direction(5, 36);
    for (size_t i = 0; i < u.size(); ++i) u[i] = dir.t * sec.fibers[i].X - sec.fibers[i].Y;
    const double sq = std::sqrt(1 + dir.t * dir.t);
    const int block = sweep_block_planes(isa);
    double C[kMaxBlockPlanes], phi[kMaxBlockPlanes];
    for (int k = 0; k < block; ++k) {
        C[k] = -800.0 + 100.0 * k;
        phi[k] = 0.0035 / 1500;
    }
    PlaneSums out[kMaxBlockPlanes];
    for (auto _ : state) {
        sweep_block(isa, sec, u.data(), sq, block, C, phi, true, out);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(int64_t(state.iterations() * block * m.FIB.size()));
}

// The default section on each instruction set.
void BM_KernelDefaultMm(benchmark::State& state, SweepIsa isa) {
    if (!sweep_isa_supported(isa)) {
        state.SkipWithError("not supported by this processor");
        return;
    }
    kernel_block_case(state, FormInputs::defaults(), isa);
}

// One instruction set with every concrete zone of the default section on one law (the law
// selectors' item index; 1 and 3 take a power per lane on their curve: the code curve's grades
// are C60 and C25, one power by the logarithm and one square) and the bars on one steel law.
void BM_KernelLawMm(benchmark::State& state, const char* concrete, const char* steel,
                    SweepIsa isa) {
    if (!sweep_isa_supported(isa)) {
        state.SkipWithError("not supported by this processor");
        return;
    }
    FormInputs in = FormInputs::defaults();
    for (Field law : {Field::EdgeConcreteLaw, Field::Core1ConcreteLaw, Field::Core2ConcreteLaw})
        in.set(law, concrete);
    in.set(Field::BarLaw, steel);
    kernel_block_case(state, in, isa);
}

// For comparison: a plain loop over the fiber table, one plane at a time, through CONCRETE01
// and STEEL01, as the search would run without the flat copy and the SIMD lanes.
void BM_PlainLoopDefaultMm(benchmark::State& state) {
    const SectionModel m = built(FormInputs::defaults());
    const MmDirection dir = mm_direction(5, 36);
    const double t = dir.t, sq = std::sqrt(1 + t * t);
    for (auto _ : state) {
        for (int k = 0; k < 16; ++k) {
            const double C = -800.0 + 100.0 * k, phi = 0.0035 / 1500;
            double S = 0, Sx = 0, Sy = 0;
            for (int i = 1; i <= m.FIB.size(); ++i) {
                const TFIB& f = m.FIB[i];
                const double EE = phi * ((t * f.X - f.Y + C) / sq);
                double SS = 0;
                if (f.TY == 0 || f.TY == 1 || f.TY == 2)
                    SS = CONCRETE01(f.FC, f.E0, f.FCU, f.ECU, SS, EE, f.CONCTYPE);
                if (f.TY == 31) SS = -CONCRETE01(f.FC, f.E0, f.FCU, f.ECU, SS, EE, f.CONCTYPE);
                if (f.TY == 11 || f.TY == 12) SS = STEEL01(f.ES, f.FY, SS, EE, f.STEELTYPE);
                S = S + SS * f.A;
                Sx = Sx + SS * f.A * f.Y;
                Sy = Sy + SS * f.A * f.X;
            }
            benchmark::DoNotOptimize(S);
            benchmark::DoNotOptimize(Sx);
            benchmark::DoNotOptimize(Sy);
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations() * 16 * m.FIB.size()));
}

// A moment-curvature curve of 100 steps on one thread: the fine type 3 section (3848 fibers) at
// a third of NMAX, about X and at 30°.
void BM_FineMomentCurvature(benchmark::State& state) {
    omp_set_num_threads(1);
    const SectionModel m = built(fine_inputs());
    const CurvatureSettings s{m.NMAX / 3, double(state.range(0)), 100, SweepSettings{}.ecu};
    for (auto _ : state) {
        Progress progress;
        benchmark::DoNotOptimize(compute_moment_curvature(m, s, progress));
    }
    state.counters["fibers"] = m.FIB.size();
}

BENCHMARK(BM_DefaultPmCurves)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultMmCurve)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultSurface)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FineSurface)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FineMomentCurvature)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoopDefaultMm);
BENCHMARK_CAPTURE(BM_KernelDefaultMm, sse2, SweepIsa::Sse2);
BENCHMARK_CAPTURE(BM_KernelDefaultMm, avx2, SweepIsa::Avx2);
BENCHMARK_CAPTURE(BM_KernelDefaultMm, avx512, SweepIsa::Avx512);
BENCHMARK_CAPTURE(BM_KernelLawMm, concrete1_avx2, "0", "0", SweepIsa::Avx2);
BENCHMARK_CAPTURE(BM_KernelLawMm, code_curve_avx2, "1", "0", SweepIsa::Avx2);
BENCHMARK_CAPTURE(BM_KernelLawMm, descending_avx2, "2", "0", SweepIsa::Avx2);
BENCHMARK_CAPTURE(BM_KernelLawMm, mander_avx2, "3", "0", SweepIsa::Avx2);
BENCHMARK_CAPTURE(BM_KernelLawMm, hardening_steel_avx2, "0", "1", SweepIsa::Avx2);
BENCHMARK_CAPTURE(BM_KernelLawMm, concrete1_avx512, "0", "0", SweepIsa::Avx512);
BENCHMARK_CAPTURE(BM_KernelLawMm, code_curve_avx512, "1", "0", SweepIsa::Avx512);
BENCHMARK_CAPTURE(BM_KernelLawMm, descending_avx512, "2", "0", SweepIsa::Avx512);
BENCHMARK_CAPTURE(BM_KernelLawMm, mander_avx512, "3", "0", SweepIsa::Avx512);
BENCHMARK_CAPTURE(BM_KernelLawMm, hardening_steel_avx512, "0", "1", SweepIsa::Avx512);

}  // namespace
}  // namespace zelqor

BENCHMARK_MAIN();
