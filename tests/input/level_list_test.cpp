// The axial levels of a typed list: the separators a person uses, and the refusals naming the
// field.
#include "input/level_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/input_error.h"

namespace zelqor {
namespace {

const FieldRange kLevels{-1e6, 1e6, false, "应为 -1e6 到 1e6 之间的数（单位 kN）"};

TEST(LevelList, ReadsEverySeparatorAPersonTypes) {
    const struct {
        const char* text;
        std::vector<double> levels;
    } cases[] = {
        {"1200", {1200}},
        {" 1200 , 3600 ", {1200, 3600}},
        {"1200，3600；-500、0;7.5", {1200, 3600, -500, 0, 7.5}},
        {"1200,,3600,", {1200, 3600}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_level_list(c.text, "P", kLevels, 6), c.levels) << c.text;
}

TEST(LevelList, RefusesNamingTheFieldAndThePiece) {
    const struct {
        std::string text;
        std::size_t most;
        std::vector<std::string> says;
    } cases[] = {
        {"1200, abc", 6, {"“轴力”中的“abc”不是数"}},
        {"1200 3600", 6, {"“1200 3600”不是数"}},
        {" ，; ", 6, {"“轴力”为“，;”", "一个或几个"}},
        {"", 6, {"“轴力”为“”"}},
        {"5, 2e6", 6, {"“轴力”中的 2e6 超出允许范围", "-1e6 到 1e6"}},
        {"1,2,3", 2, {"有 3 个轴力：最多 2 个"}},
        {"1," + std::string(500, '7') + "x", 6, {"…"}},
    };
    for (const auto& c : cases) {
        try {
            parse_level_list(c.text, "轴力", kLevels, c.most);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const InputError& e) {
            const std::string message = e.what();
            EXPECT_LT(message.size(), 400u) << message;
            for (const std::string& s : c.says)
                EXPECT_NE(message.find(s), std::string::npos) << s << " / " << message;
        }
    }
}

}  // namespace
}  // namespace zelqor
