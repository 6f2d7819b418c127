#pragma once
#include <optional>
#include <vector>

#include "design/check_result.h"
#include "design/gb_seismic.h"

namespace zelqor::design {

// The longitudinal bars of a column against GB 50010 and GB 50011. Ratios are bar areas over the
// full section area (GB 50010 table 8.5.1, its note on how the ratio is taken).
struct ReinforcementInput {
    double bar_area = 0.0;                    // all longitudinal bars, mm²
    double area = 0.0;                        // the full section, mm²
    std::optional<double> one_side_bar_area;  // bars along the face with the fewest, corners
                                              // included, mm²; none for a circular section
    int bar_fyk = 0;         // the bars' standard strength fyk (300, 335, 400, 500 MPa)
    int concrete_grade = 0;  // fcu,k in MPa (C30: 30); 0 unknown (a custom concrete)
    SeismicGrade grade = SeismicGrade::grade1;
    StructureType structure = StructureType::frame;
    ColumnPosition position = ColumnPosition::middle_or_side;
    ColumnMaterial material = ColumnMaterial::reinforced_concrete;
    std::optional<double> shear_span_ratio;  // λ, for the one-side maximum of 一级
};

// The minimum total ratio: seismic by GB 50011 table 6.3.7-1 (the bracketed values for frame
// structures; + 0.1 for fyk below 400 MPa, + 0.05 at 400 MPa; + 0.1 above C60), non-seismic by
// GB 50010 table 8.5.1 (0.50, 0.55, 0.60 % for 500, 400, 300/335 MPa bars; + 0.10 above C60).
// Not checked for a bar strength the tables do not list or an unknown concrete grade.
CheckResult gb_min_total_ratio_check(const ReinforcementInput& in);
// The minimum on one side, 0.2 % (GB 50011 6.3.7, GB 50010 table 8.5.1).
CheckResult gb_min_one_side_ratio_check(const ReinforcementInput& in);
// The maximum total, 5 % (GB 50011 6.3.8; non-seismic GB 50010 9.3.1).
CheckResult gb_max_total_ratio_check(const ReinforcementInput& in);
// The maximum on one side, 1.2 %, for 一级 columns with λ ≤ 2 (GB 50011 6.3.8); not checked for
// 一级 when λ is unknown. nullopt where the rule does not apply.
std::optional<CheckResult> gb_max_one_side_ratio_check(const ReinforcementInput& in);

// All of the above that apply, in that order; a circular section (no one-side area) has no
// one-side checks. A section with a steel shape or tube gets each
// check not checked: the tables are those of reinforced-concrete columns. Throws InputError for
// an area not above zero or a negative bar area.
std::vector<CheckResult> gb_reinforcement_checks(const ReinforcementInput& in);

}  // namespace zelqor::design
