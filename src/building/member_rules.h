#pragma once
#include <vector>

#include "building/building_file.h"
#include "forces/column_forces.h"

namespace zelqor {

// Which rule gives each member its section.
struct RuleAssignment {
    // Element story · columns.size() + column: the index (in file.rules) of the first rule
    // covering that story and column label, or −1 when none does.
    std::vector<int> rule_of;
    // Per rule: whether it covers a member that has rows in the force file, first or not.
    std::vector<char> matches;
};

// The rules of `file` over the members of `forces`. A single story or column label a rule names,
// and both ends of a story range, must be in the force file; otherwise InputError names the
// rule by its place.
RuleAssignment assign_rules(const BuildingFile& file, const ColumnForces& forces);

}  // namespace zelqor
