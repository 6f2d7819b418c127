#include "ui/form_captions.h"

#include <stdexcept>

#include "model/form_inputs.h"
#include "text/translate.h"

namespace zelqor {

namespace {

const FormField& field(const QString& control) {
    const std::string name = control.toStdString();
    for (const FormField& f : form_fields()) {
        if (f.control == name) return f;
    }
    throw std::logic_error("no input control named " + name);
}

// A label of the field table in the language in use.
QString shown_label(const std::string& label) {
    return QString::fromStdString(text::tr_text("model", label.c_str()));
}

// Where a label's group ends and its row begins: the full-width colon of the Chinese labels,
// ": " in the English ones. The first such place, or the last when `last`; nothing without one.
struct Cut {
    qsizetype at = -1;
    qsizetype size = 0;
};

Cut separator(const QString& label, bool last) {
    const QString chinese = QStringLiteral("：");  // untranslated: the Chinese labels' colon
    const QString separators[] = {chinese, QStringLiteral(": ")};
    Cut cut;
    for (const QString& s : separators) {
        const qsizetype at = last ? label.lastIndexOf(s) : label.indexOf(s);
        if (at < 0) continue;
        if (cut.at < 0 || (last ? at > cut.at : at < cut.at)) cut = {at, s.size()};
    }
    return cut;
}

QString after_separator(const QString& label) {
    const Cut cut = separator(label, true);
    return cut.at < 0 ? label : label.mid(cut.at + cut.size);
}

QString before_separator(const QString& label) {
    const Cut cut = separator(label, false);
    return cut.at < 0 ? label : label.left(cut.at);
}

}  // namespace

QString default_text(const QString& control) {
    return QString::fromStdString(field(control).default_text);
}

QString row_caption(const QString& control) {
    return after_separator(shown_label(field(control).label));
}

QString group_caption(const QString& control) {
    return before_separator(shown_label(field(control).label));
}

QString row_caption(const QString& control, int sec_type) {
    return after_separator(shown_label(field_label(control.toStdString(), sec_type)));
}

QString group_caption(const QString& control, int sec_type) {
    return before_separator(shown_label(field_label(control.toStdString(), sec_type)));
}

}  // namespace zelqor
