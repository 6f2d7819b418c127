#include "input/section_build.h"

#include "materials/matpro.h"
#include "model/finite_results.h"
#include "model/mesh.h"

namespace zelqor {

void build_section(SectionModel& m, const ColumnInput& in) {
    const SectionVars& vars = in.section.get();
    std::vector<TFIB> fib = mesh_fibers(vars);
    const int nfib = static_cast<int>(fib.size()) - 1;
    require_finite_fibers(fib, nfib);
    GEN_FIBER_MATPRO([&in](const MaterialZone& zone) { return in.zone_material(zone); }, fib, nfib);
    static_cast<SectionVars&>(m) = vars;
    m.FIB = std::move(fib);
    m.NFIB = nfib;
}

}  // namespace zelqor
