#include "materials/laws.h"

#include <gtest/gtest.h>

namespace zelqor {
namespace {

TEST(Concrete01, ParabolaToE0ThenPlateauAndNothingInTension) {
    const std::pair<double, double> cases[] = {
        {0.0005, 0.0},        {0.0, 0.0},      {-0.0005, -12.03125}, {-0.001, -20.625},
        {-0.0015, -25.78125}, {-0.002, -27.5}, {-0.0035, -27.5},     {-0.05, -27.5},
    };
    for (const auto& [strain, stress] : cases) {
        EXPECT_DOUBLE_EQ(CONCRETE01(27.5, 0.002, 27.5, 0.0035, 99.0, strain, 1), stress) << strain;
    }
    // fcu and ecu are carried, not read.
    EXPECT_EQ(CONCRETE01(27.5, 0.002, 5.0, 0.1, 0.0, -0.0035, 1), -27.5);
}

TEST(Concrete01, ZeroOrNegativeE0) {
    // e0 = 0 never divides: every compressive strain gives -fc.
    EXPECT_EQ(CONCRETE01(27.5, 0.0, 27.5, 0.0035, 0.0, -1e-9, 1), -27.5);
    EXPECT_EQ(CONCRETE01(27.5, 0.0, 27.5, 0.0035, 0.0, 0.001, 1), 0.0);
    // A negative e0 makes the plateau reach into small tensile strains.
    EXPECT_EQ(CONCRETE01(27.5, -0.002, 27.5, 0.0035, 0.0, 0.001, 1), -27.5);
    EXPECT_EQ(CONCRETE01(27.5, -0.002, 27.5, 0.0035, 0.0, 0.003, 1), 0.0);
}

TEST(Steel01, ElasticPerfectlyPlasticAndSymmetric) {
    const std::pair<double, double> cases[] = {
        {-0.001, -206.0},          {0.0016, 329.6}, {0.01, 330.0},
        {-0.01, -330.0},           {0.0, 0.0},      {330.0 / 206000, 330.0},
        {-330.0 / 206000, -330.0},
    };
    for (const auto& [strain, stress] : cases) {
        EXPECT_NEAR(STEEL01(206000, 330, 99.0, strain, 1), stress, 1e-9) << strain;
    }
}

TEST(Laws, ACodeOtherThanOneLeavesTheCallersStressUnchanged) {
    for (int code : {0, 2, -1}) {
        EXPECT_EQ(CONCRETE01(27.5, 0.002, 27.5, 0.0035, 123.5, -0.001, code), 123.5) << code;
        EXPECT_EQ(STEEL01(206000, 330, -77.25, 0.01, code), -77.25) << code;
    }
}

}  // namespace
}  // namespace zelqor
