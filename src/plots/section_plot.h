#pragma once
#include <optional>
#include <string>

#include "model/section_colours.h"
#include "model/section_model.h"
#include "plots/canvas.h"
#include "plots/plot_frame.h"

namespace zelqor {

// The three text lines in the top-left corner of the section picture: the section type's name,
// its outer size, and "NFib = %d".
std::string section_title_line(const SectionModel& m);
std::string section_size_line(const SectionModel& m);
std::string section_count_line(const SectionModel& m);

// Scale of the section picture in pixels per millimetre: the outline fills 80 % of the picture
// in its tighter direction. 0 when the outer size is not positive.
double section_scale(const SectionModel& m, int W, int H);

// The point of the section (mm, X right, Y up) under the pixel (px, py) of a W × H section
// picture; none when the picture has no scale.
std::optional<PlotValue> section_point_at(const SectionModel& m, int W, int H, double px,
                                          double py);

// Paints the fiber table: area fibers as outlines filled with the colour of their type, bars as
// circles of their diameter, on a white ground framed in black, with the three text lines. A
// section without a positive outer size gets a note instead of the fibers.
void DRAW_SECTION(Canvas& c, const SectionModel& m, const SectionColours& colours);

}  // namespace zelqor
