#include "plots/canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRawFont>
#include <QTextLayout>

#include "pixels.h"
#include "plots/fonts.h"

namespace zelqor {
namespace {

using namespace test;

TEST(Canvas, RectangleCoversX1ToX2MinusOne) {
    Canvas c(20, 20);
    c.set_pen_colour(BLACK);
    c.set_brush_colour(RED);
    c.Rectangle(2, 3, 8, 9);
    EXPECT_EQ(pixel(c, 2, 3), BLACK);
    EXPECT_EQ(pixel(c, 7, 8), BLACK);  // bottom-right corner of the frame
    EXPECT_EQ(pixel(c, 8, 5), WHITE);
    EXPECT_EQ(pixel(c, 5, 9), WHITE);
    EXPECT_EQ(pixel(c, 3, 4), RED);
    EXPECT_EQ(pixel(c, 6, 7), RED);
    EXPECT_EQ(count_colour(c, RED, 0, 0, 20, 20), 4 * 4);  // inside the frame: 3..6 by 4..7
}

TEST(Canvas, ClearBrushLeavesTheInsideAlone) {
    Canvas c(20, 20);
    c.set_brush_colour(RED);
    c.Rectangle(0, 0, 20, 20);
    c.set_brush_style(BrushStyle::Clear);
    c.set_pen_colour(BLUE);
    c.Rectangle(5, 5, 10, 10);
    EXPECT_EQ(pixel(c, 5, 5), BLUE);
    EXPECT_EQ(pixel(c, 7, 7), RED);
}

TEST(Canvas, EllipseStaysInsideItsBox) {
    Canvas c(30, 30);
    c.set_brush_colour(RED);
    c.Ellipse(5, 5, 15, 15);
    EXPECT_EQ(pixel(c, 10, 10), RED);
    EXPECT_EQ(pixel(c, 5, 10), BLACK);   // leftmost column of the box
    EXPECT_EQ(pixel(c, 14, 10), BLACK);  // rightmost column: x2 - 1
    EXPECT_EQ(count_ink(c, 15, 0, 30, 30), 0);
    EXPECT_EQ(count_ink(c, 0, 15, 30, 30), 0);
    EXPECT_EQ(pixel(c, 5, 5), WHITE);  // the corner of the box is outside the ellipse
}

TEST(Canvas, ThinLineLeavesItsEndPixel) {
    Canvas c(20, 20);
    c.MoveTo(2, 4);
    c.LineTo(10, 4);
    EXPECT_EQ(pixel(c, 2, 4), BLACK);
    EXPECT_EQ(pixel(c, 9, 4), BLACK);
    EXPECT_EQ(pixel(c, 10, 4), WHITE);
    // The pen moved to the end: the next line starts there.
    c.LineTo(10, 12);
    EXPECT_EQ(pixel(c, 10, 4), BLACK);
    EXPECT_EQ(pixel(c, 10, 11), BLACK);
    EXPECT_EQ(pixel(c, 10, 12), WHITE);
}

TEST(Canvas, PolygonIsFilledAndFramed) {
    Canvas c(20, 20);
    c.set_brush_colour(LIME);
    c.Polygon({{2, 2}, {12, 2}, {12, 12}, {2, 12}, {2, 2}});
    EXPECT_EQ(pixel(c, 2, 2), BLACK);
    EXPECT_EQ(pixel(c, 12, 12), BLACK);
    EXPECT_EQ(pixel(c, 7, 7), LIME);
    EXPECT_EQ(pixel(c, 13, 7), WHITE);
}

TEST(Canvas, TextIsPlacedByItsTopLeftCornerOpaqueOnASolidBrush) {
    Canvas c(200, 60);
    c.set_brush_colour(AQUA);
    c.TextOut(10, 20, "NFib = 248");
    EXPECT_TRUE(text_written_at(c, 10, 20, "NFib = 248"));
    EXPECT_FALSE(text_written_at(c, 10, 30, "NFib = 248"));
    EXPECT_EQ(count_ink(c, 0, 0, 200, 20), 0);  // nothing above the corner
    EXPECT_EQ(count_ink(c, 0, 0, 10, 60), 0);   // nothing left of it
    EXPECT_EQ(pixel(c, 11, 21), AQUA);          // the ground of the text is the brush
    Canvas clear(200, 60);
    clear.set_brush_style(BrushStyle::Clear);
    clear.TextOut(10, 20, "NFib = 248");
    EXPECT_EQ(count_colour(clear, AQUA, 0, 0, 200, 60), 0);
}

TEST(Canvas, CopiedPictureIsIndependent) {
    Canvas source(10, 10);
    source.set_brush_colour(RED);
    source.Rectangle(0, 0, 10, 10);
    Canvas copy(5, 5);
    copy.copy_picture(source);
    EXPECT_EQ(copy.width(), 10);
    EXPECT_EQ(pixel(copy, 5, 5), RED);
    copy.set_brush_colour(BLUE);
    copy.Rectangle(0, 0, 10, 10);
    EXPECT_EQ(pixel(source, 5, 5), RED);
}

// Without a CJK face Qt draws empty boxes, which look like ink to a pixel probe: check the
// glyphs themselves.
TEST(Fonts, EveryChineseCharacterOfACaptionHasAGlyph) {
    const QString caption =
        QString::fromUtf8("截面类型：矩形叠合柱 外形尺寸 B × H，曲线范围为零，无法绘制");
    for (const QFont& font : {label_font(), caption_font_3d()}) {
        QTextLayout layout(caption, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int checked = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            for (quint32 index : run.glyphIndexes()) {
                EXPECT_NE(index, 0u) << raw.familyName().toStdString() << " has no glyph";
                ++checked;
            }
        }
        EXPECT_GE(checked, caption.size() - 1);
        const QFontMetrics metrics(font);
        for (const QChar ch : caption) {
            if (ch.unicode() > 0x2000) {
                EXPECT_TRUE(metrics.inFont(ch)) << QString(ch).toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace zelqor
