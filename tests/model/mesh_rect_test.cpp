#include <gtest/gtest.h>

#include "mesh_fixture.h"

namespace zelqor::test {
namespace {

// Default type 1: 2200 × 2200, as = 40 (core 2120 × 2120), 12 × 12 divisions, two rows of
// 12 bars of 25 on each face, one corner bar of 25.
TEST(RectMesh, CoreGridColumnsOuterRowsInner) {
    const SectionModel m = meshed(1);
    expect_fiber(m.FIB[1], -954, -954, 212.0 * 212.0, FT_CORE_CONCRETE1);
    expect_corners(m.FIB[1], {{-1060, -848}, {-848, -848}, {-848, -1060}, {-1060, -1060}});
    expect_fiber(m.FIB[2], -954, -742, 44944, FT_CORE_CONCRETE1);   // next row up
    expect_fiber(m.FIB[11], -742, -954, 44944, FT_CORE_CONCRETE1);  // next column
    expect_fiber(m.FIB[100], 954, 954, 44944, FT_CORE_CONCRETE1);
}

TEST(RectMesh, CoverStripsBottomTopThenLeftRight) {
    const SectionModel m = meshed(1);
    const double w = 2200.0 / 12, h = 2120.0 / 12;
    expect_fiber(m.FIB[101], -1100 + w / 2, -1080, 40 * 2200.0 / 12, FT_EDGE_CONCRETE);
    expect_corners(m.FIB[101],
                   {{-1100, -1060}, {-1100 + w, -1060}, {-1100 + w, -1100}, {-1100, -1100}});
    expect_fiber(m.FIB[102], -1100 + w / 2, 1080, 40 * 2200.0 / 12, FT_EDGE_CONCRETE);
    expect_fiber(m.FIB[103], -1100 + 1.5 * w, -1080, 40 * 2200.0 / 12, FT_EDGE_CONCRETE);
    expect_fiber(m.FIB[125], -1080, -1060 + h / 2, 2120 * 40.0 / 12, FT_EDGE_CONCRETE);
    expect_corners(m.FIB[125],
                   {{-1100, -1060 + h}, {-1060, -1060 + h}, {-1060, -1060}, {-1100, -1060}});
    expect_fiber(m.FIB[126], 1080, -1060 + h / 2, 2120 * 40.0 / 12, FT_EDGE_CONCRETE);
    expect_fiber(m.FIB[148], 1080, 1060 - h / 2, 2120 * 40.0 / 12, FT_EDGE_CONCRETE);
}

TEST(RectMesh, FaceBarsRowsOuterBottomBeforeTopLeftBeforeRight) {
    const SectionModel m = meshed(1);
    const double gap = 2120.0 / 13;
    expect_fiber(m.FIB[149], -1060 + gap, -1060, 490.625, FT_REBAR);
    expect_fiber(m.FIB[150], -1060 + gap, 1060, 490.625, FT_REBAR);
    expect_fiber(m.FIB[151], -1060 + 2 * gap, -1060, 490.625, FT_REBAR);
    expect_fiber(m.FIB[173], -1060 + gap, -1020, 490.625,
                 FT_REBAR);  // second row, 80 from the face
    expect_fiber(m.FIB[174], -1060 + gap, 1020, 490.625, FT_REBAR);
    expect_fiber(m.FIB[197], -1060, -1060 + gap, 490.625, FT_REBAR);
    expect_fiber(m.FIB[198], 1060, -1060 + gap, 490.625, FT_REBAR);
    expect_fiber(m.FIB[221], -1020, -1060 + gap, 490.625, FT_REBAR);
    expect_fiber(m.FIB[244], 1020, 1060 - gap, 490.625, FT_REBAR);
}

TEST(RectMesh, FourLumpedCornerBarsAndEveryBarOfTheDefaultHas490625) {
    const SectionModel m = meshed(1);
    const double corners[4][2] = {{-1060, -1060}, {1060, -1060}, {1060, 1060}, {-1060, 1060}};
    for (int k = 0; k < 4; ++k)
        expect_fiber(m.FIB[245 + k], corners[k][0], corners[k][1], 490.625, FT_REBAR);
    for (int i = 149; i <= 248; ++i) {
        EXPECT_EQ(m.FIB[i].A, 490.625) << i;
        EXPECT_EQ(m.FIB[i].DB, 25.0) << i;
    }
    const SectionModel four = meshed(1, {{Field::CornerBars, "4"}});
    EXPECT_DOUBLE_EQ(four.FIB[245].A, 0.785 * 25 * 25 * 4);
    EXPECT_DOUBLE_EQ(four.FIB[245].DB, 50.0);  // one bar of the same total area
    const SectionModel none = meshed(1, {{Field::CornerBars, "0"}});
    ASSERT_EQ(none.FIB.size(), 248);
    EXPECT_EQ(none.FIB[248].TY, FT_REBAR);
    EXPECT_EQ(none.FIB[248].A, 0.0);
    EXPECT_EQ(none.FIB[248].DB, 0.0);
}

TEST(RectMesh, ConcreteCoversTheWholeSectionAndBarsDoNotReduceIt) {
    const SectionModel sections[] = {meshed(1), meshed(1, {{Field::SectionWidth, "600"},
                                                           {Field::SectionDepth, "900"},
                                                           {Field::CoverOrWall, "35"},
                                                           {Field::MeshDivisionsX, "5"},
                                                           {Field::MeshDivisionsY, "7"}})};
    for (const SectionModel& m : sections) {
        const double concrete = total_area(m, FT_EDGE_CONCRETE) + total_area(m, FT_CORE_CONCRETE1);
        EXPECT_NEAR(concrete, m.SEC_B * m.SEC_H, 1e-6) << m.SEC_B << " × " << m.SEC_H;
    }
}

TEST(RectMesh, SmallestAndBarelessMeshes) {
    const SectionModel three =
        meshed(1, {{Field::MeshDivisionsX, "3"}, {Field::MeshDivisionsY, "3"}});
    EXPECT_EQ(three.FIB.size(), 1 + 6 + 6 + 48 + 48 + 4);
    expect_fiber(three.FIB[1], 0, 0, 2120.0 * 2120.0, FT_CORE_CONCRETE1);

    const SectionModel two = meshed(1, {{Field::MeshDivisionsX, "2"}});
    EXPECT_EQ(count_type(two, FT_CORE_CONCRETE1), 0);
    EXPECT_EQ(two.FIB[1].TY, FT_EDGE_CONCRETE);

    const SectionModel bare = meshed(1, {{Field::XBarRows, "0"}, {Field::YBarRows, "0"}});
    EXPECT_EQ(count_type(bare, FT_REBAR), 4);

    const SectionModel no_cover = meshed(1, {{Field::CoverOrWall, "0"}});
    EXPECT_EQ(no_cover.FIB[101].A, 0.0);
    expect_fiber(no_cover.FIB[no_cover.FIB.size() - 3], -1100, -1100, 490.625,
                 FT_REBAR);  // bars on the faces
}

// Type 3 defaults: both shapes h = 1600, b = 600, tf = 60, tw = 20, 12 flange and 6 web cells.
TEST(SteelShapeMesh, TwoShapesAfterTheConcreteAndBars) {
    const SectionModel m = meshed(3);
    ASSERT_EQ(m.FIB.size(), 308);
    const int blocks[][3] = {{1, 100, FT_CORE_CONCRETE1},
                             {101, 148, FT_EDGE_CONCRETE},
                             {149, 248, FT_REBAR},
                             {249, 308, FT_STEEL}};
    for (const auto& b : blocks) {
        for (int i = b[0]; i <= b[1]; ++i) EXPECT_EQ(m.FIB[i].TY, b[2]) << i;
    }
    expect_fiber(m.FIB[249], -275, -770, 3000, FT_STEEL);
    expect_corners(m.FIB[249], {{-300, -740}, {-250, -740}, {-250, -800}, {-300, -800}});
    expect_fiber(m.FIB[260], 275, -770, 3000, FT_STEEL);
    expect_fiber(m.FIB[261], -275, 770, 3000, FT_STEEL);
    expect_fiber(m.FIB[273], -770, -275, 3000, FT_STEEL);  // left flange of the X-direction shape
    expect_corners(m.FIB[273], {{-800, -250}, {-740, -250}, {-740, -300}, {-800, -300}});
    expect_fiber(m.FIB[285], 770, -275, 3000, FT_STEEL);
    expect_fiber(m.FIB[297], 0, -740 + 1480.0 / 12, 1480.0 * 20 / 6, FT_STEEL);
    expect_corners(m.FIB[297],
                   {{-10, -740 + 1480.0 / 6}, {10, -740 + 1480.0 / 6}, {10, -740}, {-10, -740}});
    // The X web leaves out the Y web: 730 from each flange to the Y web's face, in 3 cells.
    expect_fiber(m.FIB[303], -740 + 730.0 / 6, 0, 730.0 * 20 / 3, FT_STEEL);
    expect_corners(m.FIB[303],
                   {{-740, 10}, {-740 + 730.0 / 3, 10}, {-740 + 730.0 / 3, -10}, {-740, -10}});
    expect_fiber(m.FIB[306], 10 + 730.0 / 6, 0, 730.0 * 20 / 3, FT_STEEL);
    EXPECT_NEAR(total_area(m, FT_STEEL), 203200 - 20 * 20, 1e-6);  // the web crossing once
    EXPECT_NEAR(total_area(m, FT_EDGE_CONCRETE) + total_area(m, FT_CORE_CONCRETE1), 2200.0 * 2200,
                1e-6);
}

TEST(SteelShapeMesh, FlangeAndWebCountsAtTheirEdges) {
    const SectionModel no_flanges = meshed(3, {{Field::FlangeDivisions, "0"}});
    EXPECT_EQ(no_flanges.FIB.size(), 248 + 12);
    expect_fiber(no_flanges.FIB[249], 0, -740 + 1480.0 / 12, 1480.0 * 20 / 6, FT_STEEL);

    // One web cell: the Y web whole, the X web one cell on either side of it.
    const SectionModel one_web_cell = meshed(3, {{Field::WebDivisions, "1"}});
    ASSERT_EQ(one_web_cell.FIB.size(), 248 + 48 + 1 + 2);
    expect_fiber(one_web_cell.FIB[297], 0, 0, 1480.0 * 20, FT_STEEL);
    expect_fiber(one_web_cell.FIB[298], -375, 0, 730.0 * 20, FT_STEEL);
    expect_fiber(one_web_cell.FIB[299], 375, 0, 730.0 * 20, FT_STEEL);

    const SectionModel flat =
        meshed(3, {{Field::ShapeYDepth, "120"}});  // h = 2·tf: webs of zero area
    EXPECT_EQ(flat.FIB.size(), 308);
    EXPECT_EQ(flat.FIB[297].A, 0.0);
    EXPECT_EQ(flat.FIB[302].A, 0.0);
    EXPECT_GT(flat.FIB[303].A, 0.0);

    const SectionModel no_core = meshed(3, {{Field::MeshDivisionsX, "2"}});
    EXPECT_EQ(no_core.FIB[1].TY, FT_EDGE_CONCRETE);
    EXPECT_EQ(count_type(no_core, FT_STEEL), 60);
}

TEST(SteelShapeMesh, OneShapeIgnoresTheXDirectionInputs) {
    const SectionModel m = meshed(4, {{Field::ShapeXDepth, "900"},
                                      {Field::ShapeXFlangeWidth, "300"},
                                      {Field::ShapeXFlangeThickness, "30"},
                                      {Field::ShapeXWebThickness, "15"}});
    ASSERT_EQ(m.FIB.size(), 278);
    for (int i = 249; i <= 278; ++i) EXPECT_EQ(m.FIB[i].TY, FT_STEEL) << i;
    expect_fiber(m.FIB[249], -275, -770, 3000, FT_STEEL);
    expect_fiber(m.FIB[261], -275, 770, 3000, FT_STEEL);
    expect_fiber(m.FIB[273], 0, -740 + 1480.0 / 12, 1480.0 * 20 / 6, FT_STEEL);
    EXPECT_NEAR(total_area(m, FT_STEEL), 101600, 1e-6);
}

// Type 6 defaults: plates tx = ty = 40 of a 2200 × 2200 tube.
TEST(RectTubeMesh, PlatesAreTheCoverStripsInSteel) {
    const SectionModel m = meshed(6);
    ASSERT_EQ(m.FIB.size(), 148);
    expect_fiber(m.FIB[1], -954, -954, 212.0 * 212, FT_CORE_CONCRETE1);
    expect_fiber(m.FIB[101], -1100 + 2200.0 / 24, -1080, 88000.0 / 12, FT_STEEL);
    expect_fiber(m.FIB[125], -1080, -1060 + 2120.0 / 24, 84800.0 / 12, FT_STEEL);
    EXPECT_NEAR(total_area(m, FT_STEEL), 2200.0 * 2200 - 2120.0 * 2120, 1e-6);
    EXPECT_NEAR(total_area(m, FT_CORE_CONCRETE1), 2120.0 * 2120, 1e-6);
    EXPECT_EQ(count_type(m, FT_REBAR), 0);
}

TEST(RectTubeMesh, EachDirectionHasItsOwnPlateThickness) {
    const SectionModel m = meshed(6, {{Field::SectionWidth, "600"},
                                      {Field::SectionDepth, "800"},
                                      {Field::CoverOrWall, "30"},
                                      {Field::PlateThicknessY, "50"},
                                      {Field::MeshDivisionsX, "6"},
                                      {Field::MeshDivisionsY, "6"}});
    ASSERT_EQ(m.FIB.size(), 16 + 12 + 12);
    expect_corners(m.FIB[1],
                   {{-270, -175}, {-135, -175}, {-135, -350}, {-270, -350}});  // 540/4 by 700/4
    expect_corners(
        m.FIB[17],
        {{-300, -350}, {-200, -350}, {-200, -400}, {-300, -400}});  // bottom plate 50 high
    expect_corners(
        m.FIB[29],
        {{-300, -350 + 700.0 / 6}, {-270, -350 + 700.0 / 6}, {-270, -350}, {-300, -350}});
    EXPECT_EQ(meshed(6, {{Field::MeshDivisionsX, "3"}, {Field::MeshDivisionsY, "3"}}).FIB.size(),
              13);
}

// Type 8 defaults: tube D = 1600, t = 60, 12 sectors and 6 rings inside it.
TEST(CompositeMesh, TubeConcreteDeductionAndWall) {
    const SectionModel m = meshed(8);
    ASSERT_EQ(m.FIB.size(), 404);
    const int blocks[][3] = {{1, 100, FT_CORE_CONCRETE1},
                             {149, 248, FT_REBAR},
                             {249, 320, FT_CORE_CONCRETE2},
                             {321, 392, FT_CORE_CONCRETE1_DEDUCT},
                             {393, 404, FT_STEEL}};
    for (const auto& b : blocks) {
        for (int i = b[0]; i <= b[1]; ++i) EXPECT_EQ(m.FIB[i].TY, b[2]) << i;
    }
    const double r = 740.0 / 6;
    expect_fiber(m.FIB[249], 42.11911661668686, 42.11911661668686, 3.14 * r * r / 12,
                 FT_CORE_CONCRETE2, 1e-9);
    expect_corners(m.FIB[249], {{0, 0},
                                {r * std::cos(30 * kDeg), r * std::sin(30 * kDeg)},
                                {r * std::cos(60 * kDeg), r * std::sin(60 * kDeg)},
                                {0, 0}});
    TFIB deduction = m.FIB[321];
    EXPECT_EQ(deduction.TY, FT_CORE_CONCRETE1_DEDUCT);
    deduction.TY = FT_CORE_CONCRETE2;
    EXPECT_EQ(deduction, m.FIB[249]);
    EXPECT_NEAR(m.FIB[393].A, 24178, 1e-6);
    EXPECT_NEAR(total_area(m, FT_STEEL), 290136, 1e-6);
    EXPECT_NEAR(total_area(m, FT_CORE_CONCRETE2), 1719464, 1e-6);
    EXPECT_NEAR(total_area(m, FT_CORE_CONCRETE1_DEDUCT), 1719464, 1e-6);
}

TEST(CompositeMesh, TubeCountsAtTheirEdges) {
    const SectionModel no_tube = meshed(8, {{Field::FlangeDivisions, "0"}});
    EXPECT_EQ(no_tube.FIB.size(), 248);
    const SectionModel wall_only = meshed(8, {{Field::WebDivisions, "0"}});
    EXPECT_EQ(wall_only.FIB.size(), 260);
    for (int i = 249; i <= 260; ++i) EXPECT_EQ(wall_only.FIB[i].TY, FT_STEEL) << i;
    const SectionModel solid =
        meshed(8, {{Field::ShapeYFlangeThickness, "800"}});  // wall as thick as the radius
    EXPECT_EQ(solid.FIB[249].A, 0.0);
    EXPECT_NEAR(total_area(solid, FT_STEEL), 3.14 * 800 * 800, 1e-6);
}

}  // namespace
}  // namespace zelqor::test
