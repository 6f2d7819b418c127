#include "plots/law_plots.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "materials/law_table.h"
#include "materials/matpro.h"
#include "plots/plain_colours.h"
#include "plots/plot_frame.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

LawCurve law_curve(std::vector<double> x, std::vector<double> y, double stress_step) {
    LawCurve curve;
    PlotBounds& b = curve.bounds;
    b.xmin = *std::min_element(x.begin(), x.end());
    b.xmax = *std::max_element(x.begin(), x.end());
    b.ymin = *std::min_element(y.begin(), y.end());
    b.ymax = *std::max_element(y.begin(), y.end());
    b.ymax = stress_step * std::ceil(b.ymax / stress_step);
    b.ymin = stress_step * std::ceil(b.ymin / stress_step - 0.5);
    curve.x = std::move(x);
    curve.y = std::move(y);
    return curve;
}

// Why a curve cannot be drawn: its strains or its stresses span nothing.
std::string unusable_note(const PlotBounds& b) {
    return b.xmax == b.xmin ? text::tr_text("plots", "应变范围为零，无法绘制曲线")
                            : text::tr_text("plots", "应力全部相等，无法绘制曲线");
}

// Frame, grid and labels (strains in thousandths), then the curve, or a note where the strains
// or the stresses span nothing.
void draw_law(Canvas& c, const LawCurve& curve) {
    const PlotBounds& b = curve.bounds;
    clear_plot(c);
    draw_plot_frame(c);
    draw_plot_grid(c, b, 2, 1000.0);
    if (!bounds_usable(b)) {
        draw_plot_note(c, unusable_note(b));
        return;
    }
    draw_law_curve_in(c, page_area(c, b), curve);
}

}  // namespace

void draw_law_curve_in(Canvas& c, const PlotArea& area, const LawCurve& curve) {
    c.set_pen_width(2);
    c.set_pen_colour(kRed);
    for (size_t k = 0; k < curve.x.size(); ++k) {
        const PixelPoint p = area.pixel(curve.x[k], curve.y[k]);
        if (k == 0) {
            c.MoveTo(p.x, p.y);
        } else {
            c.LineTo(p.x, p.y);
        }
    }
    c.set_pen_width(1);
}

AxisPlot law_axis_plot(LawCurve curve) {
    AxisPlot plot;
    plot.full = curve.bounds;
    plot.x = {"ε", "‰", 1000.0};
    plot.y = {"σ", "MPa"};
    if (!bounds_usable(curve.bounds)) plot.note = unusable_note(curve.bounds);
    plot.content = [curve = std::move(curve)](Canvas& c, const PlotArea& area) {
        draw_law_curve_in(c, area, curve);
    };
    return plot;
}

LawCurve material_law_curve(MaterialFamily family, const TFIB& m) {
    const Law* law = find_law(family, m.*law_code_field(family));
    const LawParams p = law != nullptr ? law->prepare(m) : LawParams{};
    const auto stress = [&](double strain) {
        return law != nullptr ? law->stress(p, strain) : 0.0;
    };
    // Law 1 of each family keeps its picture: 0.01 (the tension limit) in 50 steps (steel), ecu
    // in 20 (concrete).
    // The other laws are drawn over their whole curve and a tenth beyond its end, finely.
    const bool first = law == nullptr || law->code == 1;
    const int steps = family == MaterialFamily::Steel ? 50 : (first ? 20 : 100);
    const double end = law == nullptr
                           ? (family == MaterialFamily::Steel ? kTensionLimitStrain : m.ECU)
                       : first ? law->last_strain(m)
                               : 1.1 * law->last_strain(m);
    std::vector<double> x(steps + 1), y(steps + 1);
    if (family == MaterialFamily::Steel) {
        for (int k = 0; k <= steps; ++k) {
            x[k] = (end / steps) * k;
            y[k] = m.ES == 0 ? 0.0 : stress(x[k]);
        }
        return law_curve(std::move(x), std::move(y), 100.0);
    }
    for (int k = 0; k <= steps; ++k) {
        const double strain = (-end / steps) * k;
        x[k] = -strain;
        y[k] = -stress(strain);
    }
    return law_curve(std::move(x), std::move(y), 5.0);
}

LawCurve concrete_law_curve(double FC, double FCU, double E0, double ECU, int CONCTYPE) {
    TFIB m;
    m.FC = FC;
    m.FCU = FCU;
    m.E0 = E0;
    m.ECU = ECU;
    m.CONCTYPE = CONCTYPE;
    return material_law_curve(MaterialFamily::Concrete, m);
}

LawCurve steel_law_curve(double FY, double ES, int STEELTYPE) {
    TFIB m;
    m.FY = FY;
    m.ES = ES;
    m.STEELTYPE = STEELTYPE;
    return material_law_curve(MaterialFamily::Steel, m);
}

void DRAW_CONC_LINE(Canvas& c, double FC, double FCU, double E0, double ECU, int CONCTYPE) {
    draw_law(c, concrete_law_curve(FC, FCU, E0, ECU, CONCTYPE));
}

void DRAW_STEEL_LINE(Canvas& c, double FY, double ES, int STEELTYPE) {
    draw_law(c, steel_law_curve(FY, ES, STEELTYPE));
}

void draw_zone_law(Canvas& c, const FormInputs& in, const MaterialZone& zone) {
    draw_law(c, material_law_curve(zone.family, read_zone_material(in, zone)));
}

void draw_concrete_group(Canvas& c, const FormInputs& in, int group) {
    const MaterialZone* zone = zone_of_plot(MaterialFamily::Concrete, group);
    if (zone == nullptr) {
        throw InputError(
            text::fill(text::tr_text("plots", "混凝土本构的组号“%1”无效：应为 1、2 或 3。"),
                       {std::to_string(group)}));
    }
    draw_zone_law(c, in, *zone);
}

void draw_steel_group(Canvas& c, const FormInputs& in, int group) {
    const MaterialZone* zone = zone_of_plot(MaterialFamily::Steel, group);
    if (zone == nullptr) {
        throw InputError(text::fill(text::tr_text("plots", "钢材本构的组号“%1”无效：应为 1 或 2。"),
                                    {std::to_string(group)}));
    }
    draw_zone_law(c, in, *zone);
}

}  // namespace zelqor
