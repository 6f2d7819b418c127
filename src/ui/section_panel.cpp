#include "ui/section_panel.h"

#include <set>
#include <string>

#include "names/field_controls.h"
#include "ui/form_captions.h"

namespace zelqor {

namespace {

const QString kBlank = QStringLiteral(" ");

// A label of the panel that names a box: its row's field, or the group of boxes it heads
// (the part of the label before "："). A label whose box the kind does not read is blank.
struct Caption {
    const char* label;
    Field field;
    bool group;
};

constexpr Caption kCaptions[] = {
    {"Label2", Field::SectionWidth, false},     {"Label3", Field::SectionDepth, false},
    {"Label4", Field::CoverOrWall, false},      {"Label49", Field::PlateThicknessY, false},
    {"Label12", Field::MeshDivisionsX, false},  {"Label13", Field::MeshDivisionsY, false},
    {"Label5", Field::XBarRows, true},          {"Label10", Field::YBarRows, true},
    {"Label11", Field::CornerBars, true},       {"Label54", Field::ShapeYDepth, true},
    {"Label57", Field::FlangeDivisions, false}, {"Label56", Field::WebDivisions, false},
};

// Labels shown exactly when the kind reads their box.
constexpr std::pair<const char*, Field> kLabelsOfBoxes[] = {{"Label49", Field::PlateThicknessY},
                                                            {"Label51", Field::ShapeYFlangeWidth},
                                                            {"Label53", Field::ShapeYWebThickness},
                                                            {"Label55", Field::ShapeXDepth}};

// Every box of the section panel: the boxes some kind reads.
const std::set<Field>& panel_boxes() {
    static const std::set<Field> boxes = [] {
        std::set<Field> all;
        for (const SectionKind& k : section_kinds()) {
            for (const KindField& f : k.fields) all.insert(f.field);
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
        const QString control = QString::fromStdString(control_name(c.field));
        p.labels[QString::fromLatin1(c.label)] = !kind.reads(c.field) ? kBlank
                                                 : c.group            ? group_caption(control, t)
                                                                      : row_caption(control, t);
    }
    for (const Field box : panel_boxes())
        p.shown[QString::fromStdString(control_name(box))] = kind.reads(box);
    for (const auto& [label, box] : kLabelsOfBoxes)
        p.shown[QString::fromLatin1(label)] = kind.reads(box);
    p.shown[QStringLiteral("Label3")] = true;
    p.shown[QStringLiteral("Label5")] = kind.bars;
    p.shown[QStringLiteral("GroupBox11")] = kind.bars;
    p.shown[QStringLiteral("GroupBox10")] = kind.steel_group();
    return p;
}

}  // namespace zelqor
