#include "model/limit_outline.h"

#include "model/section_kinds.h"

namespace zelqor {

double LimitOutline::breadth() const {
    if (corners.empty()) return 0.0;
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const OutlinePoint& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return (x1 - x0) + (y1 - y0);
}

double rounding_inset(double r, double a, double b) {
    const double x = std::fabs(a), y = std::fabs(b);
    const double sum = x + y + std::hypot(x, y);
    return sum > 0 ? r * (2 * x * y / sum) : 0.0;
}

LimitOutline limit_outline(const SectionVars& v) {
    const double B = v.SEC_B, H = v.SEC_H;
    LimitOutline o;
    o.corners = {{-B / 2, -H / 2}, {B / 2, -H / 2}, {B / 2, H / 2}, {-B / 2, H / 2}};
    const SectionKind* kind = find_section_kind(v.SEC_TYPE);
    if (kind != nullptr && kind->circular) o.corner_radius = H / 2;
    return o;
}

}  // namespace zelqor
