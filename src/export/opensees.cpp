#include "export/opensees.h"

#include "input/section_build.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

std::vector<std::string> opensees_section_lines(const OneBased<TFIB>& fib,
                                                const OpenSeesMaterials& materials,
                                                std::optional<double> GJ) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(fib.size()) + 2);
    lines.emplace_back(GJ ? "section Fiber 1 -GJ " + format_sci5(*GJ) + " {" : "section Fiber 1 {");
    for (const TFIB& f : fib) {
        const double area = is_deduction_type(f.TY) ? -f.A : f.A;
        lines.push_back("fiber " + format_sci5(f.X) + " " + format_sci5(f.Y) + " " +
                        format_sci5(area) + " " + format_int(materials.of_type(f.TY)));
    }
    lines.emplace_back("}");
    return lines;
}

std::string opensees_fiber_warning(const OneBased<TFIB>& fib) {
    if (fib.size() <= kOpenSeesMostFibers) return "";
    return text::fill(
        text::tr_text(
            "export",
            "截面有 %1 根纤维，超过 OpenSees 3.8 允许的 %2 根：OpenSees 读到这个截面会报错并退出。请减少网格划分数量。"),
        {format_int(fib.size()), format_int(kOpenSeesMostFibers)});
}

std::vector<std::string> GEN_OPENSEES_SECTION(SectionModel& m, const ColumnInput& in) {
    const OpenSeesMaterials materials{in.opensees_numbers.get()};
    const OpenSeesOptions& options = in.opensees_options.get();
    OneBased<TFIB> fib = section_fibers(in);
    std::vector<std::string> lines;
    if (options.materials) lines = opensees_material_lines(fib, materials);
    for (std::string& line : opensees_section_lines(fib, materials, options.GJ))
        lines.push_back(std::move(line));
    store_section(m, in.section.get(), std::move(fib));
    return lines;
}

}  // namespace zelqor
