#include "text/parse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/input_error.h"

namespace zelqor {
namespace {

const std::string kLabel = "X方向钢筋：根数";

TEST(ParseInt, AcceptsWholeNumbersWithBlanksAndOneSign) {
    const std::pair<const char*, int> cases[] = {
        {"12", 12},
        {" 12 ", 12},
        {"\t-3\n", -3},
        {"+7", 7},
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parse_int(text, kLabel), expected) << text;
}

TEST(ParseInt, RefusesAnythingButAWholeNumber) {
    for (const char* text :
         {"", " ", "12.0", "1e3", "abc", "12a", "1 2", "+-5", "-+5", "--5", "+", "-", "2147483648",
          "-2147483649", "99999999999", "0x10", "1,000", "nan",
          "\xEF\xBC\x92\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x90" /* full-width 2200 */}) {
        EXPECT_THROW(parse_int(text, kLabel), InputError) << text;
        int untouched = 99;
        EXPECT_FALSE(try_parse_int(text, untouched)) << text;
        EXPECT_EQ(untouched, 99);
    }
}

TEST(ParseReal, AcceptsSignDigitsPointAndExponent) {
    const std::pair<std::string, double> cases[] = {
        {"2200", 2200.0},
        {" -0.0035 ", -0.0035},
        {"+1.5", 1.5},
        {".5", 0.5},
        {"1.", 1.0},
        {"1e3", 1000.0},
        {"1E-3", 0.001},
        {"-2.5e+2", -250.0},
        {"007.50", 7.5},
        {"1e-400", 0.0},                            // too small to hold: zero
        {"0." + std::string(400, '0') + "1", 0.0},  // the same without an exponent
        {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parse_real(text, kLabel), expected) << text;
}

TEST(ParseReal, RefusesTextsThatAreNotAFiniteNumber) {
    const std::vector<std::string> texts = {
        "",
        " ",
        ".",
        "e5",
        "1e",
        "1e+",
        "abc",
        "nan",
        "inf",
        "-inf",
        "1e999",
        "1" + std::string(400, '0'),
        "1,5",
        "1.2.3",
        "0x1p3",
        "1 000",
        "+-1",
        "--1",
        "1d0",
        "2200mm",
        "\xEF\xBC\x92\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x90" /* full-width 2200 */};
    for (const std::string& text : texts) {
        EXPECT_THROW(parse_real(text, kLabel), InputError) << text;
    }
}

TEST(ParseErrors, NameTheFieldQuoteTheTextAndSayWhatIsAllowed) {
    try {
        parse_int("12.5", kLabel);
        FAIL() << "12.5 accepted as an integer";
    } catch (const InputError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(kLabel), std::string::npos) << message;
        EXPECT_NE(message.find("“12.5”"), std::string::npos) << message;
        EXPECT_NE(message.find("整数"), std::string::npos) << message;
    }
    try {
        parse_real("abc", "截面宽度B");
        FAIL() << "abc accepted as a number";
    } catch (const InputError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("截面宽度B"), std::string::npos) << message;
        EXPECT_NE(message.find("“abc”"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace zelqor
