#include "ui/law_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <stdexcept>
#include <utility>

#include "materials/grade_presets.h"
#include "materials/matpro.h"
#include "model/section_colours.h"
#include "plots/law_plots.h"
#include "text/input_error.h"
#include "text/translate.h"
#include "ui/colour_swatch.h"
#include "ui/form_captions.h"
#include "ui/hoop_dialog.h"
#include "ui/image_box.h"
#include "ui/law_notes.h"
#include "ui/ui_controls.h"

namespace zelqor {

namespace {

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
QStringList grade_items(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items)
        list << QString::fromStdString(text::tr_text("materials", item.c_str()));
    return list;
}

// The law picture of `zone` from the texts `in`, which its zone's law takes.
ImageBox::Drawing law_drawing(const FormInputs& in, const MaterialZone& zone) {
    return [in, &zone](Canvas& c) {
        draw_zone_law(c, in, zone);
        return PlotBounds{};
    };
}

}  // namespace

LawPage::LawPage(MaterialFamily family, Handle handle, std::function<FormInputs()> inputs,
                 QWidget* parent)
    : QWidget(parent), family_(family), handle_(std::move(handle)), inputs_(std::move(inputs)) {
    const SectionColours d = default_section_colours();
    const std::pair<const char*, Colour> swatches[] = {{"Shape1", d.CLR_CONC0},
                                                       {"Shape2", d.CLR_CONC1},
                                                       {"Shape3", d.CLR_CONC2},
                                                       {"Shape4", d.CLR_BAR},
                                                       {"Shape5", d.CLR_STEEL}};
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(10);
    for (const MaterialZone& zone : material_zones()) {
        if (zone.family == family) columns_.push_back({&zone});
    }
    for (Column& column : columns_) {
        const auto& [swatch, colour] = swatches[zone_index(*column.zone)];
        columns->addLayout(build_column(column, swatch, to_qcolor(colour)));
    }
    if (columns_.size() < 3) columns->addStretch(1);
    outer->addLayout(columns);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(make_button(this,
                                   family == MaterialFamily::Concrete ? QStringLiteral("Button10")
                                                                      : QStringLiteral("Button11"),
                                   QCoreApplication::translate("LawPage", "刷新曲线"), this,
                                   &LawPage::redraw_asked),
                       0, Qt::AlignTop);
    if (family == MaterialFamily::Concrete) {
        // Each search's limit strain beside the laws' ultimate strains, and its warnings.
        auto* notes = new QVBoxLayout;
        notes->setSpacing(2);
        for (const Search search : {Search::PM, Search::MM}) {
            QLabel* ends =
                make_label(this, QString(), law_ends_label_name(search, NotesPlace::ConcretePage));
            ends->setWordWrap(true);
            notes->addWidget(ends);
            QLabel* warnings = make_limit_warning_label(this, search, NotesPlace::ConcretePage);
            notes->addWidget(warnings);
            notes_[search] = {ends, warnings};
        }
        buttons->addLayout(notes, 1);
    } else {
        buttons->addStretch(1);
    }
    outer->addLayout(buttons);
    outer->addStretch(1);
}

QLayout* LawPage::build_column(Column& column, const char* swatch_name, QColor colour) {
    const MaterialZone& zone = *column.zone;
    std::vector<Field> edits;
    for (const ZoneField& f : zone.fields) edits.push_back(f.field);
    edits.push_back(zone.opensees);
    auto* layout = new QVBoxLayout;
    layout->setSpacing(4);
    auto* group =
        make_group(this, QString::fromStdString(text::tr_text("materials", zone.caption)));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    auto* law_row = new QHBoxLayout;
    column.swatch = new ColourSwatch(QString::fromLatin1(swatch_name), colour, group);
    law_row->addWidget(column.swatch);
    law_row->addSpacing(4);
    const QString selector = object_name(zone.selector);
    law_row->addWidget(make_label(group, row_caption(selector)));
    QComboBox* combo = make_combo(group, selector, law_items(zone.family));
    law_row->addWidget(combo, 1);
    grid->addLayout(law_row, 0, 0, 1, 2);
    // The grade selector ("自定义" first) and beside it the choice of design or standard values.
    auto* grade_row = new QHBoxLayout;
    grade_row->addWidget(make_label(group, row_caption(object_name(zone.preset))));
    QComboBox* grade =
        make_revertible_combo(group, object_name(zone.preset), grade_items(preset_items(zone)));
    grade_row->addWidget(grade, 1);
    QComboBox* basis =
        make_revertible_combo(group, object_name(zone.basis), grade_items(preset_basis_items()));
    grade_row->addWidget(basis);
    grid->addLayout(grade_row, 1, 0, 1, 2);
    int r = 2;
    std::vector<LawRow> rows;
    const std::optional<Field> confining = zone_field(zone, LawRole::FL);
    for (const Field name : edits) {
        const QString edit_name = object_name(name);
        QLabel* label = make_label(group, row_caption(edit_name));
        QLineEdit* edit = make_edit(group, edit_name, 90);
        boxes_[name] = edit;
        grid->addWidget(label, r, 0);
        QPushButton* beside = nullptr;
        if (name == confining) {
            // f'l from the hoops (HoopDialog), beside its box.
            beside = make_button(group, hoop_button_name(zone),
                                 QCoreApplication::translate("LawPage", "箍筋…"));
            beside->setToolTip(QCoreApplication::translate(
                "LawPage", "由箍筋的直径、间距、肢数和屈服强度按 Mander 的有效约束核心计算 f'l"));
            connect(beside, &QPushButton::clicked, this, [this, &zone] { open_hoops(zone); });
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
    column.derived = make_derived_label(group, zone);
    grid->addWidget(column.derived, r, 0, 1, 2);
    show_law_rows(zone, rows, combo->currentIndex());
    connect(combo, &QComboBox::currentIndexChanged, group,
            [&zone, rows](int index) { show_law_rows(zone, rows, index); });
    if (zone.family == MaterialFamily::Concrete) {
        // A law chosen by the person: the descending branch gets an fcu below fc.
        connect(combo, &QComboBox::activated, this,
                [this, &zone](int index) { choose_law(zone, index); });
    }
    grid->setColumnStretch(0, 1);
    layout->addWidget(group);
    layout->addWidget(
        make_picture_panel(this, column.picture, QString::fromLatin1(zone.picture), LAW_PICTURE), 0,
        Qt::AlignHCenter);
    for (QComboBox* selector : {grade, basis}) {
        connect(selector, &QComboBox::activated, this,
                [this, &zone, selector] { choose_grade(zone, selector); });
    }
    return layout;
}

const LawPage::Column& LawPage::column_of(const MaterialZone& zone) const {
    for (const Column& column : columns_) {
        if (column.zone == &zone) return column;
    }
    throw std::logic_error("the law page has no column for this zone");
}

ColourSwatch* LawPage::swatch(const MaterialZone& zone) const { return column_of(zone).swatch; }

ImageBox* LawPage::picture(const MaterialZone& zone) const { return column_of(zone).picture; }

void LawPage::fill_boxes(const std::vector<std::pair<Field, std::string>>& texts) {
    for (const auto& [field, text] : texts) boxes_.at(field)->setText(QString::fromStdString(text));
}

void LawPage::choose_law(const MaterialZone& zone, int index) {
    handle_([&] { fill_boxes(law_choice_texts(zone, index + 1, inputs_())); });
}

void LawPage::choose_grade(const MaterialZone& zone, QComboBox* selector) {
    handle_([this, &zone, selector] {
        try {
            fill_boxes(preset_texts(zone, inputs_()));
        } catch (...) {
            revert_choice(selector);
            throw;
        }
    });
}

void LawPage::open_hoops(const MaterialZone& zone) {
    // One dialog for the window, kept with its texts for the next opening.
    QWidget* owner = window();
    auto* dialog = owner->findChild<HoopDialog*>();
    if (dialog == nullptr) dialog = new HoopDialog(inputs_, owner);
    QLineEdit* box = boxes_.at(zone_field(zone, LawRole::FL).value());
    dialog->show_for(zone, [box](const QString& fl) { box->setText(fl); });
}

void LawPage::draw_laws(const FormInputs& in) {
    for (const Column& column : columns_) read_zone_material(in, *column.zone);  // refused first
    for (const Column& column : columns_) {
        column.picture->show_drawing(law_drawing(in, *column.zone));
        column.picture->set_outdated(false);
    }
}

void LawPage::follow_laws(const FormInputs& in) {
    for (const Column& column : columns_) {
        if (!column.picture->has_picture()) continue;  // drawn when its page is first shown
        try {
            read_zone_material(in, *column.zone);
        } catch (const InputError&) {
            column.picture->set_outdated(true);  // the curve of texts no longer typed
            continue;
        }
        column.picture->show_drawing(law_drawing(in, *column.zone));
        column.picture->set_outdated(false);
    }
}

void LawPage::show_derived_values(const ColumnInput& in) {
    for (const Column& column : columns_)
        zelqor::show_derived_values(column.derived, *column.zone, in);
}

void LawPage::show_limit_strain_notes(Search search, const LimitStrainCheck& check,
                                      const QString& lead) {
    const auto& [ends, warnings] = notes_.at(search);
    show_limit_strain_check(ends, warnings, check, lead);
}

}  // namespace zelqor
