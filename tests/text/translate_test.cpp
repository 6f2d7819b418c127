#include "text/translate.h"

#include <gtest/gtest.h>

namespace zelqor::text {
namespace {

TEST(Fill, ReplacesNumberedArgumentsOnce) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> args;
        const char* expected;
    };
    const Case cases[] = {
        {"“%1”为 %2", {"Edit1", "abc"}, "“Edit1”为 abc"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1%1", {"x"}, "xx"},
        {"an argument with %2 is kept: %1", {"%2", "no"}, "an argument with no is kept: %2"},
        {"100% sure, %3 missing", {"a"}, "100% sure, %3 missing"},
        {"trailing %", {}, "trailing %"},
    };
    for (const Case& c : cases) EXPECT_EQ(fill(c.pattern, c.args), c.expected) << c.pattern;
}

std::string shout(const char* context, const char* source) {
    return std::string(context) + ":" + source;
}

TEST(TrText, GoesThroughTheInstalledTranslatorOnly) {
    EXPECT_FALSE(translating());
    EXPECT_EQ(tr_text("model", "截面宽度B"), "截面宽度B");
    set_translator(&shout);
    EXPECT_TRUE(translating());
    EXPECT_EQ(tr_text("model", "截面宽度B"), "model:截面宽度B");
    set_translator(nullptr);
    EXPECT_EQ(tr_text("model", "截面宽度B"), "截面宽度B");
}

}  // namespace
}  // namespace zelqor::text
