#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/section_model.h"

namespace zelqor {

struct OutlinePoint {
    double x = 0.0, y = 0.0;
};

// The outline on which the concrete limit strain is checked: the points of the section farthest
// out in every direction. A convex polygon given by its corners (a rectangle's four), with the
// corners of an axis-parallel rectangle rounded to `corner_radius`: each arc's centre lies
// `corner_radius` in from both sides. A circle of diameter D is its bounding square D × D
// rounded to D/2; a rectangle has sharp corners (radius 0), and so would any other polygon.
struct LimitOutline {
    std::vector<OutlinePoint> corners;
    double corner_radius = 0.0;

    // The width plus the height of the corners' bounding box (B + H of a rectangle).
    double breadth() const;
};

// The outline of the section: for a kind with a circular outline the circle of diameter SEC_H,
// else the rectangle B × H, both centred on the origin (also for a SEC_TYPE no kind has).
// Corners in the order bottom left, bottom right, top right, top left.
LimitOutline limit_outline(const SectionVars& v);

// The least and greatest value over the outline.
struct OutlineExtent {
    double low = 0.0, high = 0.0;
};

// How far a corner rounded to radius r lies inside its sharp corner along the gradient (a, b)
// of a linear function: r·(|a| + |b| − √(a² + b²)), written without the cancellation.
double rounding_inset(double r, double a, double b);

// The least and greatest of the linear function along(x, y) = a·x + b·y over the outline.
// `along` is evaluated at each corner as the caller writes it, so a sharp polygon gives exactly
// the caller's own bits. A rounded corner lies rounding_inset inside its sharp corner: nothing
// along an axis, and an inset below the rounding of the corner's value is none either (a line
// parallel to an axis within the rounding of its slope touches the circle where it touches the
// square), so along the axes a circle reaches exactly its square's value.
template <class Along>
OutlineExtent outline_extent(const LimitOutline& o, Along along, double a, double b) {
    if (o.corners.empty()) return {};
    const double first = along(o.corners[0].x, o.corners[0].y);
    OutlineExtent e{first, first};
    for (size_t k = 1; k < o.corners.size(); ++k) {
        const double value = along(o.corners[k].x, o.corners[k].y);
        e.high = std::max(e.high, value);
        e.low = std::min(e.low, value);
    }
    if (o.corner_radius != 0) {
        const double inset = rounding_inset(o.corner_radius, a, b);
        constexpr double kUnitRoundoff = 0x1p-53;
        if (inset > kUnitRoundoff * std::fabs(e.high)) e.high -= inset;
        if (inset > kUnitRoundoff * std::fabs(e.low)) e.low += inset;
    }
    return e;
}

}  // namespace zelqor
