#include "plots/section_plot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "input/section_build.h"
#include "pixels.h"
#include "plots/picture_sizes.h"
#include "section_pictures.h"

namespace zelqor {
namespace {

using namespace test;

// The pixel of a section point at the default picture's scale 0.8 · 447 / 2200.
PixelPoint default_pixel(double x, double y) {
    const double s = 0.8 * 447 / 2200;
    return {static_cast<int>(std::nearbyint(303.5 + s * x)),
            static_cast<int>(std::nearbyint(223.5 - s * y))};
}

const TFIB& first_fiber(const SectionModel& m, int type) {
    for (int k = 1; k <= m.FIB.size(); ++k) {
        if (m.FIB[k].TY == type) return m.FIB[k];
    }
    throw std::runtime_error("no fiber of that type");
}

TEST(SectionPicture, DefaultSectionFillsEightyPercentOfTheHeightCentred) {
    const SectionModel m = built_section(1);
    const Canvas c = section_picture(m);
    EXPECT_DOUBLE_EQ(section_scale(m, 607, 447), 0.8 * 447 / 2200);
    // The outline from (-1100, -1100) to (1100, 1100): pixels 125..482 across, 45..402 down.
    EXPECT_EQ(pixel(c, 125, 45), BLACK);
    EXPECT_EQ(pixel(c, 482, 402), BLACK);
    EXPECT_EQ(pixel(c, 124, 200), WHITE);
    EXPECT_EQ(pixel(c, 483, 200), WHITE);
    EXPECT_EQ(pixel(c, 300, 44), WHITE);
    EXPECT_EQ(pixel(c, 300, 403), WHITE);
    // White ground framed in black.
    EXPECT_EQ(pixel(c, 0, 0), BLACK);
    EXPECT_EQ(pixel(c, 606, 446), BLACK);
    EXPECT_EQ(pixel(c, 550, 300), WHITE);
}

TEST(SectionPicture, FibersHaveTheColoursOfTheirTypes) {
    const SectionModel m = built_section(1);
    const Canvas c = section_picture(m);
    EXPECT_EQ(pixel(c, 300, 230), AQUA);  // core concrete at the centre
    // The 40 mm cover strip on the left: pixels 125 to 131, yellow between frames and bars.
    const PixelPoint edge = default_pixel(-1090, 0);
    EXPECT_EQ(edge.x, 126);
    EXPECT_GT(count_colour(c, YELLOW, 126, 45, 127, 403), 250);
    EXPECT_EQ(count_colour(c, AQUA, 126, 45, 127, 403), 0);
}

TEST(SectionPicture, BarOf25mmHasRadiusTwoPixels) {
    const SectionModel m = built_section(1);
    const Canvas c = section_picture(m);
    const TFIB& bar = first_fiber(m, FT_REBAR);
    ASSERT_EQ(bar.DB, 25);
    const PixelPoint p = default_pixel(bar.X, bar.Y);
    // The circle's box runs from p - 2 to p + 2 (exclusive): a black ring around 2 × 2 red.
    EXPECT_EQ(count_colour(c, RED, p.x - 3, p.y - 3, p.x + 4, p.y + 4), 4);
    EXPECT_EQ(pixel(c, p.x, p.y), RED);
    EXPECT_EQ(pixel(c, p.x - 1, p.y - 1), RED);
    EXPECT_EQ(pixel(c, p.x - 2, p.y), BLACK);
    EXPECT_EQ(pixel(c, p.x + 1, p.y), BLACK);
}

TEST(SectionPicture, TextLinesNameTheTypeTheSizeAndTheFiberCount) {
    const SectionModel m = built_section(1);
    EXPECT_EQ(section_title_line(m), "截面类型：矩形混凝土柱");
    EXPECT_EQ(section_size_line(m), "外形尺寸 B × H = 2200 × 2200 mm");
    EXPECT_EQ(section_count_line(m), "NFib = 248");
    const Canvas c = section_picture(m);
    EXPECT_TRUE(text_written_at(c, 8, 6, section_title_line(m)));
    EXPECT_TRUE(text_written_at(c, 8, 6 + 2 * (c.text_height() + 2), "NFib = 248"));

    SectionModel circle = built_section(2);
    EXPECT_EQ(section_title_line(circle), "截面类型：圆形混凝土柱");
    EXPECT_EQ(section_size_line(circle), "外径 D = 2200 mm");
}

TEST(SectionPicture, WideSectionIsScaledByItsWidth) {
    SectionModel m;
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionWidth, "2400");
    in.set(Field::SectionDepth, "600");
    build_section(m, read_column_input(in));
    const Canvas c = section_picture(m);
    EXPECT_DOUBLE_EQ(section_scale(m, 607, 447), 0.8 * 607 / 2400);
    // 80 % of 607 pixels: from round(303.5 - 242.8) = 61 to round(303.5 + 242.8) = 546.
    EXPECT_EQ(pixel(c, 61, 223), BLACK);
    EXPECT_EQ(pixel(c, 60, 223), WHITE);
    EXPECT_EQ(pixel(c, 546, 223), BLACK);
    EXPECT_EQ(pixel(c, 547, 223), WHITE);
}

TEST(SectionPicture, TubeConcreteOfType8IsCoreConcrete2AndDeductionsLeaveNoTrace) {
    const SectionModel m = built_section(8);
    const Canvas c = section_picture(m);
    // The ring at 0.4 of the tube radius, between the radial lines: concrete (2) inside the tube.
    const double r = 0.4 * m.HS_Y / 2;
    const PixelPoint inside = default_pixel(r * std::cos(0.1), r * std::sin(0.1));
    EXPECT_EQ(pixel(c, inside.x, inside.y), LIME);
    const TFIB& tube = first_fiber(m, FT_STEEL);
    const PixelPoint steel = default_pixel(tube.X, tube.Y);
    EXPECT_EQ(pixel(c, steel.x, steel.y), BLUE);
    EXPECT_EQ(count_colour(c, AQUA, inside.x - 3, inside.y - 3, inside.x + 4, inside.y + 4), 0);
}

TEST(SectionPicture, EmptyTableLeavesGroundAndText) {
    SectionModel m;
    m.SEC_TYPE = 1;
    m.SEC_B = m.SEC_H = 2200;
    const Canvas c = section_picture(m);
    EXPECT_TRUE(text_written_at(c, 8, 6 + 2 * (c.text_height() + 2), "NFib = 0"));
    EXPECT_EQ(count_ink(c, 100, 100, 600, 440), 0);
}

TEST(SectionPicture, ZeroSizeGetsANoteInsteadOfAScale) {
    SectionModel m = built_section(1);
    m.SEC_H = 0;
    EXPECT_EQ(section_scale(m, 607, 447), 0.0);
    const Canvas c = section_picture(m);
    EXPECT_EQ(count_colour(c, AQUA, 0, 0, 607, 447), 0);
    EXPECT_TRUE(
        text_written_at(c, 8, 6 + 3 * (c.text_height() + 2), "截面尺寸必须大于 0，无法绘制。"));
}

}  // namespace
}  // namespace zelqor
