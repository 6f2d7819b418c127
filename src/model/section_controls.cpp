#include "model/section_controls.h"

#include "model/section_kinds.h"

namespace zelqor {

const std::vector<std::string>& section_controls(int sec_type) {
    static const std::vector<std::vector<std::string>> by_kind = [] {
        std::vector<std::vector<std::string>> all;
        for (const SectionKind& k : section_kinds()) all.push_back(k.panel_controls());
        return all;
    }();
    static const std::vector<std::string> none;
    const SectionKind* kind = find_section_kind(sec_type);
    if (kind == nullptr) return none;
    return by_kind[static_cast<size_t>(kind - section_kinds().data())];
}

}  // namespace zelqor
