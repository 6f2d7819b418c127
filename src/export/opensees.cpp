#include "export/opensees.h"

#include "input/section_build.h"
#include "text/format.h"

namespace zelqor {

int OpenSeesMaterials::of_type(int TY) const {
    switch (TY) {
        case FT_EDGE_CONCRETE: return edge_concrete;
        case FT_CORE_CONCRETE1:
        case FT_CORE_CONCRETE1_DEDUCT: return core_concrete1;
        case FT_CORE_CONCRETE2: return core_concrete2;
        case FT_REBAR: return rebar;
        case FT_STEEL: return steel;
        default: return 0;
    }
}

OpenSeesMaterials read_opensees_materials(const FormInputs& in) {
    OpenSeesMaterials mats;
    mats.edge_concrete = in.integer("Edit68");
    mats.core_concrete1 = in.integer("Edit69");
    mats.core_concrete2 = in.integer("Edit70");
    mats.rebar = in.integer("Edit71");
    mats.steel = in.integer("Edit72");
    return mats;
}

std::vector<std::string> opensees_section_lines(const SectionModel& m,
                                                const OpenSeesMaterials& materials) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(m.NFIB) + 2);
    lines.emplace_back("section Fiber 1 {");
    for (int k = 1; k <= m.NFIB; ++k) {
        const TFIB& f = m.FIB[static_cast<size_t>(k)];
        const double area = f.TY == FT_CORE_CONCRETE1_DEDUCT ? -f.A : f.A;
        lines.push_back("fiber " + format_sci5(f.X) + " " + format_sci5(f.Y) + " " +
                        format_sci5(area) + " " + format_int(materials.of_type(f.TY)));
    }
    lines.emplace_back("}");
    return lines;
}

std::vector<std::string> GEN_OPENSEES_SECTION(SectionModel& m, const FormInputs& in) {
    const OpenSeesMaterials materials = read_opensees_materials(in);
    build_section(m, read_column_input(in));
    return opensees_section_lines(m, materials);
}

}  // namespace zelqor
