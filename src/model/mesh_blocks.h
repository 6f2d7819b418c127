#pragma once
#include <vector>

#include "model/mesh.h"
#include "model/section_model.h"

namespace zelqor {

// Appends fibers to a table numbered from 1, in the order they are added. The table holds
// exactly the fibers written, so a count formula can never let a write run past its end.
class FiberWriter {
   public:
    // `nfib`, the expected count, only reserves room (at most kMaxFibers).
    explicit FiberWriter(long long nfib);

    // Cell fiber: centre (xc, yc), width w, height h, the stated area; outline top-left,
    // top-right, bottom-right, bottom-left.
    void cell(double xc, double yc, double w, double h, double area, int ty);
    // Sector fiber between radii r_in and r_out and angles t1, t2 (radians), one of k sectors.
    void sector(double r_in, double r_out, double t1, double t2, int k, int ty);
    // Bar fiber.
    void bar(double x, double y, double area, double db);

    OneBased<TFIB> finish();

   private:
    TFIB& next();
    OneBased<TFIB> fib_;
};

// Angle conversion factor, degrees to radians, at full precision.
constexpr double kDegToRad = 0.017453292519943295;

// Sector i (1..k) of k runs from i·(360/k) to (i + 1)·(360/k) degrees; returns radians.
double sector_start(int i, int k);
double sector_end(int i, int k);

// The rectangular reinforced-concrete blocks, in order: core grid, bottom and top cover
// strips, left and right cover strips, X-face bars, Y-face bars, corner bars.
void write_rect_rc(FiberWriter& w, const SectionVars& v);
// The bars of that mesh alone: X-face bars, Y-face bars, corner bars.
void write_rect_bars(FiberWriter& w, const SectionVars& v);
// The concrete part of that mesh alone: core grid inside covers cover_x (left, right) and
// cover_y (bottom, top), then the four strips of type strip_ty.
void write_rect_concrete(FiberWriter& w, const SectionVars& v, double cover_x, double cover_y,
                         int strip_ty);

// Steel-shape steps: S1 flanges of the Y-direction shape, S2 flanges of the X-direction shape,
// S3 web of the Y-direction shape, S4 web of the X-direction shape.
void write_flanges_y(FiberWriter& w, const SectionVars& v);
void write_flanges_x(FiberWriter& w, const SectionVars& v);
void write_web_y(FiberWriter& w, const SectionVars& v);
// S4 of the cross of both shapes: the X-direction web less the Y-direction web it crosses, so
// the crossing's steel counts once. Two pieces, from the left flange to the Y web's left face and
// from its right face to the right flange, each cut into crossing_web_cells(NDIV_WEB) equal cells,
// X increasing. The geometry check keeps the X web within the Y web's clear depth, so what is
// left out is exactly the TW_Y × TW_X rectangle at the centre.
void write_web_x_beside_web_y(FiberWriter& w, const SectionVars& v);
// The cells of each piece of that web: half the web's count, rounded up (0 for none).
int crossing_web_cells(int ndiv_web);

// Disc of radius r cut into n sectors (outer loop) and m rings (inner loop, centre outwards).
void write_disc(FiberWriter& w, double r, int n, int m, int ty);
// Ring from r_in to r_out cut into n sectors.
void write_ring(FiberWriter& w, double r_in, double r_out, int n, int ty);
// Bars on rings of diameter Dc = SEC_H − 2·COVER_AS, Dc − 80, ... at the angles 360/n, 2·360/n,
// ... 360 degrees (n = NBAR_X), angle by angle, rings from the outermost inwards.
void write_ring_bars(FiberWriter& w, const SectionVars& v);

// Bar fiber area of one bar of diameter d (3.14·d·d/4).
inline double bar_area(double d) { return 3.14 * d * d / 4; }

// Distance between successive bar rows or rings.
constexpr double kRowPitch = 40.0;

}  // namespace zelqor
