// Mander's effective confining stress from the hoops, worked by hand, and the refusal of hoops
// that confine nothing.
#include "materials/hoop_confinement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/input_error.h"

namespace zelqor {
namespace {

// A 500 × 500 core (hoop centre lines), 4 bars of 25 along each face (12 bars), hoops of 10 at
// 100, fyh 400.
HoopTexts square_core() {
    HoopTexts t;
    t.form = HoopForm::Rectangular;
    t.core_x = "500";
    t.core_y = "500";
    t.bars_x = "4";
    t.bars_y = "4";
    t.bar_d = "25";
    t.bars_area = "5890.486225480862";  // 12 · π · 25² / 4
    t.hoop_d = "10";
    t.spacing = "100";
    t.legs_x = "4";
    t.legs_y = "4";
    t.fyh = "400";
    return t;
}

// By hand: the bars' centres span 500 − 10 − 25 = 465 along a face, 155 apart, so w' = 130;
// Σw'² = 4 faces · 3 gaps · 130² = 202 800 and Σw'²/(6·500·500) = 0.1352. s' = 90, so the hoops
// leave (1 − 90/1000)² = 0.8281. ρcc = 5890.486/250 000 = 0.0235619. ke = 0.8648 · 0.8281 /
// 0.9764381 = 0.733422. A leg is π·10²/4 = 78.5398 mm²: 4 legs give ρx = 314.159/(100·500)
// = 0.00628319 and f'lx = 0.733422 · 0.00628319 · 400 = 1.843290; 2 legs along Y give half:
// ρy = 0.00314159, f'ly = 0.921645, and f'l is the smaller.
TEST(HoopConfinement, RectangularCoreByHand) {
    HoopTexts t = square_core();
    HoopConfinement c = hoop_confinement(t);
    EXPECT_DOUBLE_EQ(c.clear_spacing, 90.0);
    EXPECT_NEAR(c.bars_clear_x, 130.0, 1e-12);
    EXPECT_NEAR(c.bars_clear_y, 130.0, 1e-12);
    EXPECT_NEAR(c.arching, 0.1352, 1e-12);
    EXPECT_NEAR(c.rho_cc, 0.0235619, 1e-7);
    EXPECT_NEAR(c.ke, 0.733422, 1e-6);
    EXPECT_NEAR(c.rho_x, 0.00628319, 1e-8);
    EXPECT_NEAR(c.flx, 1.843290, 1e-6);
    EXPECT_NEAR(c.fly, c.flx, 1e-12);
    EXPECT_EQ(confining_stress_text(c), "1.843");

    t.legs_y = "2";
    c = hoop_confinement(t);
    EXPECT_NEAR(c.rho_y, 0.00314159, 1e-8);
    EXPECT_NEAR(c.flx, 1.843290, 1e-6);
    EXPECT_NEAR(c.fly, 0.921645, 1e-6);
    EXPECT_EQ(c.fl, c.fly);
    EXPECT_EQ(confining_stress_text(c), "0.9216");
}

// A circle of ds = 500 with the same 12 bars: ρcc = 7500/250 000 = 0.03 exactly (π cancels);
// ρs = 4 · 78.5398/(500 · 100) = 0.00628319. Hoops: ke = 0.91²/0.97 = 0.853711 and
// f'l = ½ · 0.853711 · 0.00628319 · 400 = 1.072805; a spiral: ke = 0.91/0.97 = 0.938144 and
// f'l = 1.178907.
TEST(HoopConfinement, CircularHoopsAndSpiralByHand) {
    HoopTexts t = square_core();
    t.form = HoopForm::CircularHoops;
    t.bars_x = t.bars_y = t.legs_x = t.legs_y = t.core_y = "not read for a circle";
    HoopConfinement c = hoop_confinement(t);
    EXPECT_NEAR(c.rho_cc, 0.03, 1e-15);
    EXPECT_NEAR(c.rho_x, 0.00628319, 1e-8);
    EXPECT_EQ(c.arching, 0.0);
    EXPECT_NEAR(c.ke, 0.853711, 1e-6);
    EXPECT_NEAR(c.fl, 1.072805, 1e-6);
    EXPECT_EQ(c.flx, c.fly);

    t.form = HoopForm::Spiral;
    c = hoop_confinement(t);
    EXPECT_NEAR(c.ke, 0.938144, 1e-6);
    EXPECT_NEAR(c.fl, 1.178907, 1e-6);
}

// Closer hoops and more legs confine more; f'l grows with fyh in proportion.
TEST(HoopConfinement, MoreSteelConfinesMore) {
    HoopTexts t = square_core();
    const double base = hoop_confinement(t).fl;
    t.spacing = "50";
    EXPECT_GT(hoop_confinement(t).fl, 2 * base);  // ρ doubles and ke rises
    t = square_core();
    t.fyh = "800";
    EXPECT_NEAR(hoop_confinement(t).fl, 2 * base, 1e-12);
    t = square_core();
    t.bars_x = t.bars_y = "2";  // corner bars only: the arches take more of the core
    EXPECT_LT(hoop_confinement(t).fl, base);
}

TEST(HoopConfinement, HoopsThatConfineNothingAreRefused) {
    struct Case {
        HoopForm form;
        HoopField field;
        const char* text;
        std::vector<std::string> message;
    };
    const Case cases[] = {
        {HoopForm::Rectangular, HoopField::Spacing, "abc", {"箍筋间距s(mm)", "abc"}},
        {HoopForm::Rectangular,
         HoopField::Spacing,
         "10",
         {"“箍筋间距s(mm)”为 10", "箍筋直径（10 mm）"}},
        {HoopForm::Rectangular,
         HoopField::Spacing,
         "1200",
         {"“箍筋间距s(mm)”为 1200", "两倍（1000 mm）"}},
        {HoopForm::Spiral, HoopField::Spacing, "1011", {"“箍筋间距s(mm)”为 1011"}},
        {HoopForm::Rectangular,
         HoopField::BarsX,
         "1",
         {"“X向每边纵筋根数（含角筋）”为 1", "2 到 10000"}},
        {HoopForm::Rectangular,
         HoopField::BarsY,
         "20",
         {"“Y向每边纵筋根数（含角筋）”为 20", "净距"}},
        {HoopForm::Rectangular, HoopField::LegsX, "1", {"“X向箍筋肢数”为 1"}},
        {HoopForm::Rectangular,
         HoopField::BarsArea,
         "250000",
         {"“纵筋总面积As(mm²)”为 250000", "核心的面积"}},
        {HoopForm::CircularHoops, HoopField::CoreX, "0", {"“核心直径ds(mm)”为 0", "1 到 100000"}},
        {HoopForm::Rectangular,
         HoopField::YieldStrength,
         "1e-320",
         {"“箍筋屈服强度fyh(MPa)”为 1e-320"}},
    };
    for (const Case& c : cases) {
        HoopTexts t = square_core();
        t.form = c.form;
        t.text(c.field) = c.text;
        try {
            hoop_confinement(t);
            ADD_FAILURE() << c.text << " accepted";
        } catch (const InputError& e) {
            for (const std::string& part : c.message)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }
    // A long thin core with corner bars only: the arches between them cover the whole core.
    HoopTexts thin = square_core();
    thin.core_x = "1500";
    thin.core_y = "300";
    thin.bars_x = thin.bars_y = "2";
    EXPECT_THROW(hoop_confinement(thin), InputError);
}

}  // namespace
}  // namespace zelqor
