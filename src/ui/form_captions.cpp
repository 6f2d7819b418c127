#include "ui/form_captions.h"

#include <stdexcept>

#include "model/form_inputs.h"

namespace zelqor {

namespace {

const QString kSeparator = QStringLiteral("：");

const FormField& field(const QString& control) {
    const std::string name = control.toStdString();
    for (const FormField& f : form_fields()) {
        if (f.control == name) return f;
    }
    throw std::logic_error("no input control named " + name);
}

QString after_separator(const QString& label) {
    const int at = label.lastIndexOf(kSeparator);
    return at < 0 ? label : label.mid(at + kSeparator.size());
}

QString before_separator(const QString& label) {
    const int at = label.indexOf(kSeparator);
    return at < 0 ? label : label.left(at);
}

}  // namespace

QString default_text(const QString& control) {
    return QString::fromStdString(field(control).default_text);
}

QString row_caption(const QString& control) {
    return after_separator(QString::fromStdString(field(control).label));
}

QString group_caption(const QString& control) {
    return before_separator(QString::fromStdString(field(control).label));
}

QString row_caption(const QString& control, int sec_type) {
    return after_separator(QString::fromStdString(field_label(control.toStdString(), sec_type)));
}

QString group_caption(const QString& control, int sec_type) {
    return before_separator(QString::fromStdString(field_label(control.toStdString(), sec_type)));
}

}  // namespace zelqor
