#pragma once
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
// The surface lines (rings blue, meridians grey), then the three axes in red.
void DRAW_LINE(Canvas& c, const SectionModel& m, const SurfaceView& v);

// Redraws the view: DRAW_BLANK, CAL_NODE_POINT, DRAW_NODE, DRAW_LINE. Before any surface is
// shown (VIEW_SCALE 0) only the blank picture with its captions is drawn.
void DRAW_STRU(Canvas& c, const SectionModel& m, SurfaceView& v);

// Fits the picture to the canvas (see fit_view) and redraws; nothing happens without a surface.
void ZOOM_ALL(Canvas& c, const SectionModel& m, SurfaceView& v);

}  // namespace zelqor
