#pragma once
#include <memory>
#include <string>

#include "model/form_inputs.h"
#include "model/section_model.h"
#include "plots/axis_plot.h"
#include "plots/canvas.h"
#include "plots/plot_frame.h"

namespace zelqor {

// The plot bounds of an Mx-My picture (x Mx, y My) are its own, as for the P-M pictures:
// DRAW_MM_CURVE returns them and the overlays and read-outs of that picture take them.

// Symmetric bounds from the largest Mx and My: each rounded up to the next thousand.
PlotBounds mm_bounds_of(double xmax, double ymax);

// The bounds DRAW_MM_CURVE draws the curve with (mm_bounds_of its largest Mx and My); all 0
// when there is no curve.
PlotBounds mm_curve_bounds(const SectionModel& m);

// The closed curve (points 1..NMM as hollow circles, the loop closed from point NMM back to
// point 1) in the frame `area`.
void draw_mm_curve_in(Canvas& c, const PlotArea& area, const SectionModel& m);
// The combinations as DRAW_MM_FORCE draws them, in the frame `area`.
void draw_mm_forces_in(Canvas& c, const PlotArea& area, const SectionModel& m, double band);

// The curve with the combinations (`band` as DRAW_MM_FORCE takes it) as a picture of any size
// and range: Mx across, My up (kN·m), the whole range that of the page picture.
AxisPlot mm_axis_plot(std::shared_ptr<const SectionModel> m, double band);

// Clears the picture and draws frame, grid, labels and the closed Mx-My curve; returns the
// bounds it drew with. A curve that does not exist yet (bounds all 0) or does not reach above
// zero on both axes gets a note.
PlotBounds DRAW_MM_CURVE(Canvas& c, const SectionModel& m);

// Adds the imported combinations as light grey dots at (Mx, My) with their signs, and blue
// circles around those whose axial force lies strictly within `band` of P_LEVEL, with the bounds
// `b` of the picture.
void DRAW_MM_FORCE(Canvas& c, const SectionModel& m, const PlotBounds& b, double band);

// True when the combination's amplified axial force lies strictly within `band` of P_LEVEL.
bool near_level(const SectionModel& m, const TFORCE& f, double band);

// "MY = %0.0F , MX = %0.0F" for the pixel (px, py) of a W × H Mx-My picture drawn with the
// bounds `b`: Mx (x) and My (y) under it.
std::string mm_readout_text(const PlotBounds& b, int px, int py, int W, int H);

}  // namespace zelqor
