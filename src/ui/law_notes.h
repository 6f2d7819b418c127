#pragma once
#include <QString>

#include "input/limit_strains.h"

class QLabel;
class QWidget;

namespace zelqor {

// The label beside a zone's boxes that shows the values its law derives
// (EdgeConcreteDerivedLabel, CoreConcrete1DerivedLabel, CoreConcrete2DerivedLabel,
// BarDerivedLabel, SteelDerivedLabel).
QString derived_label_name(const MaterialZone& zone);
QLabel* make_derived_label(QWidget* parent, const MaterialZone& zone);

// Where a search's notes show: beside its own settings (the P-M and Mx-My pages) and, for both
// searches, on the concrete page beside the laws.
enum class NotesPlace { Settings, ConcretePage };

// The labels of a search's notes: the ultimate strains of the laws in use (PmLawEndsLabel,
// MmLawEndsLabel; on the concrete page ConcretePagePmLawEndsLabel, ConcretePageMmLawEndsLabel)
// and the warnings (PmLimitWarningsLabel, MmLimitWarningsLabel; ConcretePagePmLimitWarningsLabel,
// ConcretePageMmLimitWarningsLabel).
QString law_ends_label_name(Search search, NotesPlace place = NotesPlace::Settings);
QString limit_warning_label_name(Search search, NotesPlace place = NotesPlace::Settings);
QLabel* make_limit_warning_label(QWidget* parent, Search search,
                                 NotesPlace place = NotesPlace::Settings);

// Shows the values `zone`'s law derives from `in` ("导出：n = 1.833，…"); the refusal of the
// zone's texts in red; hidden when its law derives nothing.
void show_derived_values(QLabel* label, const MaterialZone& zone, const ColumnInput& in);

// Shows a search's check: `lead` and the laws' ends in `ends`, the warnings' brief lines in
// `warnings` with their whole texts as its tool tip (hidden when there are none).
void show_limit_strain_check(QLabel* ends, QLabel* warnings, const LimitStrainCheck& check,
                             const QString& lead = {});

}  // namespace zelqor
