#include "plots/law_plots.h"

#include <gtest/gtest.h>

#include "pixels.h"
#include "plots/picture_sizes.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using namespace test;
using Labels = std::vector<std::string>;

Canvas law_picture() { return Canvas(LAW_PICTURE.width, LAW_PICTURE.height); }

TEST(LawPlots, DefaultEdgeConcreteRangesAndLabels) {
    const LawCurve curve = concrete_law_curve(27.5, 27.5, 0.002, 0.0035, 1);
    EXPECT_EQ(curve.bounds.ymin, 0);
    EXPECT_EQ(curve.bounds.ymax, 30);
    const GridLabels labels = grid_labels(curve.bounds, 2, 1000);
    EXPECT_EQ(labels.across, (Labels{"0.00", "0.70", "1.40", "2.10", "2.80", "3.50"}));
    EXPECT_EQ(labels.up, (Labels{"0.00", "3.00", "6.00", "9.00", "12.00", "15.00", "18.00", "21.00",
                                 "24.00", "27.00", "30.00"}));
    // Core concrete (2), fc 11.9: up to 15.
    EXPECT_EQ(concrete_law_curve(11.9, 11.9, 0.002, 0.0035, 1).bounds.ymax, 15);
}

TEST(LawPlots, DefaultBarsRangesAndLabels) {
    const LawCurve curve = steel_law_curve(330, 206000, 1);
    EXPECT_EQ(curve.bounds.ymax, 400);
    const GridLabels labels = grid_labels(curve.bounds, 2, 1000);
    EXPECT_EQ(labels.across, (Labels{"0.00", "2.00", "4.00", "6.00", "8.00", "10.00"}));
    EXPECT_EQ(labels.up.front(), "0.00");
    EXPECT_EQ(labels.up[1], "40.00");
    EXPECT_EQ(labels.up.back(), "400.00");
}

TEST(LawPlots, ConcreteCurveRisesToItsPlateauAtThePixelsOfItsValues) {
    Canvas c = law_picture();
    DRAW_CONC_LINE(c, 27.5, 27.5, 0.002, 0.0035, 1);
    // Frame from (50, 20) to (221, 227) exclusive; grid line 1 at 50 + 34.2 = 84.
    EXPECT_EQ(pixel(c, 50, 100), GREY);
    EXPECT_EQ(pixel(c, 220, 100), GREY);
    EXPECT_EQ(pixel(c, 84, 100), GREY);
    EXPECT_EQ(pixel(c, 0, 0), BLACK);
    // Plateau 27.5 of 30 over 207 pixels: y = 20 + 2.5 / 30 · 207 = 37.25, from the strain
    // 2.0 (x = 50 + 2 / 3.5 · 171 = 147.7) to 3.5 (x = 221).
    for (int x : {160, 180, 215}) EXPECT_EQ(pixel(c, x, 37), RED) << x;
    EXPECT_NE(pixel(c, 180, 60), RED);
    // Sample 6 on the parabola: strain 1.05 thousandths, stress 27.5 · (1.05 - 0.275625) =
    // 21.295: x = 50 + 1.05 / 3.5 · 171 = 101.3, y = 20 + 8.705 / 30 · 207 = 80.06.
    EXPECT_EQ(pixel(c, 101, 80), RED);
    EXPECT_TRUE(text_written_at(c, 221, 232, "3.50"));
    EXPECT_TRUE(text_written_at(c, 5, 20, "30.00"));
}

TEST(LawPlots, SteelCurveYieldsAt330) {
    Canvas c = law_picture();
    DRAW_STEEL_LINE(c, 330, 206000, 1);
    // 330 of 400: y = 20 + 70 / 400 · 207 = 56.2; yield strain 1.6 thousandths: x = 77.4.
    for (int x : {90, 150, 215}) EXPECT_EQ(pixel(c, x, 56), RED) << x;
    EXPECT_EQ(pixel(c, 64, 142), RED);  // half the yield stress at half the yield strain
}

TEST(LawPlots, FlatOrEmptyCurvesGetANoteInsteadOfADivision) {
    struct Case {
        const char* name;
        LawCurve curve;
        const char* note;
    };
    const Case cases[] = {
        {"fc 0", concrete_law_curve(0, 0, 0.002, 0.0035, 1), "应力全部相等，无法绘制曲线"},
        {"ecu 0", concrete_law_curve(27.5, 27.5, 0.002, 0, 1), "应变范围为零，无法绘制曲线"},
        {"law code 0", concrete_law_curve(27.5, 27.5, 0.002, 0.0035, 0),
         "应力全部相等，无法绘制曲线"},
    };
    for (const Case& k : cases) {
        EXPECT_FALSE(bounds_usable(k.curve.bounds)) << k.name;
    }
    Canvas c = law_picture();
    DRAW_CONC_LINE(c, 0, 0, 0.002, 0.0035, 1);
    EXPECT_EQ(count_colour(c, RED, 0, 0, c.width(), c.height()), 0);
    EXPECT_EQ(pixel(c, 50, 20), GREY);
    const int w = c.text_width(cases[0].note);
    EXPECT_TRUE(
        text_written_at(c, 50 + (171 - w) / 2, 20 + (207 - c.text_height()) / 2, cases[0].note));
    Canvas s = law_picture();
    DRAW_STEEL_LINE(s, 0, 206000, 1);
    EXPECT_EQ(count_colour(s, RED, 0, 0, s.width(), s.height()), 0);
}

TEST(LawPlots, GroupsReadTheMaterialPagesAndRefuseBadTextsBeforeDrawing) {
    FormInputs in = FormInputs::defaults();
    Canvas c = law_picture();
    draw_concrete_group(c, in, 3);      // fc 11.9: plateau at 11.9 of 15
    EXPECT_EQ(pixel(c, 200, 63), RED);  // 20 + 3.1 / 15 · 207 = 62.8
    Canvas before = c;
    in.set(Field::EdgeConcreteEcu, "0.0035x");
    EXPECT_THROW(draw_concrete_group(c, in, 1), InputError);
    EXPECT_EQ(c.image(), before.image());
    in = FormInputs::defaults();
    in.set(Field::SteelEs, "0");
    EXPECT_THROW(draw_steel_group(c, in, 2), InputError);
    EXPECT_THROW(draw_steel_group(c, FormInputs::defaults(), 3), InputError);
    EXPECT_EQ(c.image(), before.image());
}

}  // namespace
}  // namespace zelqor
