#pragma once
#include <vector>

#include "materials/material_zones.h"
#include "model/form_inputs.h"
#include "plots/axis_plot.h"
#include "plots/canvas.h"
#include "plots/plot_frame.h"

namespace zelqor {

// The samples of a law plot (x strain, y stress) and its ranges: the strains as sampled, the
// stresses rounded outwards to fives (concrete) or hundreds (steel).
struct LawCurve {
    std::vector<double> x, y;
    PlotBounds bounds;
};
// A family's law as a fiber record holds it (law code and parameters): concrete compression
// drawn as positive strain and stress over the strains 0 to ECU in 20 steps, steel in tension
// over 0 to 0.01 in 50 steps. A code that names no law gives zero stresses.
LawCurve material_law_curve(MaterialFamily family, const TFIB& m);
LawCurve concrete_law_curve(double FC, double FCU, double E0, double ECU, int CONCTYPE);
LawCurve steel_law_curve(double FY, double ES, int STEELTYPE);

// The curve as a red line in the frame `area`.
void draw_law_curve_in(Canvas& c, const PlotArea& area, const LawCurve& curve);

// The curve as a picture of any size and range: ε in thousandths across, σ (MPa) up.
AxisPlot law_axis_plot(LawCurve curve);

// The concrete law of the given parameters, compression drawn as positive strain and stress,
// over the strains 0 to ECU in 20 steps; ECU is a positive magnitude.
void DRAW_CONC_LINE(Canvas& c, double FC, double FCU, double E0, double ECU, int CONCTYPE);

// The steel law in tension over the strains 0 to 0.01 in 50 steps.
void DRAW_STEEL_LINE(Canvas& c, double FY, double ES, int STEELTYPE);

// The law curve of a zone, from the texts of the material pages. Every text is converted
// before anything is drawn: a refused text throws InputError and leaves the picture as it was.
void draw_zone_law(Canvas& c, const FormInputs& in, const MaterialZone& zone);

// The curve of concrete group 1 (edge), 2 (core 1) or 3 (core 2), or steel group 1 (bars) or
// 2 (steel shapes), from the texts of the material pages. Every text is converted before
// anything is drawn: a refused text throws InputError and leaves the picture as it was.
void draw_concrete_group(Canvas& c, const FormInputs& in, int group);
void draw_steel_group(Canvas& c, const FormInputs& in, int group);

}  // namespace zelqor
