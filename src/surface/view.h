#pragma once
#include "model/section_model.h"

namespace zelqor {

// The size of the 3D picture (Image12).
constexpr int VIEW_WIDTH = 639;
constexpr int VIEW_HEIGHT = 504;

// Rounds a pixel coordinate to the nearest integer, halves to even. Values beyond ±1e8 (far
// outside any picture) are clamped there, so a huge or non-finite coordinate never overflows.
int round_pixel(double value);

// Parallel projection of the surface nodes 1..NNODE, the axis nodes 1..4 and the force nodes
// 1..NFNODE, in this order, into their DX, DY for a picture of W × H pixels. Before any surface
// exists VIEW_SCALE is 0 and nothing can be projected: the nodes keep their pixels and the
// result is false.
bool CAL_NODE_POINT(SectionModel& m, int W, int H);

// The fitting half of ZOOM_ALL: from the last projected pixels of the surface nodes, centres the
// picture and scales it so that its larger relative extent fills 80 % of W × H. The centre
// offsets are kept in model units (the pixel midpoint is converted at the scale it was drawn
// with), so fitting a fitted picture leaves it where it is. False when there is no surface node.
bool fit_view(SectionModel& m, int W, int H);

// Mouse buttons of the 3D picture.
enum class ViewButton { Left, Middle, Right };

// Drag modes (DRAG_MODE).
constexpr int DRAG_TURNING = 4;
constexpr int DRAG_MOVING = 2;

// Button pressed at (x, y): left starts turning, middle starts moving, right ends any drag.
void view_mouse_down(SectionModel& m, ViewButton button, int x, int y);

// Mouse at (x, y) in a picture of W × H pixels: turns or moves the view by the step since the
// last position. True when the view changed and must be redrawn.
bool view_mouse_move(SectionModel& m, int x, int y, int W, int H);

// Button released at (x, y): applies the last step and ends the drag. True when the view must be
// redrawn.
bool view_mouse_up(SectionModel& m, int x, int y, int W, int H);

// One wheel step: down zooms in (scale × 0.95), up zooms out (scale / 0.95).
void view_wheel_down(SectionModel& m);
void view_wheel_up(SectionModel& m);

}  // namespace zelqor
