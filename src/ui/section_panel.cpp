#include "ui/section_panel.h"

#include "ui/form_captions.h"

namespace zelqor {

namespace {

const QString kBlank = QStringLiteral(" ");

bool is_circular(int t) { return t == 2 || t == 5 || t == 7; }
bool has_bars(int t) { return t != 5 && t != 6; }
bool has_face_bars(int t) { return t == 1 || t == 3 || t == 4 || t == 8; }
bool has_steel(int t) { return t == 3 || t == 4 || t == 7 || t == 8; }
bool has_steel_cross(int t) { return t == 3 || t == 7; }
bool has_steel_shape(int t) { return t == 3 || t == 4 || t == 7; }

}  // namespace

SectionPanel section_panel(int t) {
    SectionPanel p;
    auto label = [&](const char* name, const QString& text) {
        p.labels[QString::fromLatin1(name)] = text;
    };
    auto show = [&](std::initializer_list<const char*> names, bool on) {
        for (const char* name : names) p.shown[QString::fromLatin1(name)] = on;
    };

    // Group "输入参数".
    label("Label2", row_caption(QStringLiteral("Edit1"), t));
    label("Label3", is_circular(t) ? kBlank : row_caption(QStringLiteral("Edit2"), t));
    label("Label4", row_caption(QStringLiteral("Edit3"), t));
    label("Label12", row_caption(QStringLiteral("Edit12"), t));
    label("Label13", row_caption(QStringLiteral("Edit13"), t));
    show({"Edit1", "Edit3", "Edit12", "Edit13", "Label3"}, true);
    show({"Edit2"}, !is_circular(t));
    show({"Label49", "Edit41"}, t == 6);
    if (t == 6) label("Label49", row_caption(QStringLiteral("Edit41"), t));

    // Group "钢管布置" (the bars).
    show({"GroupBox11", "Label5"}, has_bars(t));
    if (has_bars(t)) {
        label("Label5", group_caption(QStringLiteral("Edit5"), t));
        label("Label10", has_face_bars(t) ? group_caption(QStringLiteral("Edit4"), t) : kBlank);
        label("Label11", has_face_bars(t) ? group_caption(QStringLiteral("Edit10"), t) : kBlank);
        show({"Edit5", "Edit6", "Edit7"}, true);
        show({"Edit4", "Edit8", "Edit9", "Edit10", "Edit11"}, has_face_bars(t));
    }

    // Group "内置型钢或钢管".
    show({"GroupBox10"}, has_steel(t));
    if (has_steel(t)) {
        label("Label54", group_caption(QStringLiteral("Edit42"), t));
        label("Label57", row_caption(QStringLiteral("Edit50"), t));
        label("Label56", row_caption(QStringLiteral("Edit51"), t));
        show({"Edit42", "Edit44"}, true);
        show({"Label51", "Label53", "Edit43", "Edit45"}, has_steel_shape(t));
        show({"Label55", "Edit46", "Edit47", "Edit48", "Edit49"}, has_steel_cross(t));
    }
    return p;
}

}  // namespace zelqor
