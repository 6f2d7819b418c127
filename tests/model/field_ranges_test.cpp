#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/form_inputs.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

// The bounded inputs of the curve, force and view pages: refused beyond an engineer's reach,
// naming the field, quoting the text and saying what is allowed; their unusual but meaningful
// values still read.
TEST(FieldRanges, Limits) {
    struct Case {
        const char* control;
        const char* text;
        std::vector<std::string> message;  // empty: accepted
    };
    const Case cases[] = {
        {"Edit33", "0", {"“轴力划分点数”为 0", "1 到 1000000", "纯拉、纯压两个端点"}},
        {"Edit57", "1e308", {"“轴力P：放大倍数”为 1e308"}},
        {"Edit65", "0", {"“三轴显示相对比例：X方向”", "大于 0"}},
        {"Edit67", "-1", {"“三轴显示相对比例：Z方向”"}},
        {"Edit64", "-1", {"“轴力范围(kN)”"}},
        {"Edit30", "1e300", {"“轴力水平”为 1e300"}},
        {"Edit33", "1", {}},
        {"Edit57", "-1", {}},  // a factor may turn the signs
        {"Edit59", "0", {}},
        {"Edit30", "-5000", {}},
    };
    for (const Case& c : cases) {
        FormInputs in = FormInputs::defaults();
        in.set(c.control, c.text);
        const bool integer = std::string(c.control) == "Edit33";
        try {
            if (integer)
                in.integer(c.control);
            else
                in.real(c.control);
            EXPECT_TRUE(c.message.empty()) << "accepted: " << c.control << "=" << c.text;
        } catch (const InputError& e) {
            EXPECT_FALSE(c.message.empty())
                << "refused: " << c.control << "=" << c.text << ": " << e.what();
            for (const std::string& part : c.message) {
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos)
                    << e.what() << " lacks " << part;
            }
        }
    }
}

}  // namespace
}  // namespace zelqor
