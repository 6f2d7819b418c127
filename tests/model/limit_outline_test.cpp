#include "model/limit_outline.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "mesh_fixture.h"

namespace zelqor::test {
namespace {

bool same_bits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The extent of t·x − y, as the plane searches write it.
OutlineExtent slope_extent(const LimitOutline& o, double t) {
    return outline_extent(
        o, [t](double x, double y) { return t * x - y; }, t, -1.0);
}

// A rectangle's extent is its corners' values, to the bit; a circle's is its radius times the
// gradient's length in every direction; along the axes, where the circle touches its square,
// the square's corner values to the bit, the slope tan 90° of the P-M search about Y included.
TEST(LimitOutline, RectangleCornersAndCircleRadius) {
    SectionModel rect;
    INPUT(panel(1, {{Field::SectionWidth, "600"}, {Field::SectionDepth, "900"}}), rect);
    const LimitOutline r = limit_outline(rect);
    EXPECT_EQ(r.corner_radius, 0.0);
    EXPECT_EQ(r.breadth(), 1500.0);

    SectionModel circ;
    INPUT(panel(2, {{Field::SectionWidth, "2200"}}), circ);
    const LimitOutline c = limit_outline(circ);
    EXPECT_EQ(c.corner_radius, 1100.0);
    LimitOutline square = c;
    square.corner_radius = 0;

    const double tan90 = std::tan(90 * kDeg);
    for (double t : {0.0, 1e-4, 0.3, 1.0, -2.5, 100.0, tan90, -tan90}) {
        SCOPED_TRACE(t);
        const OutlineExtent e = slope_extent(r, t);
        double high = -HUGE_VAL, low = HUGE_VAL;
        for (const OutlinePoint& p : r.corners) {
            high = std::fmax(high, t * p.x - p.y);
            low = std::fmin(low, t * p.x - p.y);
        }
        EXPECT_TRUE(same_bits(e.high, high) && same_bits(e.low, low));

        const OutlineExtent round = slope_extent(c, t);
        const double reach = 1100 * std::sqrt(1 + t * t);
        EXPECT_NEAR(round.high, reach, 1e-14 * reach);
        EXPECT_NEAR(round.low, -reach, 1e-14 * reach);
        if (t == 0 || std::fabs(t) == tan90) {
            const OutlineExtent sq = slope_extent(square, t);
            EXPECT_TRUE(same_bits(round.high, sq.high) && same_bits(round.low, sq.low));
        }
    }
    // The distance along a unit direction reaches the radius either way, whatever the angle.
    for (double deg = 0; deg < 360; deg += 7.5) {
        const double s = std::sin(deg * kDeg), co = std::cos(deg * kDeg);
        const OutlineExtent d = outline_extent(
            c, [&](double x, double y) { return x * s + y * co; }, s, co);
        EXPECT_NEAR(d.high, 1100, 1e-12) << deg;
        EXPECT_NEAR(d.low, -1100, 1e-12) << deg;
    }
}

}  // namespace
}  // namespace zelqor::test
