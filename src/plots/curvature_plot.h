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

// The bounds of the curves: φ from 0 and M from 0 (or the lowest M when below) to their
// largest values rounded up to 1, 2 or 5 times a power of ten.
PlotBounds curvature_bounds_of(const std::vector<MomentCurvature>& curves);

// The grid's φ labels are φ × 10^n with the smallest n that makes them whole numbers; the
// axis name says the unit (0.001 1/m for n = 3).
int curvature_phi_exponent(const PlotBounds& b);

// Clears the picture and draws frame, grid, axis names, each curve (steps joined from the
// origin) in its colour, its first-yield, peak and ultimate points, its equal-area bilinear
// curve dashed, and a legend: each curve's P and its points' values. Returns the bounds it drew
// with; no curve gets a note and zero bounds. The bilinear yield point's values are in the
// page's summary and the text export.
PlotBounds DRAW_CURVATURE_CURVES(Canvas& c, const std::vector<MomentCurvature>& curves);

// The legend line of a curve: "P = 1200 kN", φy and My when it has a first-yield point, φu and
// Mu; φ in 0.001 1/m, M in kN·m.
std::string curvature_legend_text(const MomentCurvature& curve);

}  // namespace zelqor
