#include <gtest/gtest.h>

#include "mesh_fixture.h"

namespace zelqor::test {
namespace {

void expect_sector(const TFIB& f, double r_in, double r_out, double deg1, double deg2) {
    const double t1 = deg1 * kDeg, t2 = deg2 * kDeg;
    expect_corners(f, {{r_in * std::cos(t1), r_in * std::sin(t1)},
                       {r_out * std::cos(t1), r_out * std::sin(t1)},
                       {r_out * std::cos(t2), r_out * std::sin(t2)},
                       {r_in * std::cos(t2), r_in * std::sin(t2)}});
}

// Type 2 defaults: D = 2200, as = 40 (bar circle 2120), 12 sectors, 12 rings, two circles of 12
// bars.
TEST(CircleMesh, SectorsStartAt360OverNAndRingsGoOutwards) {
    const SectionModel m = meshed(2);
    ASSERT_EQ(m.FIB.size(), 180);
    const double r = 1060.0 / 12;
    expect_sector(m.FIB[1], 0, r, 30, 60);
    expect_fiber(m.FIB[1], 30.166394333573024, 30.166394333573024, 3.14 * r * r / 12,
                 FT_CORE_CONCRETE1);
    expect_sector(m.FIB[2], r, 2 * r, 30, 60);
    expect_sector(m.FIB[13], 0, r, 60, 90);
    expect_sector(m.FIB[144], 11 * r, 1060, 360, 390);
    const double edge = (3.14 * 1100 * 1100 - 3.14 * 1060 * 1060) / 12;
    for (int i = 145; i <= 156; ++i) EXPECT_NEAR(m.FIB[i].A, edge, 1e-9) << i;
    expect_sector(m.FIB[145], 1060, 1100, 30, 60);
    EXPECT_EQ(m.FIB[145].TY, FT_EDGE_CONCRETE);
    EXPECT_NEAR(total_area(m, FT_CORE_CONCRETE1) + total_area(m, FT_EDGE_CONCRETE),
                3.14 * 2200 * 2200 / 4, 1e-6);
}

TEST(CircleMesh, BarsAngleByAngleOuterCircleFirst) {
    const SectionModel m = meshed(2);
    const double c30 = std::cos(30 * kDeg), s30 = std::sin(30 * kDeg);
    expect_fiber(m.FIB[157], 1060 * c30, 1060 * s30, 490.625, FT_REBAR);
    expect_fiber(m.FIB[158], 1020 * c30, 1020 * s30, 490.625, FT_REBAR);
    expect_fiber(m.FIB[159], 1060 * std::cos(60 * kDeg), 1060 * std::sin(60 * kDeg), 490.625,
                 FT_REBAR);
    expect_fiber(m.FIB[179], 1060, 0, 490.625, FT_REBAR);  // the last angle is 360 degrees
    expect_fiber(m.FIB[180], 1020, 0, 490.625, FT_REBAR);
    EXPECT_EQ(m.FIB[180].DB, 25.0);
}

TEST(CircleMesh, EdgeCasesKeepTheirGeometry) {
    EXPECT_EQ(meshed(2, {{Field::XBarRows, "0"}}).FIB.size(), 156);
    EXPECT_EQ(meshed(2, {{Field::XBarsPerRow, "0"}}).FIB.size(), 156);
    EXPECT_EQ(meshed(2, {{Field::CoverOrWall, "0"}}).FIB[145].A, 0.0);
    // 30 circles do not fit: the 30th has diameter 2120 - 29·80 = -200, its bars land mirrored.
    const SectionModel deep = meshed(2, {{Field::XBarRows, "30"}});
    expect_fiber(deep.FIB[156 + 30], -100 * std::cos(30 * kDeg), -100 * std::sin(30 * kDeg),
                 490.625, FT_REBAR);
    // No sectors: no concrete at all, only the bars.
    const SectionModel bars_only = meshed(2, {{Field::MeshDivisionsX, "0"}});
    EXPECT_EQ(bars_only.FIB.size(), 24);
    EXPECT_EQ(count_type(bars_only, FT_REBAR), 24);
}

// Type 5 defaults: D = 2200 from Edit1, wall t = 40 from Edit3.
TEST(CircularTubeMesh, CoreDiscThenOneRingOfSteel) {
    const SectionModel m = meshed(5);
    ASSERT_EQ(m.FIB.size(), 156);
    const double r = 1060.0 / 12;
    expect_fiber(m.FIB[1], 30.166394333573024, 30.166394333573024, 3.14 * r * r / 12,
                 FT_CORE_CONCRETE1);
    const double wall = (3.14 * 1100 * 1100 - 3.14 * 1060 * 1060) / 12;
    for (int i = 145; i <= 156; ++i) {
        EXPECT_EQ(m.FIB[i].TY, FT_STEEL) << i;
        EXPECT_NEAR(m.FIB[i].A, wall, 1e-9) << i;
    }
    expect_sector(m.FIB[145], 1060, 1100, 30, 60);
    EXPECT_NEAR(total_area(m, FT_STEEL), 12 * wall, 1e-6);

    // A wall of 0 (refused by the input, defined for the generator): the core fills the circle.
    SectionModel thin = meshed(5);
    thin.TW_Y = 0;
    thin.FIB = generate_fibers(thin);
    EXPECT_EQ(thin.FIB[145].A, 0.0);
    expect_sector(thin.FIB[12], 11 * 1100.0 / 12, 1100, 30, 60);  // the core fills the circle
}

// Type 7 defaults: the circle of type 2 with the steel cross of type 3.
TEST(CircularSteelShapeMesh, DiscRingBarsThenTheCross) {
    const SectionModel m = meshed(7);
    ASSERT_EQ(m.FIB.size(), 240);
    const int blocks[][3] = {{1, 144, FT_CORE_CONCRETE1},
                             {145, 156, FT_EDGE_CONCRETE},
                             {157, 180, FT_REBAR},
                             {181, 240, FT_STEEL}};
    for (const auto& b : blocks) {
        for (int i = b[0]; i <= b[1]; ++i) EXPECT_EQ(m.FIB[i].TY, b[2]) << i;
    }
    EXPECT_NEAR(m.FIB[145].A, 22608, 1e-6);
    expect_fiber(m.FIB[157], 1060 * std::cos(30 * kDeg), 1060 * std::sin(30 * kDeg), 490.625,
                 FT_REBAR);
    expect_fiber(m.FIB[158], 1020 * std::cos(30 * kDeg), 1020 * std::sin(30 * kDeg), 490.625,
                 FT_REBAR);
    expect_fiber(m.FIB[181], -275, -770, 3000, FT_STEEL);
    expect_fiber(m.FIB[205], -770, -275, 3000, FT_STEEL);
    expect_fiber(m.FIB[229], 0, -740 + 1480.0 / 12, 1480.0 * 20 / 6, FT_STEEL);
    expect_fiber(m.FIB[235], -740 + 730.0 / 6, 0, 730.0 * 20 / 3, FT_STEEL);
    EXPECT_NEAR(total_area(m, FT_CORE_CONCRETE1) + total_area(m, FT_EDGE_CONCRETE), 3799400, 1e-6);
    EXPECT_NEAR(total_area(m, FT_STEEL), 203200 - 20 * 20, 1e-6);  // the web crossing once

    const SectionModel one_ring =
        meshed(7, {{Field::MeshDivisionsY, "1"}, {Field::SectionDepth, "999"}});
    EXPECT_EQ(one_ring.FIB.size(), 12 + 12 + 24 + 60);
    expect_sector(one_ring.FIB[1], 0, 1060, 30, 60);  // Edit2 plays no part
}

}  // namespace
}  // namespace zelqor::test
