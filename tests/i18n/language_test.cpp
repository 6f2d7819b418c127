#include "i18n/language.h"

#include <gtest/gtest.h>

#include "text/translate.h"

namespace zelqor {
namespace {

TEST(Language, CodesAndNames) {
    EXPECT_EQ(language_from_code("en"), Language::English);
    EXPECT_EQ(language_from_code("English"), Language::English);
    EXPECT_EQ(language_from_code("zh"), Language::Chinese);
    EXPECT_EQ(language_from_code("zh_CN"), Language::Chinese);
    EXPECT_EQ(language_from_code("fr"), std::nullopt);
    EXPECT_EQ(language_from_code(""), std::nullopt);
    EXPECT_STREQ(language_code(Language::English), "en");
}

TEST(Language, EnglishIsBuiltInAndScoped) {
    ASSERT_EQ(language_in_use(), Language::Chinese);
    {
        const LanguageScope english(Language::English);
        EXPECT_EQ(language_in_use(), Language::English);
        EXPECT_TRUE(text::translating());
    }
    EXPECT_EQ(language_in_use(), Language::Chinese);
    EXPECT_FALSE(text::translating());
}

TEST(Language, TextInALanguageOtherThanTheOneInUse) {
    ASSERT_EQ(language_in_use(), Language::Chinese);
    EXPECT_EQ(text_in(Language::English, "text", "“%1”"), "\"%1\"");
    EXPECT_EQ(text_in(Language::Chinese, "text", "“%1”"), "“%1”");
    EXPECT_EQ(text_in(Language::English, "text", "no such text"), "no such text");
    EXPECT_EQ(language_in_use(), Language::Chinese);
    EXPECT_FALSE(text::translating());
}

}  // namespace
}  // namespace zelqor
