#include "text/parse.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "text/input_error.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

std::string_view trim_blanks(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
    return text.substr(begin, end - begin);
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Checks the shape [+-]digits(.digits)?([eE][+-]?digits)? with at least one mantissa digit.
bool has_real_shape(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exp_digits = 0;
        while (i < s.size() && is_digit(s[i])) {
            ++i;
            ++exp_digits;
        }
        if (exp_digits == 0) return false;
    }
    return i == s.size();
}

// For a text of real shape that is out of the double range: whether its magnitude is below one
// (it underflowed) rather than huge. The decimal exponent of its first significant digit is
// the digits before the point (or minus the zeros after it) plus the written exponent.
bool is_below_one(std::string_view s) {
    size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    long long magnitude = 0;  // position of the first significant digit, 0 for the units
    bool seen_point = false, seen_digit = false;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.') {
            seen_point = true;
        } else if (!seen_digit && s[i] == '0') {
            if (seen_point) --magnitude;
        } else if (!seen_digit) {
            seen_digit = true;
            if (seen_point) --magnitude;
        } else if (!seen_point) {
            ++magnitude;
        }
    }
    long long exponent = 0;
    if (i < s.size()) {
        ++i;
        const bool negative = s[i] == '-';
        if (s[i] == '+' || s[i] == '-') ++i;
        for (; i < s.size(); ++i)
            exponent = std::min(exponent * 10 + (s[i] - '0'), 1'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent < 0;
}

}  // namespace

bool try_parse_int(std::string_view text, int& value) {
    std::string_view s = trim_blanks(text);
    // One optional sign, then digits only: from_chars alone would also take "+-5".
    const bool plus = !s.empty() && s[0] == '+';
    if (plus) s.remove_prefix(1);
    const size_t first_digit = (!plus && !s.empty() && s[0] == '-') ? 1 : 0;
    if (first_digit >= s.size() || !is_digit(s[first_digit])) return false;
    int parsed = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    if (ec != std::errc() || ptr != s.data() + s.size()) return false;
    value = parsed;
    return true;
}

bool try_parse_real(std::string_view text, double& value) {
    std::string_view s = trim_blanks(text);
    if (!has_real_shape(s)) return false;
    if (s[0] == '+') s.remove_prefix(1);
    double parsed = 0.0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    if (ptr != s.data() + s.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is not a usable number.
        if (!is_below_one(s)) return false;
        value = (s[0] == '-') ? -0.0 : 0.0;
        return true;
    }
    if (ec != std::errc() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

int parse_int(std::string_view text, const std::string& label) {
    int value = 0;
    if (try_parse_int(text, value)) return value;
    double as_real = 0.0;
    if (try_parse_real(text, as_real)) {
        throw InputError(text::fill(
            text::tr_text("text", "“%1”的输入%2不是整数或超出范围：这里只能填写整数，例如 12。"),
            {label, quote_text(text)}));
    }
    throw InputError(
        text::fill(text::tr_text("text", "“%1”的输入%2不是有效的整数：这里只能填写整数，例如 12。"),
                   {label, quote_text(text)}));
}

double parse_real(std::string_view text, const std::string& label) {
    double value = 0.0;
    if (try_parse_real(text, value)) return value;
    throw InputError(text::fill(
        text::tr_text(
            "text",
            "“%1”的输入%2不是有效的数值：请填写数字，可带正负号、小数点和指数，例如 2200、-0.0035 或 1.2e3。"),
        {label, quote_text(text)}));
}

}  // namespace zelqor
