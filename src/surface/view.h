#pragma once
#include <array>
#include <vector>

#include "model/section_model.h"

namespace zelqor {

// The size of the 3D picture (Image12).
constexpr int VIEW_WIDTH = 639;
constexpr int VIEW_HEIGHT = 504;

// A node's pixel in the 3D picture.
struct ViewPixel {
    int DX = 0;
    int DY = 0;
};

// How the P-M-M surface of a model is looked at: owned by whoever shows the picture (the window,
// the command-line tool), never by the model. Scale in model units per pixel, angles in degrees,
// the centre in model units; the axis factors stretch Mx, My and P before the projection.
struct SurfaceView {
    double VIEW_SCALE = 0.0;  // 0: no surface shown yet
    double VIEW_ANG1 = 0.0;
    double VIEW_ANG2 = 0.0;
    double VIEW_CX = 0.0;
    double VIEW_CY = 0.0;
    double AXIS_RX = 0.0, AXIS_RY = 0.0, AXIS_RZ = 0.0;
    int DRAG_MODE = 0;
    int DRAG_X = 0, DRAG_Y = 0;
    int selected_force = 0;  // the force node (1..NFNODE) ringed in the picture; 0: none

    // The pixels of the last picture, by the index of the node they show: surface nodes
    // NODE[1..NNODE], axis nodes AXIS_NODE[1..4] and force nodes FNODE[1..NFNODE].
    std::vector<ViewPixel> node_pixels = std::vector<ViewPixel>(1);
    std::array<ViewPixel, 5> axis_pixels{};
    std::vector<ViewPixel> force_pixels = std::vector<ViewPixel>(1);
};

// A new surface of `m` is shown: scale 1, angles 0 and −90 (the front view); the centre, the
// axis factors and the drag stay. The pixel tables get an entry for each node of the model and
// keep the pixels of the last picture (the first fit of ZOOM_ALL starts from them); new entries
// are 0.
void show_new_surface(SurfaceView& v, const SectionModel& m);

// Rounds a pixel coordinate to the nearest integer, halves to even. Values beyond ±1e8 (far
// outside any picture) are clamped there, so a huge or non-finite coordinate never overflows.
int round_pixel(double value);

// Parallel projection of the surface nodes 1..NNODE, the axis nodes 1..4 and the force nodes
// 1..NFNODE of `m`, in this order, into the pixels of `v` for a picture of W × H pixels. Before
// any surface is shown VIEW_SCALE is 0 and nothing can be projected: the pixels stay and the
// result is false.
bool CAL_NODE_POINT(const SectionModel& m, SurfaceView& v, int W, int H);

// The fitting half of ZOOM_ALL: from the last projected pixels of the surface nodes, centres the
// picture and scales it so that its larger relative extent fills 80 % of W × H. The centre
// offsets are kept in model units (the pixel midpoint is converted at the scale it was drawn
// with), so fitting a fitted picture leaves it where it is. False when there is no surface node.
bool fit_view(const SectionModel& m, SurfaceView& v, int W, int H);

// Mouse buttons of the 3D picture.
enum class ViewButton { Left, Middle, Right };

// Drag modes (DRAG_MODE).
constexpr int DRAG_TURNING = 4;
constexpr int DRAG_MOVING = 2;

// Button pressed at (x, y): left starts turning, middle starts moving, right ends any drag.
void view_mouse_down(SurfaceView& v, ViewButton button, int x, int y);

// Mouse at (x, y) in a picture of W × H pixels: turns or moves the view by the step since the
// last position. True when the view changed and must be redrawn.
bool view_mouse_move(SurfaceView& v, int x, int y, int W, int H);

// Button released at (x, y): applies the last step and ends the drag. True when the view must be
// redrawn.
bool view_mouse_up(SurfaceView& v, int x, int y, int W, int H);

// One wheel step: down zooms in (scale × 0.95), up zooms out (scale / 0.95).
void view_wheel_down(SurfaceView& v);
void view_wheel_up(SurfaceView& v);

}  // namespace zelqor
