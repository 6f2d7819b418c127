#include "model/field_tooltips.h"

#include <gtest/gtest.h>

#include "model/form_inputs.h"

namespace zelqor {
namespace {

TEST(FieldTooltips, NameTheFieldAndWhatItTakes) {
    struct Case {
        Field field;
        int sec_type;
        const char* tip;
    };
    const Case cases[] = {
        {Field::SectionWidth, 1, "截面宽度B\n取值 1 到 100000 之间的数（单位 mm）"},
        {Field::SectionWidth, 2, "直径D\n取值 1 到 100000 之间的数（单位 mm）"},
        {Field::PmAxialIntervals, 1,
         "轴力划分点数\n取值 1 到 1000000 之间的整数（1 只给出纯拉、纯压两个端点）"},
        {Field::MmSweeps, 1, "MM曲线：外迭代步数K\n整数"},
        {Field::EdgeConcreteLaw, 1, "边缘区混凝土本构：本构类型"},
    };
    for (const Case& c : cases) EXPECT_EQ(field_tooltip(c.field, c.sec_type), c.tip) << c.field;
    // Every field says what it is: its label comes first, whatever the type.
    for (const FormField& f : form_fields()) {
        for (int type = 1; type <= 8; ++type) {
            EXPECT_EQ(field_tooltip(f.field, type).rfind(field_label(f.field, type), 0), 0u)
                << f.field;
        }
    }
}

}  // namespace
}  // namespace zelqor
