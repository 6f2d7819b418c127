#include "surface/view.h"

#include <algorithm>
#include <cmath>

namespace zelqor {

namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr double kPixelLimit = 1e8;
constexpr double kWheelFactor = 0.95;

void project(const SectionModel& m, TNODE& n, int W, int H) {
    const double x = n.X * m.AXIS_RX;
    const double y = n.Y * m.AXIS_RY;
    const double z = n.Z * m.AXIS_RZ;
    const double a = m.VIEW_ANG1 * kDegree;
    const double b = m.VIEW_ANG2 * kDegree;
    const double u = x * std::cos(a) - y * std::sin(a);
    const double v = x * std::sin(a) + y * std::cos(a);
    const double w = z * std::sin(b) - v * std::cos(b);
    n.DX = round_pixel(W / 2.0 + (u - m.VIEW_CX) / m.VIEW_SCALE);
    n.DY = round_pixel(H / 2.0 + (w - m.VIEW_CY) / m.VIEW_SCALE);
}

// An angle whose magnitude passes 360 degrees starts again at 0.
double wrap_angle(double angle) { return std::fabs(angle) > 360.0 ? 0.0 : angle; }

void apply_drag_step(SectionModel& m, int x, int y, int W, int H) {
    if (m.DRAG_MODE == DRAG_MOVING) {
        m.VIEW_CX -= (x - m.DRAG_X) * m.VIEW_SCALE;
        m.VIEW_CY -= (y - m.DRAG_Y) * m.VIEW_SCALE;
    } else {
        m.VIEW_ANG1 = wrap_angle(m.VIEW_ANG1 + static_cast<double>(x - m.DRAG_X) / W * 180.0);
        m.VIEW_ANG2 = wrap_angle(m.VIEW_ANG2 + static_cast<double>(y - m.DRAG_Y) / H * 180.0);
    }
    m.DRAG_X = x;
    m.DRAG_Y = y;
}

bool dragging(const SectionModel& m) {
    return m.DRAG_MODE == DRAG_MOVING || m.DRAG_MODE == DRAG_TURNING;
}

}  // namespace

int round_pixel(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(value, -kPixelLimit, kPixelLimit)));
}

bool CAL_NODE_POINT(SectionModel& m, int W, int H) {
    if (m.VIEW_SCALE == 0.0) return false;
    const int nnode = std::min<int>(m.NNODE, static_cast<int>(m.NODE.size()) - 1);
    for (int i = 1; i <= nnode; ++i) project(m, m.NODE[i], W, H);
    for (int i = 1; i <= 4; ++i) project(m, m.AXIS_NODE[i], W, H);
    const int nforce = std::min<int>(m.NFNODE, static_cast<int>(m.FNODE.size()) - 1);
    for (int i = 1; i <= nforce; ++i) project(m, m.FNODE[i], W, H);
    return true;
}

bool fit_view(SectionModel& m, int W, int H) {
    const int nnode = std::min<int>(m.NNODE, static_cast<int>(m.NODE.size()) - 1);
    if (nnode < 1) return false;
    int xmax = m.NODE[1].DX, xmin = xmax, ymax = m.NODE[1].DY, ymin = ymax;
    for (int i = 2; i <= nnode; ++i) {
        xmax = std::max(xmax, m.NODE[i].DX);
        xmin = std::min(xmin, m.NODE[i].DX);
        ymax = std::max(ymax, m.NODE[i].DY);
        ymin = std::min(ymin, m.NODE[i].DY);
    }
    // The pixel midpoint, moved to the centre of the picture, in model units of the old scale.
    const double scale = m.VIEW_SCALE == 0.0 ? 1.0 : m.VIEW_SCALE;
    m.VIEW_CX += ((xmax + xmin) / 2.0 - W / 2.0) * scale;
    m.VIEW_CY += ((ymax + ymin) / 2.0 - H / 2.0) * scale;
    const double f = std::max((ymax - ymin) / (0.8 * H), (xmax - xmin) / (0.8 * W));
    m.VIEW_SCALE = f == 0.0 ? 1.0 : scale * f;
    return true;
}

void view_mouse_down(SectionModel& m, ViewButton button, int x, int y) {
    switch (button) {
        case ViewButton::Left:
            m.DRAG_X = x;
            m.DRAG_Y = y;
            m.DRAG_MODE = DRAG_TURNING;
            break;
        case ViewButton::Middle:
            m.DRAG_X = x;
            m.DRAG_Y = y;
            m.DRAG_MODE = DRAG_MOVING;
            break;
        case ViewButton::Right: m.DRAG_MODE = 0; break;
    }
}

bool view_mouse_move(SectionModel& m, int x, int y, int W, int H) {
    if (!dragging(m)) return false;
    apply_drag_step(m, x, y, W, H);
    return true;
}

bool view_mouse_up(SectionModel& m, int x, int y, int W, int H) {
    if (!dragging(m)) return false;
    apply_drag_step(m, x, y, W, H);
    m.DRAG_MODE = m.DRAG_MODE == DRAG_MOVING ? 1 : 3;
    return true;
}

void view_wheel_down(SectionModel& m) { m.VIEW_SCALE *= kWheelFactor; }
void view_wheel_up(SectionModel& m) { m.VIEW_SCALE /= kWheelFactor; }

}  // namespace zelqor
