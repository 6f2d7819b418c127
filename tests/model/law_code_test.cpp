#include <gtest/gtest.h>

#include <string>

#include "model/form_inputs.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

// A law selector accepts the indexes of its `count` items and gives code index + 1; any other
// index is refused with its label and what is allowed.
TEST(LawCode, AcceptsTheIndexesOfTheSelectorsItems) {
    struct Case {
        int count;
        const char* text;
        int code;             // 0: refused
        const char* allowed;  // the end of the message of a refused index
    };
    const Case cases[] = {
        {1, "0", 1, ""},
        {1, " 0 ", 1, ""},
        {1, "1", 0, "超出允许范围：只能是 0（列表中唯一的本构类型）。"},
        {1, "-1", 0, "超出允许范围：只能是 0（列表中唯一的本构类型）。"},
        {3, "2", 3, ""},
        {3, "3", 0, "超出允许范围：只能是 0 到 2（列表中的本构类型）。"},
        {3, "-1", 0, "超出允许范围：只能是 0 到 2（列表中的本构类型）。"},
    };
    for (const Case& c : cases) {
        FormInputs in = FormInputs::defaults();
        in.set(Field::BarLaw, c.text);
        if (c.code != 0) {
            EXPECT_EQ(in.law_code(Field::BarLaw, c.count), c.code) << c.text;
            continue;
        }
        try {
            in.law_code(Field::BarLaw, c.count);
            ADD_FAILURE() << c.text << " accepted";
        } catch (const InputError& e) {
            const std::string expected =
                std::string("“钢筋本构：本构类型”为 ") + c.text + "，" + c.allowed;
            EXPECT_EQ(e.what(), expected);
        }
    }
}

}  // namespace
}  // namespace zelqor
