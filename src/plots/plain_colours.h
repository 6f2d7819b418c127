#pragma once

#include "model/section_colours.h"

namespace zelqor {

// The plain colours every picture draws with (frames, texts, the usual curve colours), as RGB.
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kGrey = 0x808080;
inline constexpr Colour kDarkGrey = 0x404040;
inline constexpr Colour kRed = 0xFF0000;
inline constexpr Colour kGreen = 0x008000;
inline constexpr Colour kBlue = 0x0000FF;

}  // namespace zelqor
