#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forces/csv_fields.h"
#include "forces/force_text.h"

namespace zelqor {
namespace {

std::vector<std::string> fields_of(std::string_view line, int& count) {
    CsvFields f;
    f[0] = "stale";
    f[7] = "stale";
    count = GETSTR(line, f);
    std::vector<std::string> out;
    for (const auto& v : f) out.emplace_back(v);
    return out;
}

struct SplitCase {
    const char* line;
    int count;
    std::vector<std::string> first;  // fields 1, 2, ... (the rest must be empty)
};

TEST(Getstr, SplitsAtCommasOutsideQuotesAndTrimsBlanks) {
    const SplitCase cases[] = {
        {"Story,Column", 2, {"Story", "Column"}},
        {"  -1500 ,\t12.5\t, x y ", 3, {"-1500", "12.5", "x y"}},
        {",a,b", 3, {"", "a", "b"}},
        {"a,b,", 3, {"a", "b", ""}},
        {"a,,b", 3, {"a", "", "b"}},
        {"", 1, {""}},
        // Quoted fields: commas inside, doubled marks for one mark, blanks around the marks.
        {"\"ab,cd\",e", 2, {"ab,cd", "e"}},
        {"Story,\"Roof, level 1\",-1000", 3, {"Story", "Roof, level 1", "-1000"}},
        {"\"say \"\"hi\"\", then\",x", 2, {"say \"hi\", then", "x"}},
        {" \"a\" , \"\" ,b", 3, {"a", "", "b"}},
        {"\"a\"tail,b", 2, {"atail", "b"}},
        {"x,\"open, never closed", 2, {"x", "open, never closed"}},
        // A mark inside an unquoted field is an ordinary character.
        {"ab\"c,d\"", 2, {"ab\"c", "d\""}},
        {"\x01 a\x1f,\x7f", 2, {"a", "\x7f"}},  // codes up to 32 are trimmed, 127 is not
    };
    for (const SplitCase& c : cases) {
        int count = 0;
        const std::vector<std::string> f = fields_of(c.line, count);
        EXPECT_EQ(count, c.count) << c.line;
        EXPECT_EQ(f[0], "") << "field 0 is never written";
        for (size_t k = 1; k <= 40; ++k) {
            const std::string expected = k <= c.first.size() ? c.first[k - 1] : "";
            EXPECT_EQ(f[k], expected) << c.line << " field " << k;
        }
    }
}

TEST(Getstr, KeepsFortyFieldsOfALongerLine) {
    std::string line;
    for (int k = 1; k <= 45; ++k) {
        if (k > 1) line += ',';
        line += std::to_string(k);
    }
    int count = 0;
    const std::vector<std::string> f = fields_of(line, count);
    EXPECT_EQ(count, 45);
    EXPECT_EQ(f[1], "1");
    EXPECT_EQ(f[40], "40");
    EXPECT_EQ(f.size(), 41u);
}

TEST(SplitLines, EndsLinesAtCrLfLfOrCrWithoutATrailingEmptyLine) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR: two breaks
        {"a\r\n\n", {"a", ""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const LineSpan& s : split_lines(c.text))
            got.push_back(c.text.substr(s.begin, s.end - s.begin));
        EXPECT_EQ(got, c.lines) << "text of " << c.text.size() << " bytes";
    }
}

}  // namespace
}  // namespace zelqor
