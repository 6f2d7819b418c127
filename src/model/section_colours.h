#pragma once

namespace zelqor {

// A 24-bit colour as 0xRRGGBB.
using Colour = unsigned int;
constexpr Colour rgb(unsigned r, unsigned g, unsigned b) { return (r << 16) | (g << 8) | b; }

// The display colours of the section picture, one per material group: edge concrete, core
// concrete 1 and 2, bars and steel shapes. The window keeps them beside its pictures and a
// section file saves them; they take no part in any result.
struct SectionColours {
    Colour CLR_CONC0 = 0, CLR_CONC1 = 0, CLR_CONC2 = 0, CLR_BAR = 0, CLR_STEEL = 0;

    friend bool operator==(const SectionColours&, const SectionColours&) = default;
};

// The default display colours: yellow, aqua, lime, red, blue.
SectionColours default_section_colours();

}  // namespace zelqor
