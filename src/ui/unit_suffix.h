#pragma once
#include <QString>

class QLineEdit;

namespace zelqor {

// The unit of an input field of the control table ("mm", "MPa", "kN"), or "" when it has none
// to show: a count, a strain, a choice, or a label that already names its unit ("轴力范围(kN)").
QString shown_unit(const QString& control);

// Writes `unit` in grey inside the box at its right end, the typed text kept clear of it, when
// the box is wide enough for five digits beside the unit (so every box of a kind shows it or
// none does, whatever its text); false when it is not.
bool show_unit_inside(QLineEdit& edit, const QString& unit);

}  // namespace zelqor
