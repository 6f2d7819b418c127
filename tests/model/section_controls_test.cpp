#include "model/section_controls.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/form_inputs.h"
#include "model/input.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

// True when INPUT refuses the panel of `type` with `control` holding a text that is no number:
// the control is one INPUT reads for that type.
bool input_reads(int type, const std::string& control) {
    FormInputs in = FormInputs::defaults();
    in.set("ComboBox1", std::to_string(type - 1));
    in.set(control, "x");
    SectionVars v;
    try {
        INPUT(in, v);
    } catch (const InputError&) {
        return true;
    }
    return false;
}

TEST(SectionControls, AreExactlyTheBoxesInputReadsForEachType) {
    for (int type = 1; type <= 8; ++type) {
        const std::vector<std::string>& listed = section_controls(type);
        for (const FormField& f : form_fields()) {
            if (f.control.rfind("Edit", 0) != 0) continue;
            const bool is_listed =
                std::find(listed.begin(), listed.end(), f.control) != listed.end();
            EXPECT_EQ(is_listed, input_reads(type, f.control))
                << "type " << type << ", " << f.control;
        }
    }
}

TEST(SectionControls, FollowThePanelOrder) {
    EXPECT_EQ(section_controls(5),
              (std::vector<std::string>{"Edit1", "Edit3", "Edit12", "Edit13"}));
    EXPECT_EQ(section_controls(8).size(),
              17u);  // 13 of the rectangle, tube h and tf, 2 mesh counts
    EXPECT_EQ(section_controls(8)[13], "Edit42");
    EXPECT_TRUE(section_controls(0).empty());
    EXPECT_TRUE(section_controls(9).empty());
}

}  // namespace
}  // namespace zelqor
