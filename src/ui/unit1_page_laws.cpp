// Pages "混凝土本构" and "钢材本构": the material groups, their colour swatches and law plots.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/colour_swatch.h"
#include "ui/form_captions.h"
#include "ui/image_box.h"
#include "ui/ui_controls.h"
#include "ui/unit1.h"

namespace zelqor {

namespace {

struct MaterialGroup {
    const char* swatch;
    Colour colour;
    const char* selector;
    std::vector<const char*> edits;  // in their rows, top to bottom
    const char* picture;
};

// One column: the group with its swatch, law selector and rows, then its curve picture.
QVBoxLayout* material_column(QWidget* page, const MaterialGroup& g, const QStringList& laws) {
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    const QString first_edit = QString::fromLatin1(g.edits.front());
    auto* group = make_group(page, group_caption(first_edit));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    auto* law_row = new QHBoxLayout;
    law_row->addWidget(new ColourSwatch(QString::fromLatin1(g.swatch), to_qcolor(g.colour), group));
    law_row->addSpacing(4);
    law_row->addWidget(make_label(group, row_caption(QString::fromLatin1(g.selector))));
    law_row->addWidget(make_combo(group, QString::fromLatin1(g.selector), laws), 1);
    grid->addLayout(law_row, 0, 0, 1, 2);
    int r = 1;
    for (const char* name : g.edits) {
        const QString edit_name = QString::fromLatin1(name);
        grid->addWidget(make_label(group, row_caption(edit_name)), r, 0);
        grid->addWidget(make_edit(group, edit_name, 90), r, 1);
        ++r;
    }
    grid->setColumnStretch(0, 1);
    column->addWidget(group);
    ImageBox* picture = nullptr;
    column->addWidget(
        make_picture_panel(page, picture, QString::fromLatin1(g.picture), LAW_PICTURE), 0,
        Qt::AlignHCenter);
    return column;
}

QWidget* material_page(const std::vector<MaterialGroup>& groups, const QStringList& laws,
                       const QString& button_name) {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(6, 6, 6, 6);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(10);
    for (const MaterialGroup& g : groups) columns->addLayout(material_column(page, g, laws));
    if (groups.size() < 3) columns->addStretch(1);
    outer->addLayout(columns);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(make_button(page, button_name, QStringLiteral("刷新曲线")));
    buttons->addStretch(1);
    outer->addLayout(buttons);
    outer->addStretch(1);
    return page;
}

}  // namespace

QWidget* TForm1::build_concrete_page() {
    const SectionColours d = default_section_colours();
    return material_page({{"Shape1",
                           d.CLR_CONC0,
                           "ComboBox2",
                           {"Edit14", "Edit15", "Edit17", "Edit16", "Edit68"},
                           "Image8"},
                          {"Shape2",
                           d.CLR_CONC1,
                           "ComboBox3",
                           {"Edit18", "Edit19", "Edit21", "Edit20", "Edit69"},
                           "Image9"},
                          {"Shape3",
                           d.CLR_CONC2,
                           "ComboBox4",
                           {"Edit22", "Edit23", "Edit25", "Edit24", "Edit70"},
                           "Image10"}},
                         {QStringLiteral("混凝土规范简化版")}, QStringLiteral("Button10"));
}

QWidget* TForm1::build_steel_page() {
    const SectionColours d = default_section_colours();
    return material_page(
        {{"Shape4", d.CLR_BAR, "ComboBox5", {"Edit26", "Edit27", "Edit71"}, "Image6"},
         {"Shape5", d.CLR_STEEL, "ComboBox6", {"Edit28", "Edit29", "Edit72"}, "Image7"}},
        {QStringLiteral("简化本构")}, QStringLiteral("Button11"));
}

}  // namespace zelqor
