#include "export/opensees_materials.h"

#include <stdexcept>
#include <utility>

#include "materials/law_table.h"
#include "model/form_inputs.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

int OpenSeesMaterials::of_zone(const MaterialZone& zone) const {
    const size_t k = zone_index(zone);
    return k < numbers.size() ? numbers[k] : 0;
}

int OpenSeesMaterials::of_type(int TY) const {
    const MaterialZone* zone = zone_of_type(TY);
    return zone == nullptr ? 0 : of_zone(*zone);
}

namespace {

std::string command(const char* type, int tag, const std::vector<std::string>& values) {
    std::string text = std::string("uniaxialMaterial ") + type + " " + format_int(tag);
    for (const std::string& v : values) text += " " + v;
    return text;
}

}  // namespace

OpenSeesMaterial opensees_material(const MaterialZone& zone, const TFIB& f, int tag) {
    const Law* law = find_law(zone.family, f.*law_code_field(zone.family));
    if (law == nullptr) throw std::logic_error(std::string("no law in the zone ") + zone.caption);
    OpenSeesLaw entry = law->opensees(f);
    return {command(entry.type, tag, entry.values), std::move(entry.difference)};
}

std::vector<std::string> opensees_material_lines(const OneBased<TFIB>& fib,
                                                 const OpenSeesMaterials& materials) {
    struct Written {
        const MaterialZone* zone;
        int tag;
        std::string command;
    };
    std::vector<Written> written;
    std::vector<std::string> lines;
    for (const MaterialZone& zone : material_zones()) {
        const TFIB* first = nullptr;
        for (const TFIB& f : fib) {
            if (zone_of_type(f.TY) == &zone) {
                first = &f;
                break;
            }
        }
        if (first == nullptr) continue;
        const int tag = materials.of_zone(zone);
        const OpenSeesMaterial m = opensees_material(zone, *first, tag);
        bool shared = false;
        for (const Written& w : written) {
            if (w.tag != tag) continue;
            if (w.command != m.command) {
                throw InputError(text::fill(
                    text::tr_text(
                        "export",
                        "“%1”为 %2，与“%3”相同，但两区的材料不同：输出材料定义时，不同的材料应使用不同的OpenSees材料编号。"),
                    {text::tr_text("model", field_label(zone.opensees, 1).c_str()), format_int(tag),
                     text::tr_text("model", field_label(w.zone->opensees, 1).c_str())}));
            }
            shared = true;
        }
        if (shared) continue;
        const Law* law = find_law(zone.family, first->*law_code_field(zone.family));
        if (!m.difference.empty())
            lines.push_back(text::fill(text::tr_text("export", "# %1（%2）：%3"),
                                       {text::tr_text("materials", zone.caption),
                                        text::tr_text("materials", law->item), m.difference}));
        lines.push_back(m.command);
        written.push_back({&zone, tag, m.command});
    }
    return lines;
}

}  // namespace zelqor
