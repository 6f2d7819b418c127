#pragma once
#include <optional>
#include <string>
#include <vector>

#include "design/gb_column_verdict.h"
#include "forces/column_forces.h"
#include "model/form_inputs.h"
#include "model/section_model.h"
#include "verdicts/gb_section_facts.h"

namespace zelqor {

// The demand/capacity ratio at (N, Mx, My) on the column's generated P-M-M surface, as the
// capacity check takes it (check_demand); nullopt beyond its capacity. Holds a reference to m.
design::CapacityRatio surface_ratio(const SectionModel& m);

// The load case of each combination (element k − 1 for node k) as the verdicts name them; none
// without labels.
std::vector<std::string> load_case_names(const std::vector<CombinationLabel>* labels);

// The GB verdict of the column's force nodes (the capacity check's combinations, force factors
// applied), each one combination at one station, named by `names` (element k − 1 for node k: the
// load case of the force table; missing or empty: "组合 k", which no seismic pattern matches
// unless it is the pattern). A single column's table has no member ends, so the second-order
// moments are not taken (said in the messages). The section's notes (gb_section_facts) come
// first among the messages. Throws InputError without a surface or forces, as the capacity
// check does.
design::GbMemberVerdict gb_column_check(const SectionModel& m, const FormInputs& in,
                                        const design::GbColumnSettings& settings,
                                        const std::vector<std::string>& names);

// Everything a report says of a column checked by its design code: the settings, what the
// checks took of the section and the verdict.
struct GbColumnDesign {
    design::GbColumnSettings settings;
    GbSectionFacts facts;
    design::GbMemberVerdict verdict;
};

// The column's check by the design code its fields choose (gb_column_settings), as
// gb_column_check; nothing when they choose none.
std::optional<GbColumnDesign> gb_column_design(const SectionModel& m, const FormInputs& in,
                                               const std::vector<std::string>& names);

}  // namespace zelqor
