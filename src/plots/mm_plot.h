#pragma once
#include <string>

#include "model/form_inputs.h"
#include "model/section_model.h"
#include "plots/canvas.h"
#include "plots/plot_frame.h"

namespace zelqor {

// The plot bounds of an Mx-My picture (x Mx, y My) are its own, as for the P-M pictures:
// DRAW_MM_CURVE returns them and the overlays and read-outs of that picture take them.

// Symmetric bounds from the largest Mx and My: each rounded up to the next thousand.
PlotBounds mm_bounds_of(double xmax, double ymax);

// Clears the picture and draws frame, grid, labels and the closed Mx-My curve (points 1..NMM as
// hollow circles, the loop closed from point NMM back to point 1); returns the bounds it drew
// with. A curve that does not exist yet (bounds all 0) or does not reach above zero on both axes
// gets a note.
PlotBounds DRAW_MM_CURVE(Canvas& c, const SectionModel& m);
// The same with one kN·m a pixel as long along Mx as along My (the ranges widened about 0), so
// the curve's shape is true: for a picture of any size.
PlotBounds DRAW_MM_CURVE_EQUAL(Canvas& c, const SectionModel& m);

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
