#pragma once
#include <memory>
#include <string>

#include "model/form_inputs.h"
#include "model/section_model.h"
#include "plots/axis_plot.h"
#include "plots/canvas.h"
#include "plots/plot_frame.h"
#include "text/translate.h"

namespace zelqor {

// ANG is 0 (the curve about X: PMX_P, PMX_M) or 90 (about Y: PMY_P, PMY_M). A picture's plot
// bounds are its own: DRAW_PM_CURVE returns them, and whoever keeps the picture keeps them beside
// it for the overlays and the read-outs of that picture.

// The bounds a P-M curve gets from its extreme values: the largest rounded up to the next
// thousand, the smallest to the nearest thousand with halves going down.
PlotBounds pm_bounds_of(double mmin, double mmax, double pmin, double pmax);

// The bounds DRAW_PM_CURVE draws the curve of ANG with (pm_bounds_of its extremes); all 0 when
// there is no curve.
PlotBounds pm_curve_bounds(const SectionModel& m, double ANG);

// The curve of ANG (points 0..NPM as hollow circles joined from the tension end to the
// compression end) and the zero axial force line across the frame, in the frame `area`.
void draw_pm_curve_in(Canvas& c, const PlotArea& area, const SectionModel& m, double ANG);
// The imported combinations (P, |M| of ANG amplified) as small blue circles in `area`.
void draw_pm_forces_in(Canvas& c, const PlotArea& area, const SectionModel& m, double ANG);

// The curve of ANG with the imported combinations as a picture of any size and range: Mx or My
// (kN·m) across, P (kN) up, the whole range that of the page picture.
AxisPlot pm_axis_plot(std::shared_ptr<const SectionModel> m, double ANG);

// Clears the picture and draws frame, grid, labels, the curve of ANG (points 0..NPM as hollow
// circles joined from the tension end to the compression end) and the zero axial force line;
// returns the bounds it drew with. A curve that does not exist yet (bounds all 0) or spans
// nothing gets a note.
PlotBounds DRAW_PM_CURVE(Canvas& c, const SectionModel& m, double ANG);

// Adds the imported combinations (P, |M| of ANG amplified) as small blue circles with the bounds
// `b` of the picture.
void DRAW_PM_FORCE(Canvas& c, const SectionModel& m, double ANG, const PlotBounds& b);

// Sets P_LEVEL to `level` and draws it as a purple line with the bounds `b` of the picture.
void DRAW_AXIAL_LINE(Canvas& c, SectionModel& m, const PlotBounds& b, double level);

// The text of the read-out labels before the first mouse move; shown through
// text::tr_text("plots", READOUT_IDLE_TEXT).
inline constexpr const char* READOUT_IDLE_TEXT = ZTR_NOOP("plots", "内力值 = ");

// Which picture a P-M read-out belongs to: Image2 (MX), Image3 (MY) or the reference copy
// Image4 (M).
enum class PmReadout { MX, MY, M };

// "P = %0.0F , MX = %0.0F" (or MY, or M) for the pixel (px, py) of a W × H P-M picture drawn
// with the bounds `b`: the moment (x) and axial force (y) under it.
std::string pm_readout_text(const PlotBounds& b, PmReadout label, int px, int py, int W, int H);

}  // namespace zelqor
