#pragma once
#include <string>
#include <vector>

#include "analysis/moment_curvature.h"
#include "plots/canvas.h"
#include "plots/plot_frame.h"

namespace zelqor {

// The moment-curvature picture: φ across, M up (kN·m).

// The colour of curve `index` (0, 1, ...): six distinct colours, then round again.
Colour curvature_colour(size_t index);

// The marker sizes: a first-yield circle, a peak triangle and an ultimate square, each filled
// with its curve's colour and framed in black, centred on the point.
constexpr int CURVATURE_MARK_RADIUS = 5;

// φ is written in 0.001 1/m everywhere (the grid's labels, the axis name, the legend).
constexpr double kPhiShown = 1000.0;
inline constexpr const char* kPhiAxisTitle = "φ (0.001 1/m)";

// The grid of the curves: round steps (1, 2 or 5 times a power of ten) of φ in 0.001 1/m across
// and of M up, and the bounds: φ from 0 and M from 0 (or the lowest M when below) out to whole
// steps beyond the largest values, so the frame's edges and zero lie on grid lines.
struct CurvatureGrid {
    PlotBounds bounds;    // φ in 1/m, M in kN·m
    double phi_step = 0;  // in 0.001 1/m
    double M_step = 0;    // in kN·m
};
CurvatureGrid curvature_grid_of(const std::vector<MomentCurvature>& curves);
PlotBounds curvature_bounds_of(const std::vector<MomentCurvature>& curves);
// The grid lines and their labels, with the digits their steps need.
AxisTicks curvature_phi_ticks(const CurvatureGrid& g);
AxisTicks curvature_M_ticks(const CurvatureGrid& g);

// Clears the picture and draws frame, grid, axis names, each curve (steps joined from the
// origin) in its colour, its first-yield, peak and ultimate points, its equal-area bilinear
// curve dashed, and a legend: each curve's P and its points' values. Returns the bounds it drew
// with; no curve gets a note and zero bounds. The bilinear yield point's values are in the
// page's summary and the text export.
PlotBounds DRAW_CURVATURE_CURVES(Canvas& c, const std::vector<MomentCurvature>& curves);

// The legend line of a curve: "P = 1200 kN", φy and My when it has a first-yield point, φu and
// Mu; φ in 0.001 1/m, M in kN·m (three significant digits below 100).
std::string curvature_legend_text(const MomentCurvature& curve);

}  // namespace zelqor
