// Capacity check of many force combinations against the default section's surface.
#include <benchmark/benchmark.h>

#include "analysis/progress.h"
#include "model/form_inputs.h"
#include "surface/capacity_check.h"
#include "surface/pmm_surface.h"

namespace zelqor {
namespace {

SectionModel surface_with_forces(int count) {
    SectionModel m;
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionType, "2");
    Progress progress;
    store_surface(m, run_surface_chain(m, read_column_input(in), progress));
    m.FNODE = OneBased<TNODE>(count);
    unsigned state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) / double(1u << 24);
    };
    for (int n = 1; n <= count; ++n) {
        m.FNODE[n].Z = m.NMIN + (m.NMAX - m.NMIN) * next();
        m.FNODE[n].X = (next() - 0.5) * 80000;
        m.FNODE[n].Y = (next() - 0.5) * 80000;
    }
    return m;
}

void BM_CapacityCheck100k(benchmark::State& state) {
    const SectionModel m = surface_with_forces(100000);
    for (auto _ : state) benchmark::DoNotOptimize(check_capacity(m));
    state.SetItemsProcessed(state.iterations() * m.FNODE.size());
}
BENCHMARK(BM_CapacityCheck100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelqor

BENCHMARK_MAIN();
