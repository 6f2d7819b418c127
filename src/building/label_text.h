#pragma once
#include <string>

#include "building/building_file.h"

namespace zelqor {

// The labels a rule covers as the building page's rule table shows them: picks separated by
// commas (, or ，), a range written with a tilde ("C3~C8", also ～); an empty text covers every
// label. "C1, C3~C8" is the column "C1" and the range from "C3" to "C8".
std::string label_set_text(const LabelSet& set);

enum class LabelKind { Column, Story };

// Reads such a text: the column labels or the stories of rule number `rule` (for the message). An
// empty pick ("C1,,C2"), a range without one of its ends or with two tildes, and a column range
// whose ends are not one prefix with trailing digits throw InputError quoting the text.
LabelSet parse_label_text(const std::string& text, LabelKind kind, int rule);

}  // namespace zelqor
