// The cross of two I-shapes (types 3 and 7): its steel counted once where the webs cross, and
// shapes that would overlap each other, the bars or the cover refused with the reason.
#include <gtest/gtest.h>

#include <string>

#include "mesh_fixture.h"
#include "text/input_error.h"

namespace zelqor::test {
namespace {

// The cross of the type 3 example: 1000 × 1000, cover 50, one row of four bars of 25 on each
// face and a corner bar; both shapes 600 × 300 × 28 × 16, 8 flange and 4 web cells.
const std::initializer_list<std::pair<Field, const char*>> kExample = {
    {Field::SectionWidth, "1000"},     {Field::SectionDepth, "1000"},
    {Field::CoverOrWall, "50"},        {Field::XBarRows, "1"},
    {Field::XBarsPerRow, "4"},         {Field::YBarRows, "1"},
    {Field::YBarsPerRow, "4"},         {Field::MeshDivisionsX, "20"},
    {Field::MeshDivisionsY, "20"},     {Field::ShapeYDepth, "600"},
    {Field::ShapeYFlangeWidth, "300"}, {Field::ShapeYFlangeThickness, "28"},
    {Field::ShapeYWebThickness, "16"}, {Field::ShapeXDepth, "600"},
    {Field::ShapeXFlangeWidth, "300"}, {Field::ShapeXFlangeThickness, "28"},
    {Field::ShapeXWebThickness, "16"}, {Field::FlangeDivisions, "8"},
    {Field::WebDivisions, "4"}};

SectionModel example(int type, std::initializer_list<std::pair<Field, const char*>> more) {
    FormInputs in = panel(type, kExample);
    for (const auto& [control, text] : more) in.set(control, text);
    SectionModel m;
    INPUT(in, m);
    m.FIB = mesh_fibers(m);
    return m;
}

// The steel by hand: each shape's two flanges b·tf and its web (h − 2·tf)·tw, less the
// rectangle tw_Y × tw_X where the webs cross, which the Y web holds. Odd web counts, webs of
// different thickness and a circle give the same.
TEST(SteelCross, TheWebCrossingCountsOnce) {
    struct Case {
        int type;
        std::initializer_list<std::pair<Field, const char*>> changes;
        double steel;
        int web_x_cells;  // the X web's cells: two pieces of ⌈NDIV_WEB/2⌉
    };
    const double flanges = 4 * 300.0 * 28;
    const Case cases[] = {
        {3, {}, flanges + 544 * 16 + 544 * 16 - 16 * 16, 4},  // 51 008 − 256 = 50 752
        {3, {{Field::WebDivisions, "5"}}, flanges + 544 * 16 + 544 * 16 - 16 * 16, 6},
        {3, {{Field::ShapeYWebThickness, "30"}}, flanges + 544 * 30 + 544 * 16 - 30 * 16, 4},
        {7, {{Field::ShapeXWebThickness, "25"}}, flanges + 544 * 16 + 544 * 25 - 16 * 25, 4},
    };
    for (const Case& c : cases) {
        const SectionModel m = example(c.type, c.changes);
        SCOPED_TRACE(::testing::Message() << "type " << c.type << ", steel " << c.steel);
        EXPECT_NEAR(total_area(m, FT_STEEL), c.steel, 1e-9 * c.steel);
        EXPECT_EQ(fiber_count(m), m.FIB.size());
        // The X web is the last block: its cells lie beside the Y web, none over the centre.
        const double tw_y = m.TW_Y, inner = m.HS_X / 2 - m.TF_X;
        double web_x = 0;
        for (int i = m.FIB.size() - c.web_x_cells + 1; i <= m.FIB.size(); ++i) {
            const TFIB& f = m.FIB[i];
            EXPECT_EQ(f.Y, 0.0);
            EXPECT_GE(std::fabs(f.X) - (f.POS[2] - f.POS[0]) / 2, tw_y / 2 - 1e-9) << i;
            EXPECT_LE(std::fabs(f.X) + (f.POS[2] - f.POS[0]) / 2, inner + 1e-9) << i;
            web_x += f.A;
        }
        EXPECT_NEAR(web_x, (2 * inner - tw_y) * m.TW_X, 1e-9 * web_x);
    }
}

// Each refusal names the box and says why; touching is not overlapping.
TEST(SteelCross, OverlapsAreRefusedWithTheReason) {
    struct Case {
        int type;
        std::initializer_list<std::pair<Field, const char*>> changes;
        const char* label;   // nullptr: accepted
        const char* reason;  // a part of the message
    };
    const Case cases[] = {
        // The command line's --set Edit42=980 --set Edit43=980 --set Edit46=980 --set Edit47=980.
        {3,
         {{Field::ShapeYDepth, "980"},
          {Field::ShapeYFlangeWidth, "980"},
          {Field::ShapeXDepth, "980"},
          {Field::ShapeXFlangeWidth, "980"}},
         "型钢Y方向：截面高度h",
         "型钢伸入了保护层"},
        {3, {{Field::ShapeXFlangeWidth, "920"}}, "型钢X方向：截面宽度b", "型钢伸入了保护层"},
        {7,
         {{Field::ShapeYDepth, "860"}, {Field::ShapeYFlangeWidth, "300"}},
         "型钢Y方向：截面高度h",
         "钢筋中心所在的圆"},
        {3,
         {{Field::ShapeYDepth, "700"},
          {Field::ShapeYFlangeWidth, "700"},
          {Field::ShapeXDepth, "700"},
          {Field::ShapeXFlangeWidth, "700"}},
         "型钢Y方向：截面宽度b",
         "翼缘在角部重叠"},
        {3,
         {{Field::ShapeYDepth, "70"}},
         "型钢Y方向：截面高度h",
         "另一型钢的腹板会穿过本型钢的翼缘"},
        {7, {{Field::ShapeXDepth, "70"}}, "型钢X方向：截面高度h", "腹板会穿过"},
        {3, {{Field::ShapeYDepth, "880"}}, "型钢Y方向：截面高度h", "型钢的翼缘与一根钢筋重叠"},
        {3,
         {{Field::ShapeYFlangeWidth, "880"}, {Field::ShapeXFlangeWidth, "200"}},
         "型钢Y方向：截面宽度b",
         "与一根钢筋重叠"},
        {7,
         {{Field::ShapeYDepth, "890"}, {Field::ShapeYFlangeWidth, "40"}},
         "型钢Y方向：截面高度h",
         "与一根钢筋重叠"},
        // Flanges meeting edge to edge, a flange on the face of a bar: accepted.
        {3,
         {{Field::ShapeYDepth, "700"},
          {Field::ShapeYFlangeWidth, "644"},
          {Field::ShapeXDepth, "700"},
          {Field::ShapeXFlangeWidth, "644"}},
         nullptr,
         ""},
        {4, {{Field::ShapeYDepth, "875"}}, nullptr, ""},
    };
    for (const Case& c : cases) {
        FormInputs in = panel(c.type, kExample);
        for (const auto& [control, text] : c.changes) in.set(control, text);
        SectionModel m;
        INPUT(in, m);
        try {
            check_mesh_limits(m);
            EXPECT_EQ(c.label, nullptr) << "accepted: type " << c.type << " " << c.reason;
        } catch (const InputError& e) {
            const std::string message = e.what();
            ASSERT_NE(c.label, nullptr) << message;
            EXPECT_NE(message.find(c.label), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace zelqor::test
