#pragma once
#include <string>
#include <vector>

#include "design/gb_column_verdict.h"
#include "model/form_inputs.h"
#include "model/section_model.h"

namespace zelqor {

// What the GB checks need of the column, from its inputs (the grades chosen) and its section as
// built (its kind, B, H and fibers):
// - A, the full section: B·H, or π·D²/4 for a circular kind;
// - the concrete of the first concrete zone the section has (edge, core 1, core 2): fc the design
//   value of the grade chosen (whatever values the boxes hold), fcu,k its number; with "自定义" fc
//   as the fibers have it, taken as a design value, and fcu,k of the box when it is above 0;
// - fyk the standard value of the bar grade chosen; unknown (0) with "自定义";
// - As all bar fibers; on one side the face with the least bar area, corners included, each bar on
//   the face nearest to it (none for a circular kind); "with steel" for a kind with a steel shape,
//   wall or tube;
// - in each bending direction h (H about x, B about y, D for a circle), h0 = h/2 plus the largest
//   distance of a steel fiber from the centre in that direction (h − as for a rectangle, r + rs
//   for a circle, GB 50010 6.2.4), i = h/√12 or D/4 of the gross section.
// `notes` says which values were taken as given, in the language in use.
struct GbSectionFacts {
    design::GbColumnSection section;
    std::vector<std::string> notes;
};

// Throws InputError for a grade selector out of its list; the model must hold a built section.
GbSectionFacts gb_section_facts(const SectionModel& m, const FormInputs& in);

}  // namespace zelqor
