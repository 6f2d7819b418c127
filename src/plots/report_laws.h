#pragma once
#include <string>
#include <vector>

#include "input/column_input.h"
#include "plots/report_document.h"

namespace zelqor {

// The material table of a family's zones (one column per zone, as they stand side by side on
// their page): the item of each zone's law, its grade ("自定义" for the person's own values) and,
// for a grade, its strength basis (design or standard values); the parameters the chosen laws read,
// in the rows of the page ("—" where a zone's law does not read one); the values the laws derive
// (law_derived_values); the OpenSees material number. With every zone on its family's first
// law, the rows are that law's parameters and the OpenSees number.
ReportTable material_table(const std::vector<const MaterialZone*>& zones, const ColumnInput& in,
                           int sec_type);

// What the laws of `zones` compute, one paragraph per law, when one of the zones has chosen a
// law other than its family's first (the first law alone is described by the chapter's text);
// nothing otherwise.
std::vector<std::string> law_descriptions(const std::vector<const MaterialZone*>& zones,
                                          const ColumnInput& in);

// How a law computes its stress and what it does past its last strain, in one paragraph.
std::string law_description(const Law& law);

}  // namespace zelqor
