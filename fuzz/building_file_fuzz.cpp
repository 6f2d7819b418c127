// libFuzzer target: the bytes of a building file, and the same bytes as a rule's label text typed
// on the building page. A file is either refused with a message or read into a draft that is
// written back to a text reading as the same draft; an accepted label text reads back the same
// from the text the page shows for it. Built and run by scripts/fuzz.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "building/building_file.h"
#include "building/label_text.h"
#include "text/input_error.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// Two spellings of one path ("forces//a.csv", "forces/./a.csv") name the same file: the writer
// may spell it the short way.
bool same_path(const std::string& a, const std::string& b) {
    return std::filesystem::path(a).lexically_normal() ==
           std::filesystem::path(b).lexically_normal();
}

bool same_labels(const zelqor::LabelSet& a, const zelqor::LabelSet& b) {
    if (a.every != b.every || a.picks.size() != b.picks.size()) return false;
    for (size_t k = 0; k < a.picks.size(); ++k) {
        if (a.picks[k].from != b.picks[k].from || a.picks[k].to != b.picks[k].to) return false;
    }
    return true;
}

void check_file(const std::string& bytes) {
    const std::string name = "/fuzz/tower.zbld";
    zelqor::BuildingDraft draft;
    try {
        draft = zelqor::parse_building_draft(bytes, name);
    } catch (const zelqor::InputError&) {
        return;  // a refused file is a fine outcome; anything else escapes and is a finding
    }
    require(!draft.forces.empty() && !draft.rules.empty());
    // Written back where it was read and read again: the same building.
    const zelqor::BuildingDraft resolved = zelqor::resolved_draft(draft, name);
    const std::string text = zelqor::building_file_text(resolved, name);
    const zelqor::BuildingDraft again =
        zelqor::resolved_draft(zelqor::parse_building_draft(text, name), name);
    require(same_path(again.forces, resolved.forces));
    require(again.rules.size() == resolved.rules.size());
    for (size_t k = 0; k < again.rules.size(); ++k) {
        require(same_path(again.rules[k].section, resolved.rules[k].section));
        require(same_labels(again.rules[k].columns, resolved.rules[k].columns));
        require(same_labels(again.rules[k].stories, resolved.rules[k].stories));
    }
}

void check_labels(const std::string& bytes, zelqor::LabelKind kind) {
    zelqor::LabelSet set;
    try {
        set = zelqor::parse_label_text(bytes, kind, 1);
    } catch (const zelqor::InputError&) {
        return;
    }
    const zelqor::LabelSet again = zelqor::parse_label_text(zelqor::label_set_text(set), kind, 1);
    require(same_labels(set, again));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    check_file(bytes);
    check_labels(bytes, zelqor::LabelKind::Column);
    check_labels(bytes, zelqor::LabelKind::Story);
    return 0;
}
