#pragma once
#include <string>

#include "model/section_model.h"
#include "plots/canvas.h"
#include "surface/view.h"

namespace zelqor {

// The layers of the 3D picture of the surface of `m`, drawn with the last projected pixels of
// the view `v`.
// White ground framed in black with the captions "Pmm Surface" and "Zelqor".
void DRAW_BLANK(Canvas& c);
// The force nodes as filled circles: red for those marked above capacity (FNODE_EXCEEDS),
// green for the others.
void DRAW_NODE(Canvas& c, const SectionModel& m, const SurfaceView& v);
// The names of the axes written at their tips: Mx, My, P.
inline const std::string SURFACE_AXIS_NAMES[3] = {"Mx", "My", "P"};

// The surface lines (rings blue, meridians grey), then the three axes in red with their names
// beyond their tips.
void DRAW_LINE(Canvas& c, const SectionModel& m, const SurfaceView& v);

// Redraws the view: DRAW_BLANK, CAL_NODE_POINT, DRAW_NODE, DRAW_LINE. Before any surface is
// shown (VIEW_SCALE 0) only the blank picture with its captions is drawn.
void DRAW_STRU(Canvas& c, const SectionModel& m, SurfaceView& v);

// Fits the picture to the canvas (see fit_view) and redraws; nothing happens without a surface.
void ZOOM_ALL(Canvas& c, const SectionModel& m, SurfaceView& v);

}  // namespace zelqor
