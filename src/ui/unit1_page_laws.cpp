// Pages "混凝土本构" and "钢材本构": the material groups, their colour swatches and law plots.
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string_view>
#include <vector>

#include "materials/grade_presets.h"
#include "materials/material_zones.h"
#include "text/translate.h"
#include "ui/colour_swatch.h"
#include "ui/form_captions.h"
#include "ui/hoop_dialog.h"
#include "ui/image_box.h"
#include "ui/law_notes.h"
#include "ui/ui_controls.h"
#include "ui/unit1.h"

namespace zelqor {

namespace {

// A zone's column on its page: the zone's controls with the colour swatch of its fibers.
struct MaterialGroup {
    const char* swatch;
    Colour colour;
    const MaterialZone* zone;
};

// The selector's items: the laws of the zone's family.
QStringList law_items(MaterialFamily family) {
    QStringList items;
    for (const Law& law : family_laws(family))
        items << QString::fromStdString(text::tr_text("materials", law.item));
    return items;
}

// A row of a zone's column: its control with its label and box, and a button beside the box
// (the confining stress's hoop calculation) or nullptr.
struct LawRow {
    Field field;
    QLabel* label;
    QLineEdit* edit;
    QPushButton* beside = nullptr;
};

// Shows the rows the law of selector item `index` reads, and the OpenSees number; every row
// when the item names no law.
void show_law_rows(const MaterialZone& zone, const std::vector<LawRow>& rows, int index) {
    const Law* law = find_law(zone.family, index + 1);
    for (const LawRow& row : rows) {
        bool shown = law == nullptr || row.field == zone.opensees;
        if (law != nullptr) {
            for (const LawParam& p : law->params)
                shown = shown || row.field == zone_field(zone, p.role);
        }
        row.label->setVisible(shown);
        row.edit->setVisible(shown);
        if (row.beside != nullptr) row.beside->setVisible(shown);
    }
}

// The items of a grade table's selector, in the language in use.
QStringList to_items(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items)
        list << QString::fromStdString(text::tr_text("materials", item.c_str()));
    return list;
}

// The zone's grade selector ("自定义" first) and beside it the choice of design or standard
// values (TForm1::choose_grade fills the boxes).
QHBoxLayout* grade_row(QWidget* group, const MaterialZone& zone) {
    auto* row = new QHBoxLayout;
    row->addWidget(make_label(group, row_caption(object_name(zone.preset))));
    row->addWidget(
        make_revertible_combo(group, object_name(zone.preset), to_items(preset_items(zone))), 1);
    row->addWidget(
        make_revertible_combo(group, object_name(zone.basis), to_items(preset_basis_items())));
    return row;
}

// One column: the zone with its swatch, law selector and rows (its parameters, then its
// OpenSees material number), then its curve picture.
QVBoxLayout* material_column(QWidget* page, const MaterialGroup& g) {
    const MaterialZone& zone = *g.zone;
    std::vector<Field> edits;
    for (const ZoneField& f : zone.fields) edits.push_back(f.field);
    edits.push_back(zone.opensees);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* group =
        make_group(page, QString::fromStdString(text::tr_text("materials", zone.caption)));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    auto* law_row = new QHBoxLayout;
    law_row->addWidget(new ColourSwatch(QString::fromLatin1(g.swatch), to_qcolor(g.colour), group));
    law_row->addSpacing(4);
    const QString selector = object_name(zone.selector);
    law_row->addWidget(make_label(group, row_caption(selector)));
    QComboBox* combo = make_combo(group, selector, law_items(zone.family));
    law_row->addWidget(combo, 1);
    grid->addLayout(law_row, 0, 0, 1, 2);
    grid->addLayout(grade_row(group, zone), 1, 0, 1, 2);
    int r = 2;
    std::vector<LawRow> rows;
    const std::optional<Field> confining = zone_field(zone, LawRole::FL);
    for (const Field name : edits) {
        const QString edit_name = object_name(name);
        QLabel* label = make_label(group, row_caption(edit_name));
        QLineEdit* edit = make_edit(group, edit_name, 90);
        grid->addWidget(label, r, 0);
        QPushButton* beside = nullptr;
        if (name == confining) {
            // f'l from the hoops (HoopDialog), beside its box.
            beside = make_button(group, hoop_button_name(zone),
                                 QCoreApplication::translate("TForm1", "箍筋…"));
            beside->setToolTip(QCoreApplication::translate(
                "TForm1", "由箍筋的直径、间距、肢数和屈服强度按 Mander 的有效约束核心计算 f'l"));
            auto* box = new QHBoxLayout;
            box->setSpacing(2);
            box->addWidget(edit);
            box->addWidget(beside);
            grid->addLayout(box, r, 1);
        } else {
            grid->addWidget(edit, r, 1);
        }
        rows.push_back({name, label, edit, beside});
        ++r;
    }
    grid->addWidget(make_derived_label(group, zone), r, 0, 1, 2);
    show_law_rows(zone, rows, combo->currentIndex());
    QObject::connect(combo, &QComboBox::currentIndexChanged, group,
                     [&zone, rows](int index) { show_law_rows(zone, rows, index); });
    grid->setColumnStretch(0, 1);
    column->addWidget(group);
    ImageBox* picture = nullptr;
    column->addWidget(
        make_picture_panel(page, picture, QString::fromLatin1(zone.picture), LAW_PICTURE), 0,
        Qt::AlignHCenter);
    return column;
}

// The columns of a family's zones, then the button that redraws their curves.
QWidget* material_page(MaterialFamily family, const QString& button_name) {
    const SectionColours d = default_section_colours();
    const MaterialGroup all[] = {{"Shape1", d.CLR_CONC0, &material_zones()[0]},
                                 {"Shape2", d.CLR_CONC1, &material_zones()[1]},
                                 {"Shape3", d.CLR_CONC2, &material_zones()[2]},
                                 {"Shape4", d.CLR_BAR, &material_zones()[3]},
                                 {"Shape5", d.CLR_STEEL, &material_zones()[4]}};
    std::vector<MaterialGroup> groups;
    for (const MaterialGroup& g : all) {
        if (g.zone->family == family) groups.push_back(g);
    }
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(6, 6, 6, 6);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(10);
    for (const MaterialGroup& g : groups) columns->addLayout(material_column(page, g));
    if (groups.size() < 3) columns->addStretch(1);
    outer->addLayout(columns);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        make_button(page, button_name, QCoreApplication::translate("TForm1", "刷新曲线")), 0,
        Qt::AlignTop);
    if (family == MaterialFamily::Concrete) {
        // Each search's limit strain beside the laws' ultimate strains, and its warnings.
        auto* notes = new QVBoxLayout;
        notes->setSpacing(2);
        for (const Search search : {Search::PM, Search::MM}) {
            QLabel* ends =
                make_label(page, QString(), law_ends_label_name(search, NotesPlace::ConcretePage));
            ends->setWordWrap(true);
            notes->addWidget(ends);
            notes->addWidget(make_limit_warning_label(page, search, NotesPlace::ConcretePage));
        }
        buttons->addLayout(notes, 1);
    } else {
        buttons->addStretch(1);
    }
    outer->addLayout(buttons);
    outer->addStretch(1);
    return page;
}

}  // namespace

QWidget* TForm1::build_concrete_page() {
    QWidget* page = material_page(MaterialFamily::Concrete, QStringLiteral("Button10"));
    for (const MaterialZone& zone : material_zones()) {
        if (zone.family != MaterialFamily::Concrete) continue;
        // A law chosen by the person: the descending branch gets an fcu below fc.
        auto* selector = page->findChild<QComboBox*>(object_name(zone.selector));
        connect(selector, &QComboBox::activated, this, [this, &zone](int index) {
            handle([&] {
                for (const auto& [field, text] : law_choice_texts(zone, index + 1, inputs()))
                    edit(object_name(field))->setText(QString::fromStdString(text));
            });
        });
        // f'l from the hoops: the zone's box takes what the calculation gives.
        auto* hoops = page->findChild<QPushButton*>(hoop_button_name(zone));
        connect(hoops, &QPushButton::clicked, this, [this, &zone] {
            auto* dialog = findChild<HoopDialog*>();
            if (dialog == nullptr) dialog = new HoopDialog([this] { return inputs(); }, this);
            QLineEdit* box = edit(object_name(zone_field(zone, LawRole::FL).value()));
            dialog->show_for(zone, [box](const QString& fl) { box->setText(fl); });
        });
    }
    return page;
}

QWidget* TForm1::build_steel_page() {
    return material_page(MaterialFamily::Steel, QStringLiteral("Button11"));
}

}  // namespace zelqor
