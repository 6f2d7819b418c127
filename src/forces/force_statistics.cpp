#include "forces/force_statistics.h"

#include <cmath>

#include "text/format.h"

namespace zelqor {

namespace {

// Index of the combination whose quantity is the best, the last one on ties.
template <typename Quantity, typename Better>
int last_best(const std::vector<TFORCE>& FORCE, int NLOAD, Quantity quantity, Better better) {
    if (NLOAD < 1) return 0;
    double best = quantity(FORCE[1]);
    int index = 0;
    for (int i = 1; i <= NLOAD; ++i) {
        const double q = quantity(FORCE[static_cast<size_t>(i)]);
        if (better(q, best)) best = q;
        if (q == best) index = i;
    }
    return index;
}

}  // namespace

std::array<int, 4> governing_combinations(const std::vector<TFORCE>& FORCE, int NLOAD) {
    const auto larger = [](double a, double b) { return a > b; };
    const auto smaller = [](double a, double b) { return a < b; };
    return {last_best(
                FORCE, NLOAD, [](const TFORCE& f) { return f.P; }, larger),
            last_best(
                FORCE, NLOAD, [](const TFORCE& f) { return f.P; }, smaller),
            last_best(
                FORCE, NLOAD, [](const TFORCE& f) { return std::fabs(f.MX); }, larger),
            last_best(
                FORCE, NLOAD, [](const TFORCE& f) { return std::fabs(f.MY); }, larger)};
}

ForceStatisticsTable FORCE_STATISTICS(const std::vector<TFORCE>& FORCE, int NLOAD) {
    static const char* const kTitles[5] = {"Case", "N,max", "N,min", "Mx,max", "My,max"};
    ForceStatisticsTable table;
    table[0] = {"Case", "P", "Mx", "My"};
    const std::array<int, 4> picked = governing_combinations(FORCE, NLOAD);
    for (size_t row = 1; row < 5; ++row) {
        const int i = picked[row - 1];
        const TFORCE f = i > 0 ? FORCE[static_cast<size_t>(i)] : TFORCE{};
        table[row] = {kTitles[row], format_f0(f.P), format_f0(f.MX), format_f0(f.MY)};
    }
    return table;
}

}  // namespace zelqor
