#pragma once
#include <string>

#include "analysis/section_state.h"
#include "model/section_model.h"
#include "plots/canvas.h"

namespace zelqor {

// The picture of a section's state under a plane of strains (Form4, zelqor-cli state).
constexpr int STATE_PICTURE_WIDTH = 720;
constexpr int STATE_PICTURE_HEIGHT = 520;
// The strip on the right that holds the strain profile.
constexpr int STATE_PROFILE_WIDTH = 190;
// The section's part of the picture: below the three text lines down to 40 pixels above the
// bottom, where the colour scale and its notes are.
constexpr int STATE_SECTION_TOP = 64;
constexpr int STATE_KEY_HEIGHT = 40;

// The colour of a stress on the picture's scale: white-grey at 0, deepening to blue in
// compression and to red in tension as |σ| reaches `largest` (> 0), the largest |σ| of the
// fibers of the same family (concrete or steel) in that picture.
Colour stress_colour(double stress, double largest);

// Where the picture puts a point of the section (mm) on a canvas of width × height.
PixelPoint state_pixel(const SectionModel& m, int width, int height, double x, double y);

// The resultants as the picture writes them: "P = … kN  Mx = … kN·m  My = … kN·m".
std::string state_resultants_text(const SectionState& s);

// Clears the picture and draws the fibers of `m` coloured by their stress in `s`, the yielded
// steel framed in black with a black dot, the neutral axis dashed, the strain profile along the
// bending direction on the right with the largest and smallest strains, the title line
// `caption`, the plane, the resultants and the colour scale.
void DRAW_SECTION_STATE(Canvas& c, const SectionModel& m, const SectionState& s,
                        const std::string& caption);

}  // namespace zelqor
