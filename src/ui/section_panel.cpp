#include "ui/section_panel.h"

#include <set>
#include <string>

#include "ui/form_captions.h"

namespace zelqor {

namespace {

const QString kBlank = QStringLiteral(" ");

// A label of the panel that names a box: its row's field, or the group of boxes it heads
// (the part of the label before "："). A label whose box the kind does not read is blank.
struct Caption {
    const char* label;
    const char* control;
    bool group;
};

constexpr Caption kCaptions[] = {
    {"Label2", "Edit1", false},   {"Label3", "Edit2", false},   {"Label4", "Edit3", false},
    {"Label49", "Edit41", false}, {"Label12", "Edit12", false}, {"Label13", "Edit13", false},
    {"Label5", "Edit5", true},    {"Label10", "Edit4", true},   {"Label11", "Edit10", true},
    {"Label54", "Edit42", true},  {"Label57", "Edit50", false}, {"Label56", "Edit51", false},
};

// Labels shown exactly when the kind reads their box.
constexpr std::pair<const char*, const char*> kLabelsOfBoxes[] = {
    {"Label49", "Edit41"}, {"Label51", "Edit43"}, {"Label53", "Edit45"}, {"Label55", "Edit46"}};

// Every box of the section panel: the boxes some kind reads.
const std::set<std::string>& panel_boxes() {
    static const std::set<std::string> boxes = [] {
        std::set<std::string> all;
        for (const SectionKind& k : section_kinds()) {
            for (const KindField& f : k.fields) all.insert(f.control);
        }
        return all;
    }();
    return boxes;
}

}  // namespace

SectionPanel section_panel(const SectionKind& kind) {
    SectionPanel p;
    const int t = kind.number;
    for (const Caption& c : kCaptions) {
        const QString control = QString::fromLatin1(c.control);
        p.labels[QString::fromLatin1(c.label)] = !kind.reads(c.control) ? kBlank
                                                 : c.group              ? group_caption(control, t)
                                                                        : row_caption(control, t);
    }
    for (const std::string& box : panel_boxes())
        p.shown[QString::fromStdString(box)] = kind.reads(box);
    for (const auto& [label, box] : kLabelsOfBoxes)
        p.shown[QString::fromLatin1(label)] = kind.reads(box);
    p.shown[QStringLiteral("Label3")] = true;
    p.shown[QStringLiteral("Label5")] = kind.bars;
    p.shown[QStringLiteral("GroupBox11")] = kind.bars;
    p.shown[QStringLiteral("GroupBox10")] = kind.steel_group();
    return p;
}

}  // namespace zelqor
