#include "ui/form_captions.h"

#include <stdexcept>

#include "model/form_inputs.h"
#include "names/field_controls.h"
#include "text/translate.h"

namespace zelqor {

namespace {

const FormField& field(const QString& control) {
    const std::string name = control.toStdString();
    for (const FormField& f : form_fields()) {
        if (control_name(f.field) == name) return f;
    }
    throw std::logic_error("no input control named " + name);
}

// A label of the field table in the language in use, in its group and row parts.
LabelParts shown_parts(const std::string& label) {
    return split_label(text::tr_text("model", label.c_str()));
}

QString row_of(const std::string& label) { return QString::fromStdString(shown_parts(label).row); }

// The group part; the whole label when it has none.
QString group_of(const std::string& label) {
    const LabelParts parts = shown_parts(label);
    return QString::fromStdString(parts.group.empty() ? parts.row : parts.group);
}

}  // namespace

QString object_name(Field f) { return QString::fromStdString(control_name(f)); }

QString default_text(const QString& control) {
    return QString::fromStdString(field(control).default_text);
}

QString row_caption(const QString& control) { return row_of(field(control).label); }

QString group_caption(const QString& control) { return group_of(field(control).label); }

QString row_caption(const QString& control, int sec_type) {
    return row_of(field_label(field(control).field, sec_type));
}

QString group_caption(const QString& control, int sec_type) {
    return group_of(field_label(field(control).field, sec_type));
}

}  // namespace zelqor
