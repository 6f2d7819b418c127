#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zelqor {

// The effective lateral confining stress f'l of Mander's law from the hoops of a concrete core
// (Mander, Priestley and Park, 1988: the effectively confined core). Between two hoops, and
// between two longitudinal bars held by the hoop, the concrete arches inward in second-degree
// parabolas with an initial slope of 45°; only the core inside the arches is confined. The
// ratio ke of that core to the core is
//   rectangle  ke = (1 − Σw'²/(6·bc·dc))·(1 − s'/(2bc))·(1 − s'/(2dc)) / (1 − ρcc),
//   circular hoops  ke = (1 − s'/(2ds))² / (1 − ρcc),   a spiral  ke = (1 − s'/(2ds)) / (1 − ρcc),
// with w' the clear distances between adjacent bars around the perimeter, s' the clear spacing of
// the hoops and ρcc the longitudinal bars' area over the core's. The confining stresses are
//   rectangle  f'lx = ke·ρx·fyh, ρx = Asx/(s·dc);  f'ly = ke·ρy·fyh, ρy = Asy/(s·bc),
//   circle     f'l = ½·ke·ρs·fyh, ρs = 4·Asp/(ds·s),
// Asx and Asy the areas of the legs running along X and along Y. Mander reads the strength of
// unequal f'lx and f'ly from a chart of the multiaxial failure surface; the law takes one f'l
// (equal confinement), so the smaller of the two is used: more confinement in one direction
// only raises the chart's strength above that of equal confinement at the smaller, so the
// strength is never overstated. (The mean, used by Priestley et al., can overstate it.)

enum class HoopForm { Rectangular, CircularHoops, Spiral };

// The boxes of the hoop calculation, in the order they are read (the first refused is named).
enum class HoopField {
    CoreX,  // bc: the core's width along X between the hoop's centre lines; a circle's ds
    CoreY,  // dc: its depth along Y (a rectangle)
    BarsX,  // bars along each face parallel to X, corner bars included (a rectangle)
    BarsY,  // bars along each face parallel to Y, corner bars included (a rectangle)
    BarDiameter,
    BarsArea,  // every longitudinal bar of the core (mm²), for ρcc
    HoopDiameter,
    Spacing,  // s, centre to centre along the column
    LegsX,    // hoop legs running along X, counted across a cut parallel to Y (a rectangle)
    LegsY,    // legs running along Y (a rectangle)
    YieldStrength,
};
inline constexpr size_t kHoopFieldCount = static_cast<size_t>(HoopField::YieldStrength) + 1;

// The fields a form reads, in their order.
std::vector<HoopField> hoop_fields(HoopForm form);

// A field's label as the window shows it, in the language in use; a circle's CoreX is its
// diameter ds.
std::string hoop_field_label(HoopField field, HoopForm form);

// The texts of the boxes, as typed.
struct HoopTexts {
    HoopForm form = HoopForm::Rectangular;
    std::string core_x, core_y, bars_x, bars_y, bar_d, bars_area, hoop_d, spacing, legs_x, legs_y,
        fyh;
    std::string& text(HoopField field);
    const std::string& text(HoopField field) const;
};

// The result with its intermediate values. A circle has ρs in rho_x and rho_y and the same
// f'l in flx and fly; `arching` (Σw'²/(6·bc·dc)) is 0 for it.
struct HoopConfinement {
    double clear_spacing = 0.0;  // s' = s − dh (mm)
    double bars_clear_x = 0.0;   // w' between the bars of an X face, of a Y face (mm)
    double bars_clear_y = 0.0;
    double arching = 0.0;
    double rho_cc = 0.0;
    double ke = 0.0;
    double rho_x = 0.0, rho_y = 0.0;
    double flx = 0.0, fly = 0.0;  // MPa
    double fl = 0.0;              // the smaller: the f'l the law takes
};

// Reads the texts of `form`'s fields and works out f'l. A text that is not a number, a value out
// of its range, hoops that touch (s ≤ dh), bars that touch, longitudinal bars filling the core
// or a spacing so wide that no core is confined throw InputError naming the field by its label,
// quoting its text and saying what is allowed.
HoopConfinement hoop_confinement(const HoopTexts& texts);

// The f'l to put into a zone's box: four significant digits.
std::string confining_stress_text(const HoopConfinement& c);

}  // namespace zelqor
