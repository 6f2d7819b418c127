#include "ui/law_notes.h"

#include <QCoreApplication>
#include <QLabel>

#include "materials/law_derived.h"
#include "text/input_error.h"
#include "text/translate.h"
#include "ui/note_styles.h"
#include "ui/ui_controls.h"

namespace zelqor {

namespace {

// The text with a word joiner (U+2060, no width) after every decimal point between two digits:
// Qt's line breaking otherwise breaks "(1) 0.0035" as "(1) 0." and "0035" in a narrow label.
QString whole_numbers(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == QLatin1Char('.') && i > 0 && i + 1 < text.size() && text[i - 1].isDigit() &&
            text[i + 1].isDigit()) {
            out += QChar(0x2060);
        }
    }
    return out;
}

}  // namespace

QString derived_label_name(const MaterialZone& zone) {
    // The zones in the order of the zone table.
    static const char* const names[] = {"EdgeConcreteDerivedLabel", "CoreConcrete1DerivedLabel",
                                        "CoreConcrete2DerivedLabel", "BarDerivedLabel",
                                        "SteelDerivedLabel"};
    return QString::fromLatin1(names[zone_index(zone)]);
}

QLabel* make_derived_label(QWidget* parent, const MaterialZone& zone) {
    QLabel* label = make_label(parent, QString(), derived_label_name(zone));
    label->setWordWrap(true);
    label->setVisible(false);
    return label;
}

namespace {

// The name of a search's label at a place: its search, where it is and what it shows.
QString note_label_name(Search search, NotesPlace place, const char* what) {
    return QString::fromLatin1(place == NotesPlace::Settings ? "" : "ConcretePage") +
           QString::fromLatin1(search == Search::PM ? "Pm" : "Mm") + QString::fromLatin1(what);
}

}  // namespace

QString law_ends_label_name(Search search, NotesPlace place) {
    return note_label_name(search, place, "LawEndsLabel");
}

QString limit_warning_label_name(Search search, NotesPlace place) {
    return note_label_name(search, place, "LimitWarningsLabel");
}

QLabel* make_limit_warning_label(QWidget* parent, Search search, NotesPlace place) {
    QLabel* label = make_label(parent, QString(), limit_warning_label_name(search, place));
    label->setWordWrap(true);
    label->setStyleSheet(QString::fromLatin1(kWarningStyle));
    label->setVisible(false);
    return label;
}

void show_derived_values(QLabel* label, const MaterialZone& zone, const ColumnInput& in) {
    std::string text;
    bool refused = false;
    try {
        const TFIB& m = in.zone_material(zone);
        const Law* law = find_law(zone.family, m.*law_code_field(zone.family));
        if (law != nullptr) {
            const std::vector<DerivedValue> values = law_derived_values(*law, m);
            if (!values.empty()) {
                text = text::fill(QCoreApplication::translate("LawNotes", "导出：%1").toStdString(),
                                  {derived_values_text(values)});
            }
        }
    } catch (const InputError& e) {
        text = e.what();
        refused = true;
    }
    label->setStyleSheet(refused ? QString::fromLatin1(kRefusalStyle) : QString());
    label->setText(whole_numbers(QString::fromStdString(text)));
    label->setVisible(!text.empty());
}

void show_limit_strain_check(QLabel* ends, QLabel* warnings, const LimitStrainCheck& check,
                             const QString& lead) {
    ends->setText(whole_numbers(lead + QString::fromStdString(law_ends_line(check))));
    QString brief;
    for (const LimitWarning& w : check.warnings) {
        if (!brief.isEmpty()) brief += QLatin1Char('\n');
        brief += QCoreApplication::translate("LawNotes", "警告：%1")
                     .arg(QString::fromStdString(w.brief));
    }
    warnings->setText(whole_numbers(brief));
    // The whole warnings, with the field, the text and the bound, when the mouse rests on them.
    warnings->setToolTip(QString::fromStdString(limit_warning_lines(check)));
    warnings->setVisible(!brief.isEmpty());
}

}  // namespace zelqor
