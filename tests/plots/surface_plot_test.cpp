#include "plots/surface_plot.h"

#include <gtest/gtest.h>

#include "pixels.h"
#include "plots/picture_sizes.h"
#include "surface/capacity_check.h"
#include "surface/view.h"

namespace zelqor {
namespace {

using namespace test;

constexpr Colour GREEN = 0x008000;

Canvas view_picture() { return Canvas(SURFACE_PICTURE.width, SURFACE_PICTURE.height); }

// The front view at 10 units per pixel.
SurfaceView front_view() {
    SurfaceView v;
    v.VIEW_SCALE = 10;
    v.VIEW_ANG1 = 0;
    v.VIEW_ANG2 = -90;
    v.AXIS_RX = v.AXIS_RY = v.AXIS_RZ = 1.0;
    return v;
}

// A small wire frame: one ring of four nodes at P = 0 (a diamond), a meridian up to a fifth
// node, the axes and one force node.
SectionModel small_surface() {
    SectionModel m;
    m.NODE = {{1000, 0, 0}, {0, 1000, 0}, {-1000, 0, 0}, {0, -1000, 0}, {1000, 0, 1500}};
    m.FRAME = {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 1, 2}, {1, 5, 3}};
    m.AXIS_NODE = {TNODE{}, TNODE{0, 0, 0}, TNODE{1100, 0, 0}, TNODE{0, 1100, 0},
                   TNODE{0, 0, 2000}};
    m.AXIS_FRAME = {TFRAME{}, TFRAME{1, 2, 4}, TFRAME{1, 3, 4}, TFRAME{1, 4, 4}};
    m.FNODE = {{-500, 0, 1000}};
    return m;
}

TEST(SurfacePicture, BlankBeforeAnySurfaceShowsTheTwoCaptions) {
    SectionModel m;
    SurfaceView v;  // VIEW_SCALE 0
    Canvas c = view_picture();
    DRAW_STRU(c, m, v);
    EXPECT_EQ(pixel(c, 0, 0), BLACK);
    EXPECT_EQ(pixel(c, 638, 503), BLACK);
    EXPECT_GT(count_ink(c, 8, 5, 120, 45), 20);
    EXPECT_EQ(count_ink(c, 1, 50, 638, 503), 0);
    EXPECT_TRUE(text_written_at(c, 8, 5, "Pmm Surface"));
    EXPECT_TRUE(text_written_at(c, 8, 25, "Zelqor"));
}

TEST(SurfacePicture, LinesAxesAndForceDotsAtTheirProjectedPixels) {
    SectionModel m = small_surface();
    SurfaceView v = front_view();
    Canvas c = view_picture();
    DRAW_STRU(c, m, v);
    // Scale 10: the origin at (320, 252) (319.5 to even), node 1 at (420, 252), node 5 at
    // (420, 102), the force node at (270, 152).
    EXPECT_EQ(v.node_pixels[5].DX, 420);
    EXPECT_EQ(v.node_pixels[5].DY, 102);
    EXPECT_EQ(pixel(c, 420, 170), GREY);  // the meridian from node 1 up to node 5
    EXPECT_EQ(pixel(c, 370, 252), RED);   // the X axis, drawn over the ring's middle line
    EXPECT_EQ(pixel(c, 320, 100), RED);   // the P axis up to (320, 52)
    EXPECT_EQ(pixel(c, 320, 51), WHITE);
    // The ring is seen edge-on: nodes 2 and 4 project onto the origin, the ring lies along
    // y = 252 from x = 220 to 420; left of the axis it stays blue.
    EXPECT_EQ(pixel(c, 250, 252), BLUE);
    EXPECT_EQ(pixel(c, 270, 152), GREEN);
    EXPECT_EQ(pixel(c, 267, 152), GREEN);
    EXPECT_EQ(pixel(c, 275, 152), WHITE);
}

// Each axis is named in red beyond its tip, clear of the line; My, seen end-on in the front
// view, beside the origin.
TEST(SurfacePicture, AxesAreNamedAtTheirTips) {
    SectionModel m = small_surface();
    SurfaceView v = front_view();
    Canvas c = view_picture();
    DRAW_STRU(c, m, v);
    // The tips: Mx at (430, 252), P at (320, 52); the origin at (320, 252).
    EXPECT_EQ(v.axis_pixels[2].DX, 430);
    EXPECT_EQ(v.axis_pixels[4].DY, 52);
    // Text is smoothed: its ink is red or reddish.
    const auto red_ink = [&c](int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) {
                const Colour p = pixel(c, x, y);
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                n += r > g + 80 && r > b + 80;
            }
        }
        return n;
    };
    EXPECT_GT(red_ink(432, 238, 480, 268), 15);  // "Mx"
    EXPECT_GT(red_ink(305, 20, 336, 51), 8);     // "P"
    EXPECT_GT(red_ink(322, 254, 370, 280), 15);  // "My"
    EXPECT_EQ(SURFACE_AXIS_NAMES[0], "Mx");
}

TEST(SurfacePicture, CombinationsAboveCapacityAreRedTheOthersGreen) {
    SectionModel m = small_surface();
    m.FNODE.push_back({500, 0, 500});  // at (370, 202)
    CapacityCheck check;
    check.rows = {{2, 500, 500, 0, CapacityState::Ratio, 1.5},
                  {1, 1000, -500, 0, CapacityState::Ratio, 0.5}};
    mark_exceeding(m, check);
    SurfaceView v = front_view();
    Canvas c = view_picture();
    DRAW_STRU(c, m, v);
    EXPECT_EQ(pixel(c, 370, 202), RED);
    EXPECT_EQ(count_colour(c, RED, 364, 196, 376, 208), count_ink(c, 364, 196, 376, 208));
    EXPECT_EQ(pixel(c, 270, 152), GREEN);
    EXPECT_EQ(count_colour(c, RED, 264, 146, 276, 158), 0);

    // A check without any combination above 1 leaves every dot green.
    check.rows[0].ratio = 0.9;
    mark_exceeding(m, check);
    DRAW_STRU(c, m, v);
    EXPECT_EQ(pixel(c, 370, 202), GREEN);
}

TEST(SurfacePicture, TurnedViewShowsTheRingAsADiamond) {
    SectionModel m = small_surface();
    SurfaceView v = front_view();
    v.VIEW_ANG2 = 0;  // looking down the P axis: w = -v
    Canvas c = view_picture();
    DRAW_STRU(c, m, v);
    // Node 2 (0, 1000) lies 100 pixels above the centre; the ring segment 1-2 is blue.
    EXPECT_EQ(v.node_pixels[2].DY, 152);
    EXPECT_EQ(pixel(c, 370, 202), BLUE);
}

TEST(SurfacePicture, ZoomAllFitsAndRedrawsButNeedsASurface) {
    SectionModel m = small_surface();
    SurfaceView v = front_view();
    Canvas c = view_picture();
    DRAW_STRU(c, m, v);
    ZOOM_ALL(c, m, v);
    // The nodes span 200 pixels across and 150 down: the width rules, 200 -> 0.8 · 639.
    const std::vector<ViewPixel>& px = v.node_pixels;
    EXPECT_NEAR(px[1].DX - px[3].DX, 0.8 * 639, 1.0);
    EXPECT_NEAR(px[1].DY - px[5].DY, 150 * 0.8 * 639 / 200, 1.0);
    EXPECT_EQ(pixel(c, px[1].DX, (px[1].DY + px[5].DY) / 2), GREY);

    SectionModel empty;
    SurfaceView unused = front_view();
    Canvas untouched = view_picture();
    ZOOM_ALL(untouched, empty, unused);
    EXPECT_EQ(count_ink(untouched, 0, 0, 639, 504), 0);
}

}  // namespace
}  // namespace zelqor
