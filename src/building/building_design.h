#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "design/gb_column_verdict.h"

namespace zelqor {

// The design code a building's members are checked by, as its file keeps it (the object
// "design"; a file without it checks the members' P-M-M ratios alone):
//
//   "design": {"code": "gb50010", "seismic_grade": "grade2", "structure": "frame",
//              "position": "middle_or_side", "seismic_combinations": ["E", "EX", "EY", "地震"]}
//
// "code" is the only required key: GB 50010-2010 (2015) with GB 50011-2010 (2016). The others
// take the defaults of GbColumnSettings; "position" is that of the members whose rule does not
// name its own. A rule may add "position" and "height" (the members' length in mm, the effective
// length lc of their second-order moments; without it the distance between their end stations).
struct BuildingDesign {
    design::GbColumnSettings settings;
};

constexpr const char* kGbDesignCodeKey = "gb50010";

// Reads the object "design"; `damaged(what)` is called (and must throw) for a value it cannot
// take, with what is wrong and what is allowed, in the language in use.
BuildingDesign parse_building_design(const nlohmann::json& j,
                                     const std::function<void(const std::string&)>& damaged);
nlohmann::ordered_json building_design_json(const BuildingDesign& design);

// A rule's "position" and "height": the same contract.
design::ColumnPosition parse_column_position(const nlohmann::json& j,
                                             const std::function<void(const std::string&)>& bad);
double parse_member_height(const nlohmann::json& j,
                           const std::function<void(const std::string&)>& bad);

}  // namespace zelqor
