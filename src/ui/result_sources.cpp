#include "ui/result_sources.h"

#include <algorithm>
#include <vector>

#include "model/section_kinds.h"

namespace zelqor {

namespace {

bool one_of(const std::string& control, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const char* name) { return control == name; });
}

bool read_by_no_chain(const std::string& c) {
    return one_of(c, {"Edit30", "ComboBox7", "Edit64", "Edit54", "Edit55", "Edit56", "Edit57",
                      "Edit58", "Edit59", "Edit65", "Edit66", "Edit67", "Edit68", "Edit69",
                      "Edit70", "Edit71", "Edit72"});
}

bool pm_setting(const std::string& c) {
    return one_of(c, {"Edit32", "Edit33", "Edit52", "Edit53", "Edit60"});
}
bool mm_setting(const std::string& c) {
    return one_of(c, {"Edit34", "Edit35", "Edit61", "Edit62", "Edit63"});
}

// The section type and the boxes of the section panel any kind reads.
bool section_control(const std::string& c) {
    if (c == "ComboBox1") return true;
    const std::vector<SectionKind>& kinds = section_kinds();
    return std::any_of(kinds.begin(), kinds.end(),
                       [&](const SectionKind& k) { return k.reads(c); });
}

bool read_by(ResultKind kind, const std::string& c) {
    if (read_by_no_chain(c)) return false;
    switch (kind) {
        case ResultKind::Section: return section_control(c);
        case ResultKind::PmCurves: return !mm_setting(c);
        case ResultKind::MmCurve: return !pm_setting(c);
        case ResultKind::Surface:
            return !pm_setting(c) || c == "Edit33";  // the levels of the surface
    }
    return true;
}

}  // namespace

std::map<std::string, std::string> texts_read_by(ResultKind kind, const FormInputs& in) {
    std::map<std::string, std::string> texts;
    for (const auto& [control, text] : in.texts()) {
        if (read_by(kind, control)) texts[control] = text;
    }
    return texts;
}

}  // namespace zelqor
