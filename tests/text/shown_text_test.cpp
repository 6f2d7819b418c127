// Texts as the program shows them to a person: quoted in messages, in a terminal's columns, in a
// spreadsheet's cells.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "text/columns.h"
#include "text/quote.h"
#include "text/spreadsheet_csv.h"

namespace zelqor {
namespace {

// A message quotes a typed text at a readable length, cut at a character; a path whole.
TEST(ShownText, LongTextsAreCutAtACharacterAndPathsAreWhole) {
    const std::string paste(100000, '7');
    const std::string shown = shown_text(paste);
    EXPECT_EQ(shown, std::string(kShownTextHead, '7') + "…");
    std::string chinese;
    for (int i = 0; i < 90; ++i) chinese += "柱";  // three bytes each
    EXPECT_EQ(shown_text(chinese).substr(0, 3 * kShownTextHead),
              chinese.substr(0, 3 * kShownTextHead));
    EXPECT_EQ(shown_text(chinese).size(), 3 * kShownTextHead + std::string("…").size());
    const std::string exactly(kShownTextMax, 'x');
    EXPECT_EQ(shown_text(exactly), exactly);
    EXPECT_EQ(quote_text("a\nb"), "“a\\x0Ab”");
    const std::string path = "/home/engineer/" + std::string(200, 'd') + "/tower.zbld";
    EXPECT_EQ(quote_path(path), "“" + path + "”");
}

TEST(DisplayWidth, WideScriptsTakeTwoColumnsAndMarksNone) {
    const std::pair<const char*, size_t> cases[] = {
        {"C12", 3},    {"楼层", 4},      {"Ｃ１", 4},  // full-width forms
        {"屋面-1", 6}, {"φ(1/m)", 6},    {"kN·m", 4},
        {"—", 1},      {"e\xCC\x81", 1},  // e and a combining acute accent
        {"", 0},
    };
    for (const auto& [text, width] : cases) EXPECT_EQ(display_width(text), width) << text;
}

// Columns line up whatever the labels: the widest text sets a column, two places part columns,
// and a long file name never runs into the label before it.
TEST(TextTable, ColumnsLineUpForChineseAndLongTexts) {
    TextTable table({{"楼层", Align::Left},
                     {"柱号", Align::Left},
                     {"截面", Align::Left},
                     {"比值", Align::Right}});
    table.add({"屋面层", "C2", "type1-rc-600x600.zsec", "1.021"}, "  *");
    table.add({"L1", "边柱KZ12", "a.zsec", "0.400"});
    std::istringstream lines(table.text());
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "楼层    柱号      截面                    比值");
    EXPECT_EQ(rows[1], "屋面层  C2        type1-rc-600x600.zsec  1.021  *");
    EXPECT_EQ(rows[2], "L1      边柱KZ12  a.zsec                 0.400");
}

TEST(SpreadsheetCsv, FormulaLikeTextsAreTextAndNumbersStayNumbers) {
    const std::pair<const char*, const char*> cases[] = {
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+C1", "\"'+C1\""},
        {"-B1", "\"'-B1\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\t=1", "\"'\t=1\""},
        {"-", "\"'-\""},
        {"-12.50", "-12.50"},
        {"+3", "+3"},
        {"-1e5", "-1e5"},
        {"C1", "C1"},
        {"Roof, level 1", "\"Roof, level 1\""},
        {"", ""},
    };
    for (const auto& [field, written] : cases) {
        EXPECT_EQ(spreadsheet_csv_line({field}), std::string(written) + "\r\n") << field;
    }
    EXPECT_EQ(spreadsheet_csv_line({"L1", "=C1", "-0.35"}), "L1,\"'=C1\",-0.35\r\n");
}

}  // namespace
}  // namespace zelqor
