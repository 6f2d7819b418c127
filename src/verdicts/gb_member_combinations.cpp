/*
 * Groups column force rows by load case into one GB combination per case, in the order the cases
 * first appear. For each case, the axial force is the largest P of its rows, and each moment is
 * the value of largest magnitude with its sign. With two or more rows, the end moments come from
 * the rows at the lowest and highest station, and so does the length unless a height is given. If
 * any station of a case fails to parse as a number, that case's end moments and length are
 * dropped.
 */
#include "verdicts/gb_member_combinations.h"

#include <algorithm>
#include <cmath>

#include "text/parse.h"

namespace zelqor {

namespace {

constexpr double kMillimetresPerMetre = 1000.0;

// One row of a case and its position along the column in metres; row points into the caller's
// rows, which must outlive the Station.
struct Station {
    double at = 0.0;  // m
    const ColumnForceRow* row = nullptr;
};

// The value of largest magnitude, with its sign (the first of equal ones).
double largest(const std::vector<Station>& stations, double ColumnForceRow::*moment) {
    double out = 0.0;
    for (const Station& s : stations) {
        // A strict comparison keeps the first of equal magnitudes: for MX values 5, −8 and 8 the
        // result is −8.
        if (std::fabs(s.row->*moment) > std::fabs(out)) out = s.row->*moment;
    }
    return out;
}

design::GbCombination combination_of(std::vector<Station> stations, const std::string& name,
                                     std::optional<double> height) {
    design::GbCombination c;
    c.name = name;
    c.n = stations.front().row->P;
    // n is the largest P as a signed value, not by magnitude: rows with P = −100 and −50 give −50.
    for (const Station& s : stations) c.n = std::max(c.n, s.row->P);
    c.mx = largest(stations, &ColumnForceRow::MX);
    c.my = largest(stations, &ColumnForceRow::MY);
    // A single row has no second end, so the end moments and the length stay as a fresh
    // combination leaves them.
    if (stations.size() < 2) return c;
    // A stable sort keeps rows at equal stations in their listed order, so the first row listed at
    // the lowest station becomes the start.
    std::stable_sort(stations.begin(), stations.end(),
                     [](const Station& a, const Station& b) { return a.at < b.at; });
    const ColumnForceRow& start = *stations.front().row;
    const ColumnForceRow& end = *stations.back().row;
    c.ends_x = design::end_moments(start.MX, end.MX);
    c.ends_y = design::end_moments(start.MY, end.MY);
    // A given height wins; otherwise stations at 0 and 3.5 m give 3500 mm.
    c.lc = height ? *height : (stations.back().at - stations.front().at) * kMillimetresPerMetre;
    return c;
}

}  // namespace

std::vector<design::GbCombination> gb_member_combinations(const std::vector<ColumnForceRow>& rows,
                                                          const std::vector<std::string>& cases,
                                                          std::optional<double> height) {
    std::vector<int> order;  // load cases in the order they first appear
    for (const ColumnForceRow& r : rows) {
        if (std::find(order.begin(), order.end(), r.load_case) == order.end())
            order.push_back(r.load_case);
    }
    std::vector<design::GbCombination> out;
    for (const int load_case : order) {
        // Never empty when it reaches combination_of, since each load case in order was taken from
        // at least one row, so front() there is valid.
        std::vector<Station> stations;
        bool all_placed = true;
        for (const ColumnForceRow& r : rows) {
            if (r.load_case != load_case) continue;
            // A station that fails to parse stays at 0.0 and still joins the sort; the reset below
            // then discards the ends and length built from it.
            Station s{0.0, &r};
            all_placed = all_placed && try_parse_real(r.station, s.at);
            stations.push_back(s);
        }
        design::GbCombination c =
            combination_of(stations, cases[static_cast<std::size_t>(load_case)], height);
        // The reset is applied after combination_of, so the axial force and moments are still kept
        // for a case with unplaced stations.
        if (!all_placed) {
            c.ends_x.reset();
            c.ends_y.reset();
            c.lc.reset();
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace zelqor
