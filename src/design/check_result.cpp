#include "design/check_result.h"

#include <algorithm>
#include <cmath>

#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor::design {

Verdict judge(double value, double limit, Bound bound) {
    const double slack = 1e-9 * std::max(std::fabs(limit), 1e-300);
    const bool within = bound == Bound::at_most ? value <= limit + slack : value >= limit - slack;
    return within ? Verdict::pass : Verdict::fail;
}

std::string verdict_text(Verdict verdict) {
    switch (verdict) {
        case Verdict::pass: return text::tr_text("design", "满足");
        case Verdict::fail: return text::tr_text("design", "不满足");
        case Verdict::not_checked: return text::tr_text("design", "未验算");
    }
    return {};
}

std::string_view bound_sign(Bound bound) { return bound == Bound::at_most ? "≤" : "≥"; }

std::string number_text(double value, int digits) { return format_fixed(value, digits); }

std::string percent_text(double ratio) { return format_fixed(ratio * 100.0, 2) + "%"; }

std::string formula_number(double value) { return format_significant(value, 6); }

void require_positive(std::string_view symbol, double value) {
    if (!(value > 0.0) || !std::isfinite(value)) {
        throw InputError(text::fill(text::tr_text("design", "%1 = %2，应为大于 0 的数。"),
                                    {symbol, format_significant(value, 6)}));
    }
}

void require_not_negative(std::string_view symbol, double value) {
    if (!(value >= 0.0) || !std::isfinite(value)) {
        throw InputError(text::fill(text::tr_text("design", "%1 = %2，应为不小于 0 的数。"),
                                    {symbol, format_significant(value, 6)}));
    }
}

}  // namespace zelqor::design
