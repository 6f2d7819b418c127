#pragma once
#include <functional>
#include <string>

#include "plots/canvas.h"
#include "plots/plot_frame.h"

namespace zelqor {

// A curve picture drawn at any size and over any range of its values: the picture window's view
// of a page picture, zoomed and panned by changing the range it shows, so the axes and their
// labels always stay in view. The grid lines fall on round values (axis_ticks.h) with zero on a
// line, the tick labels and the axis titles have room of their own outside the frame, and fonts
// and lines grow with the canvas's scale.

// An axis: its name and unit as the titles and the read-out write them; the labels and the
// read-out show the values times `factor` (a strain in thousandths: 1000, unit "‰").
struct AxisName {
    std::string name;  // "Mx"
    std::string unit;  // "kN·m"; empty: none
    double factor = 1.0;

    std::string title() const;  // "Mx (kN·m)"
};

struct AxisPlot {
    PlotBounds full;  // the whole picture's range, as the page picture shows it
    AxisName x, y;
    // The curves, points and lines, drawn with the area's mapping; they are clipped to the frame.
    std::function<void(Canvas&, const PlotArea&)> content;
    std::string note;  // written in the frame instead when `full` cannot be mapped
};

// How a picture of a plot is laid out: its frame with the range it shows, and the steps of the
// grid (in the labels' values).
struct AxisLayout {
    PlotArea area;
    double x_step = 0.0, y_step = 0.0;
};

// The layout of `plot` on a canvas of `c`'s size and scale showing `shown`.
AxisLayout axis_layout(const Canvas& c, const AxisPlot& plot, const PlotBounds& shown);

// `shown` widened about its centre so that a unit is as many pixels long across as up in the
// layout's frame.
PlotBounds equal_scales(const AxisLayout& layout);

// Clears the canvas and draws the plot showing `shown`: the grid at round values (the zero lines
// darker), the tick labels, the axis titles (the y title above the frame, the x title under the
// tick labels at the right), then the content clipped to the frame. Returns the layout.
AxisLayout draw_axis_plot(Canvas& c, const AxisPlot& plot, const PlotBounds& shown);

// "Mx = 1234.5 kN·m   P = −56.0 kN": the values under the pixel (px, py) of a picture laid out
// as `layout`, with one digit more than the grid's labels.
std::string axis_readout(const AxisPlot& plot, const AxisLayout& layout, double px, double py);

// The range after zooming by `factor` (above 1 zooms in) about the pixel (px, py): the value
// under it stays under it.
PlotBounds zoomed_about(const PlotArea& area, double factor, double px, double py);

// The range after the picture follows the mouse by (dx, dy) pixels.
PlotBounds panned_by(const PlotArea& area, double dx, double dy);

// The scale of the fonts and lines of a picture exported at width × height pixels: 1 up to a
// picture of 800 × 600, then as the picture grows, so an exported picture keeps the proportions
// of the one on the screen.
double export_scale(int width, int height);

}  // namespace zelqor
