#pragma once
#include <span>
#include <string_view>

namespace zelqor::design {

// The two exact definitions everything else follows from: 1 in = 25.4 mm, 1 lbf =
// 4.4482216152605 N (the international inch and avoirdupois pound).
constexpr double kMmPerInch = 25.4;
constexpr double kNewtonPerPoundForce = 4.4482216152605;
constexpr double kPsiInMpa = kNewtonPerPoundForce / (kMmPerInch * kMmPerInch);

// The quantities the program can show in US customary units; files and the core stay in SI.
enum class Quantity { force, moment, length, stress, area };

// One row of the unit table: the SI unit the program works in, the customary unit, and how
// many SI units one customary unit is.
struct UnitRow {
    Quantity quantity;
    std::string_view si;         // kN, kN·m, mm, MPa, mm²
    std::string_view customary;  // kip, kip·ft, in, ksi, in²
    double si_per_customary;
};

// kip = 1000 lbf; kip·ft = kip × 12 in; ksi = kip/in².
std::span<const UnitRow> unit_table();
const UnitRow& unit_row(Quantity quantity);

double to_customary(double value_si, Quantity quantity);
double from_customary(double customary_value, Quantity quantity);

}  // namespace zelqor::design
