/*
 * Maps design check keys to short symbols through one table, and lists the keys in the table's
 * order. The key list is built from the same table, so both functions stay in step with it. A key
 * that is not in the table comes back unchanged.
 */
#include "verdicts/check_symbols.h"

namespace zelqor {

namespace {

struct CheckSymbol {
    std::string_view key;
    const char* symbol;
};
constexpr CheckSymbol kCheckSymbols[] = {
    {"pmm_ratio", "S/R"},        {"axial_ratio", "μN"},
    {"min_total_ratio", "ρmin"}, {"min_one_side_ratio", "ρ1,min"},
    {"max_total_ratio", "ρmax"}, {"max_one_side_ratio", "ρ1,max"},
};

}  // namespace

std::string check_symbol(std::string_view key) {
    for (const CheckSymbol& s : kCheckSymbols) {
        if (s.key == key) return s.symbol;
    }
    return std::string(key);
}

const std::vector<std::string_view>& design_check_keys() {
    // The list is built once, on the first call, and the same reference is returned after that;
    // its views point into the table's string literals, so they stay valid.
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> out;
        for (const CheckSymbol& s : kCheckSymbols) out.push_back(s.key);
        return out;
    }();
    return keys;
}

}  // namespace zelqor
