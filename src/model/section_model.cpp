#include "model/section_model.h"

namespace zelqor {

void set_default_colours(SectionModel& m) {
    m.CLR_CONC0 = rgb(255, 255, 0);
    m.CLR_CONC1 = rgb(0, 255, 255);
    m.CLR_CONC2 = rgb(0, 255, 0);
    m.CLR_BAR = rgb(255, 0, 0);
    m.CLR_STEEL = rgb(0, 0, 255);
}

}  // namespace zelqor
