#pragma once
#include <string>
#include <vector>

#include "plots/axis_ticks.h"
#include "plots/canvas.h"

namespace zelqor {

// The common frame of the curve plots: margins of 50 pixels left and right and 20 top and
// bottom, a grid of 5 intervals across and 10 down, the values growing to the right and up.
constexpr int FRAME_SIDE = 50;
constexpr int FRAME_TOP = 20;

// The values at the frame's edges: x across, y up.
struct PlotBounds {
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
};

// A value read under a pixel.
struct PlotValue {
    double x = 0.0, y = 0.0;
};

// A frame on a picture and the values at its edges: where a plot puts its values. The page
// pictures' frame is page_area; the picture window lays out its own (axis_plot.h).
struct PlotArea {
    int left = 0, top = 0, right = 0, bottom = 0;  // the frame's edges in pixels
    PlotBounds b;                                  // the values at the frame's edges

    // The pixel of a value, rounded to the nearest (halves to even). Needs usable bounds.
    PixelPoint pixel(double x, double y) const;
    // The value under a pixel, not rounded and not clamped to the frame.
    PlotValue value_at(double px, double py) const;
};

// The frame of the curve plots on a picture of `c`'s size, with the bounds `b`.
PlotArea page_area(const Canvas& c, const PlotBounds& b);

// True when both ranges are finite and open, so values can be mapped to pixels.
bool bounds_usable(const PlotBounds& b);

// A short note for a plot that cannot map its values: no curve drawn yet (all bounds 0) or a
// degenerate curve. Empty when the bounds are usable.
std::string bounds_note(const PlotBounds& b);

// White picture with a one-pixel black border; then a clear brush, black font and the grey
// frame. The pen is left grey and one pixel wide.
void clear_plot(Canvas& c);
void draw_plot_frame(Canvas& c);

// The labels of the six vertical grid lines (left to right: the x values times
// `x_label_factor`) and of the eleven horizontal ones (bottom to top), `decimals` digits after
// the point.
struct GridLabels {
    std::vector<std::string> across;
    std::vector<std::string> up;
};
GridLabels grid_labels(const PlotBounds& b, int decimals, double x_label_factor = 1.0);

// Six vertical and eleven horizontal grey lines, with the values at the lines written below the
// frame and at the left edge, `decimals` digits after the point. The labels of the vertical
// lines are the x values times `x_label_factor`.
void draw_plot_grid(Canvas& c, const PlotBounds& b, int decimals, double x_label_factor = 1.0);

// Grey grid lines at the values of `across` (vertical lines) and `up` (horizontal ones) in
// `area`, labelled as draw_plot_grid labels its lines: below the frame from each vertical line,
// at the left edge from each horizontal one.
void draw_tick_grid(Canvas& c, const PlotArea& area, const AxisTicks& across, const AxisTicks& up);

// The pixel of a value, rounded to the nearest (halves to even). Needs usable bounds.
PixelPoint plot_pixel(const Canvas& c, const PlotBounds& b, double x, double y);

// The value under a pixel of a W × H plot, not rounded and not clamped to the frame.
PlotValue plot_value_at(const PlotBounds& b, int px, int py, int W, int H);

// The part of the segment from (x1, y1) to (x2, y2) inside the box [left, right] × [top,
// bottom], written back into the four coordinates; false when none of it is inside.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, double left, double top,
                  double right, double bottom);

// A one-line note centred in the frame, on a white ground.
void draw_plot_note(Canvas& c, const std::string& note);

}  // namespace zelqor
