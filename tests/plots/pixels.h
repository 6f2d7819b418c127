#pragma once
#include <QImage>
#include <string>

#include "plots/canvas.h"

namespace zelqor::test {

// The colour of a pixel as 0xRRGGBB.
inline Colour pixel(const Canvas& c, int x, int y) { return c.image().pixel(x, y) & 0xFFFFFF; }

constexpr Colour WHITE = 0xFFFFFF;
constexpr Colour BLACK = 0x000000;
constexpr Colour GREY = 0x808080;
constexpr Colour RED = 0xFF0000;
constexpr Colour BLUE = 0x0000FF;
constexpr Colour PURPLE = 0x800080;
constexpr Colour YELLOW = 0xFFFF00;
constexpr Colour AQUA = 0x00FFFF;
constexpr Colour LIME = 0x00FF00;

// Number of pixels of one colour in a rectangle (x1..x2-1, y1..y2-1).
int count_colour(const Canvas& c, Colour colour, int x1, int y1, int x2, int y2);

// Number of pixels that are not white in a rectangle.
int count_ink(const Canvas& c, int x1, int y1, int x2, int y2);

// True when `text`, drawn in the canvas's font with its top-left corner at (x, y), finds its
// dark pixels dark in `c` too: the text is written there.
bool text_written_at(const Canvas& c, int x, int y, const std::string& text);

}  // namespace zelqor::test
