#include "design/units.h"

#include <array>

namespace zelqor::design {

namespace {

constexpr double kKipInKn = kNewtonPerPoundForce;                      // 1000 lbf in kN
constexpr double kKipFtInKnM = kKipInKn * 12.0 * kMmPerInch / 1000.0;  // kN × m
constexpr double kKsiInMpa = kNewtonPerPoundForce * 1000.0 / (kMmPerInch * kMmPerInch);

constexpr std::array<UnitRow, 5> kUnits = {{
    {Quantity::force, "kN", "kip", kKipInKn},
    {Quantity::moment, "kN·m", "kip·ft", kKipFtInKnM},
    {Quantity::length, "mm", "in", kMmPerInch},
    {Quantity::stress, "MPa", "ksi", kKsiInMpa},
    {Quantity::area, "mm²", "in²", kMmPerInch* kMmPerInch},
}};

}  // namespace

std::span<const UnitRow> unit_table() { return kUnits; }

const UnitRow& unit_row(Quantity quantity) {
    for (const UnitRow& row : kUnits) {
        if (row.quantity == quantity) return row;
    }
    return kUnits.front();
}

double to_customary(double value_si, Quantity quantity) {
    return value_si / unit_row(quantity).si_per_customary;
}

double from_customary(double customary_value, Quantity quantity) {
    return customary_value * unit_row(quantity).si_per_customary;
}

}  // namespace zelqor::design
