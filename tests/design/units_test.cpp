// The unit table against the published conversion factors.
#include "design/units.h"

#include <gtest/gtest.h>

namespace zelqor::design {
namespace {

TEST(Units, PublishedFactors) {
    // NIST SP 811: 1 kip = 4.448222 kN, 1 kip·ft = 1.355818 kN·m, 1 in = 25.4 mm (exact),
    // 1 ksi = 6.894757 MPa, 1 in² = 645.16 mm² (exact).
    struct Case {
        Quantity quantity;
        const char* si;
        const char* customary;
        double factor;
        double tolerance;
    };
    const Case cases[] = {
        {Quantity::force, "kN", "kip", 4.448222, 5e-7},
        {Quantity::moment, "kN·m", "kip·ft", 1.355818, 5e-7},
        {Quantity::length, "mm", "in", 25.4, 0.0},
        {Quantity::stress, "MPa", "ksi", 6.894757, 5e-7},
        {Quantity::area, "mm²", "in²", 645.16, 1e-12},
    };
    for (const Case& c : cases) {
        const UnitRow& row = unit_row(c.quantity);
        EXPECT_EQ(row.si, c.si);
        EXPECT_EQ(row.customary, c.customary);
        EXPECT_NEAR(row.si_per_customary, c.factor, c.tolerance) << c.customary;
        EXPECT_NEAR(from_customary(2.0, c.quantity), 2.0 * c.factor, 2.0 * c.tolerance + 1e-12);
        EXPECT_NEAR(to_customary(from_customary(3.7, c.quantity), c.quantity), 3.7, 1e-12);
    }
    EXPECT_EQ(unit_table().size(), 5u);
    // 1 psi = 6.894757e-3 MPa.
    EXPECT_NEAR(kPsiInMpa, 6.894757e-3, 5e-10);
}

}  // namespace
}  // namespace zelqor::design
