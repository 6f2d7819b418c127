#pragma once
#include <QString>
#include <map>

#include "model/section_kinds.h"

namespace zelqor {

// What the section input panel shows for one section kind: the text of each relabelled label
// (" " for a row the kind does not use) and whether each control or group is shown.
struct SectionPanel {
    std::map<QString, QString> labels;
    std::map<QString, bool> shown;
};

// The panel for a section kind: a box is shown when the kind reads it, the bar group when the
// kind has bars, the steel group when it has a steel shape or tube. Labels come from the
// controls' labels for that kind, so the panel and the messages about a field name it the same
// way.
SectionPanel section_panel(const SectionKind& kind);

}  // namespace zelqor
