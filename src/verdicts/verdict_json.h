#pragma once
#include <nlohmann/json.hpp>

#include "design/gb_column_verdict.h"

namespace zelqor {

// One check: {"KEY", "NAME", "VALUE", "LIMIT", "BOUND" ("≤", "≥"), "VERDICT" ("pass", "fail",
// "not_checked"), "CLAUSES" (texts, the governing one first), "FORMULA", "NOTE"}; a value or limit
// the check has not is null. Names, clauses, formulas and notes are in the language in use.
nlohmann::json check_json(const design::CheckResult& check);

// A member's verdict: {"VERDICT", "GOVERNING": {"KEY", "NAME", "COMBINATION"} or null,
// "SECTION_CHECKS": [checks], "COMBINATIONS": [{"NAME", "SEISMIC", "GAMMA_RE" (null where not
// seismic), "N", "MX", "MY" (the forces the ratio used: kN, kN·m), "SECOND_ORDER_X",
// "SECOND_ORDER_Y" (null, or {"SKIPPED", "REASON", "MOMENT", and where taken "CM", "ETA_NS"}),
// "CHECKS": [checks]}], "MESSAGES": [texts]}.
nlohmann::json member_verdict_json(const design::GbMemberVerdict& verdict);

// "pass", "fail", "not_checked".
const char* verdict_key(design::Verdict verdict);

}  // namespace zelqor
