#include "model/section_fields.h"

#include "model/section_kinds.h"

namespace zelqor {

const std::vector<Field>& section_fields(int sec_type) {
    static const std::vector<std::vector<Field>> by_kind = [] {
        std::vector<std::vector<Field>> all;
        for (const SectionKind& k : section_kinds()) all.push_back(k.panel_fields());
        return all;
    }();
    static const std::vector<Field> none;
    const SectionKind* kind = find_section_kind(sec_type);
    if (kind == nullptr) return none;
    return by_kind[static_cast<size_t>(kind - section_kinds().data())];
}

}  // namespace zelqor
