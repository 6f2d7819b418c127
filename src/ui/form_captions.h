#pragma once
#include <QString>

#include "model/field.h"

namespace zelqor {

// Texts of the input controls taken from the one table of controls (form_fields):
// the default text of a control, the caption shown beside it ("受压屈服强度fc" from
// "边缘区混凝土本构：受压屈服强度fc") and the group or row it belongs to ("边缘区混凝土本构").
// The captions are in the language in use; an English label parts its group and row at ": ".
QString default_text(const QString& control);
// The object name of a field's control in the window.
QString object_name(Field f);
QString row_caption(const QString& control);
QString group_caption(const QString& control);

// The same for the label a control has for a section type (1..8), as field_label gives it.
QString row_caption(const QString& control, int sec_type);
QString group_caption(const QString& control, int sec_type);

}  // namespace zelqor
