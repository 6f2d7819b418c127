// The hoop calculation's core and bars taken from the section's own boxes.
#include "input/hoop_section.h"

#include <gtest/gtest.h>

#include <string>

#include "text/input_error.h"

namespace zelqor {
namespace {

FormInputs section(int type) {
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionType, std::to_string(type - 1));
    return in;
}

HoopTexts hoops(const char* hoop_d) {
    HoopTexts t;
    t.hoop_d = hoop_d;
    t.spacing = "100";
    return t;
}

// The default rectangle: B = H = 2200, bar centres 40 in, bars of 25 (12 a row, 2 rows on each
// face, one bar of 25 at each corner). Hoops of 12 round the corner bars: bc = dc = 2120 + 25
// + 12 = 2157; 12 + 2 bars along each face. Every bar: 96 face bars and 4 corners of
// 3.14·25²/4 = 490.625 each, 49 062.5 mm².
TEST(HoopSection, RectangleCoreAndBarsFromTheSection) {
    const HoopTexts t = hoop_texts_from_section(section(1), hoops("12"));
    EXPECT_EQ(t.form, HoopForm::Rectangular);
    EXPECT_EQ(t.core_x, "2157");
    EXPECT_EQ(t.core_y, "2157");
    EXPECT_EQ(t.bars_x, "14");
    EXPECT_EQ(t.bars_y, "14");
    EXPECT_EQ(t.bar_d, "25");
    EXPECT_EQ(t.bars_area, "49062.5");
    EXPECT_EQ(t.hoop_d, "12");
    EXPECT_EQ(t.spacing, "100");  // what the section does not know stays

    FormInputs only_corners = section(1);
    only_corners.set(Field::XBarRows, "0");
    only_corners.set(Field::SectionDepth, "1000");
    const HoopTexts c = hoop_texts_from_section(only_corners, hoops("10"));
    EXPECT_EQ(c.bars_x, "2");
    EXPECT_EQ(c.bars_y, "14");
    EXPECT_EQ(c.core_y, "955");
}

// The default circle: D = 2200, two rings of 12 bars of 25: ds = 2120 + 25 + 10 = 2155, every
// bar 24 · 490.625 = 11 775 mm². A spiral chosen stays a spiral.
TEST(HoopSection, CircleCoreAndBarsFromTheSection) {
    HoopTexts typed = hoops("10");
    HoopTexts t = hoop_texts_from_section(section(2), typed);
    EXPECT_EQ(t.form, HoopForm::CircularHoops);
    EXPECT_EQ(t.core_x, "2155");
    EXPECT_EQ(t.bars_area, "11775");
    typed.form = HoopForm::Spiral;
    EXPECT_EQ(hoop_texts_from_section(section(7), typed).form, HoopForm::Spiral);
}

TEST(HoopSection, TubesAndRefusedTextsGiveNothing) {
    for (int tube : {5, 6}) {
        try {
            hoop_texts_from_section(section(tube), hoops("10"));
            ADD_FAILURE() << "type " << tube << " accepted";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find("钢管混凝土柱"), std::string::npos) << e.what();
        }
    }
    FormInputs bad = section(1);
    bad.set(Field::SectionWidth, "x");
    EXPECT_THROW(hoop_texts_from_section(bad, hoops("10")), InputError);
    EXPECT_THROW(hoop_texts_from_section(section(1), hoops("")), InputError);
}

}  // namespace
}  // namespace zelqor
