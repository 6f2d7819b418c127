#pragma once
#include <QString>
#include <map>

namespace zelqor {

// What the section input panel shows for one section type: the text of each relabelled label
// (" " for a row the type does not use) and whether each control or group is shown.
struct SectionPanel {
    std::map<QString, QString> labels;
    std::map<QString, bool> shown;
};

// The panel for section type 1..8. Labels come from the controls' labels for that type, so
// the panel and the messages about a field name it the same way.
SectionPanel section_panel(int sec_type);

}  // namespace zelqor
