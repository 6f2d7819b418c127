#pragma once
#include <string>

#include "input/column_input.h"
#include "input/section_build.h"
#include "model/form_inputs.h"
#include "model/section_colours.h"
#include "model/section_model.h"
#include "plots/canvas.h"
#include "plots/picture_sizes.h"
#include "plots/section_plot.h"

namespace zelqor::test {

// The default section of type 1 ... 8, built as the window builds it.
inline SectionModel built_section(int type) {
    SectionModel m;
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionType, std::to_string(type - 1));
    build_section(m, read_column_input(in));
    return m;
}

// The section picture of the page, in the default colours.
inline Canvas section_picture(const SectionModel& m) {
    Canvas c(SECTION_PICTURE.width, SECTION_PICTURE.height);
    DRAW_SECTION(c, m, default_section_colours());
    return c;
}

}  // namespace zelqor::test
