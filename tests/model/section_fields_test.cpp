#include "model/section_fields.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/form_inputs.h"
#include "model/input.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

// True when INPUT refuses the panel of `type` with `field` holding a text that is no number:
// the field is one INPUT reads for that type.
bool input_reads(int type, Field field) {
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionType, std::to_string(type - 1));
    in.set(field, "x");
    SectionVars v;
    try {
        INPUT(in, v);
    } catch (const InputError&) {
        return true;
    }
    return false;
}

TEST(SectionFields, AreExactlyTheBoxesInputReadsForEachType) {
    for (int type = 1; type <= 8; ++type) {
        const std::vector<Field>& listed = section_fields(type);
        for (const FormField& f : form_fields()) {
            if (is_selector(f.field) || is_check_box(f.field)) continue;
            const bool is_listed = std::find(listed.begin(), listed.end(), f.field) != listed.end();
            EXPECT_EQ(is_listed, input_reads(type, f.field)) << "type " << type << ", " << f.field;
        }
    }
}

TEST(SectionFields, FollowThePanelOrder) {
    EXPECT_EQ(section_fields(5),
              (std::vector<Field>{Field::SectionWidth, Field::CoverOrWall, Field::MeshDivisionsX,
                                  Field::MeshDivisionsY}));
    EXPECT_EQ(section_fields(8).size(),
              17u);  // 13 of the rectangle, tube h and tf, 2 mesh counts
    EXPECT_EQ(section_fields(8)[13], Field::ShapeYDepth);
    EXPECT_TRUE(section_fields(0).empty());
    EXPECT_TRUE(section_fields(9).empty());
}

}  // namespace
}  // namespace zelqor
