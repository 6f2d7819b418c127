#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/clause.h"

namespace zelqor::design {

// How a check ends: within its limit, beyond it, or not decided (the code gives no limit for the
// case, or an input it needs is unknown; `note` says which).
enum class Verdict { pass, fail, not_checked };

// Which side of the limit passes.
enum class Bound { at_most, at_least };

// One design check: the value the section or the force gives, the code's limit, the verdict,
// the clauses (the governing one first, then those that adjusted the limit), the formula with
// the numbers put in, and a note (why it is not checked, or what the limit assumes). Texts are
// in the language in use.
struct CheckResult {
    std::string_view key;  // which check, for files and JSON: "axial_ratio", "min_total_ratio"
    std::string name;
    std::optional<double> value;
    std::optional<double> limit;
    Bound bound = Bound::at_most;
    Verdict verdict = Verdict::not_checked;
    std::vector<Clause> clauses;
    std::string formula;
    std::string note;
};

// One intermediate value of a formula with its clause and its formula text.
struct Term {
    double value = 0.0;
    Clause clause;
    std::string formula;
};

// The verdict of a value against a limit. A value within a relative 1e-9 of the limit passes:
// a ratio computed at the limit (0.65 as 1859000/2860000) must not fail on its last bit.
Verdict judge(double value, double limit, Bound bound);

// "满足", "不满足", "未验算" in the language in use.
std::string verdict_text(Verdict verdict);

// "≤" or "≥".
std::string_view bound_sign(Bound bound);

// Number texts of the formulas: `digits` decimals, or a ratio as a percentage with two.
std::string number_text(double value, int digits);
std::string percent_text(double ratio);
// An input quantity put into a formula: six significant digits.
std::string formula_number(double value);

// Refuses (InputError) a quantity that must be greater than zero, naming it by its symbol.
void require_positive(std::string_view symbol, double value);
// Refuses a quantity that must not be negative.
void require_not_negative(std::string_view symbol, double value);

}  // namespace zelqor::design
