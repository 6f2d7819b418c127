#include "model/section_colours.h"

namespace zelqor {

SectionColours default_section_colours() {
    SectionColours c;
    c.CLR_CONC0 = rgb(255, 255, 0);
    c.CLR_CONC1 = rgb(0, 255, 255);
    c.CLR_CONC2 = rgb(0, 255, 0);
    c.CLR_BAR = rgb(255, 0, 0);
    c.CLR_STEEL = rgb(0, 0, 255);
    return c;
}

}  // namespace zelqor
