#include "forces/force_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "forces/force_import.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

const ForceColumns kDefaultColumns{5, 10, 9};
const char* const kOldHeader = "Story,Column,Load,Loc,P,V2,V3,T,M2,M3\r\n";

ForceTable read(const std::string& bytes, ForceColumns columns = kDefaultColumns) {
    return read_force_table(bytes, columns);
}

std::string refusal(const std::string& bytes,
                    std::optional<ForceColumns> columns = kDefaultColumns) {
    try {
        read_force_table(bytes, columns);
    } catch (const InputError& e) {
        return e.what();
    }
    return "no error";
}

TEST(ReadForceTable, NegatesPAndKeepsTheMomentsAsRead) {
    const ForceTable t = read(std::string(kOldHeader) +
                              "S1,C1,D1,0,-1500,1,2,3,-40.5,60.25\r\n"
                              "S1,C1,D2,0, 250 ,1,2,3,7,-8e1\r\n");
    ASSERT_EQ(t.FORCE.size(), 2);
    EXPECT_EQ(t.FORCE[1].P, 1500.0);
    EXPECT_EQ(t.FORCE[1].MX, 60.25);
    EXPECT_EQ(t.FORCE[1].MY, -40.5);
    EXPECT_EQ(t.FORCE[2].P, -250.0);
    EXPECT_EQ(t.FORCE[2].MX, -80.0);
    EXPECT_EQ(t.FORCE[2].MY, 7.0);
}

TEST(ReadForceTable, CountsLinesAfterTheHeaderWithoutTheFinalLineBreak) {
    struct Case {
        std::string text;
        int nload;
        int rows;
    };
    const std::string row = "S,C,D,0,-1,0,0,0,2,3";
    const Case cases[] = {
        {"", 0, 1},
        {"Story,Column", 0, 1},
        {"Story,Column\r\n", 0, 1},
        {"Story,Column\n" + row, 1, 2},
        {"Story,Column\n" + row + "\n", 1, 2},
        {"Story,Column\r" + row + "\r" + row + "\r", 2, 3},
    };
    for (const Case& c : cases) {
        const ForceTable t = read(c.text);
        EXPECT_EQ(t.FORCE.size(), c.nload) << c.text;
        EXPECT_EQ(t.display.row_count(), c.rows) << c.text;
        EXPECT_EQ(t.display.header_row(), 0);
    }
}

TEST(ReadForceTable, DisplayShowsEveryColumnOfTheWidestLine) {
    // An ETABS 2016 table runs to 13 columns, M2 and M3 last: every one is shown; a shorter
    // line has empty cells where it ends.
    const ForceTable t = read(
        "a,b,c,d,e,f,g,h,i,j,k,l,m\r\nS1 , C1,D1,0,-1,2,3,4,5,6,7,8,9\r\n"
        "S2,C2,D2,0,-1,2,3,4,5,6\r\n");
    ASSERT_EQ(t.display.row_count(), 3);
    EXPECT_EQ(t.display.column_count(), 13);
    EXPECT_EQ(t.display.row(0),
              (ForceDisplayRow{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"}));
    EXPECT_EQ(t.display.row(1), (ForceDisplayRow{"S1", "C1", "D1", "0", "-1", "2", "3", "4", "5",
                                                 "6", "7", "8", "9"}));
    EXPECT_EQ(t.display.row(2),
              (ForceDisplayRow{"S2", "C2", "D2", "0", "-1", "2", "3", "4", "5", "6", "", "", ""}));
    EXPECT_EQ(t.display.row(3), ForceDisplayRow(13)) << "past the file the cells are empty";
    EXPECT_EQ(t.display.cell(1, 13), "9");
    EXPECT_EQ(t.display.cell(2, 13), "");
    EXPECT_EQ(t.display.cell(1, 14), "") << "past the widest line";
}

TEST(ReadForceTable, DisplayShowsAtMostFortyColumns) {
    std::string line;
    for (int k = 1; k <= 45; ++k) {
        if (k > 1) line += ',';
        line += std::to_string(k);
    }
    const ForceTable t = read(line + "\n" + line, ForceColumns{40, 1, 2});
    EXPECT_EQ(t.display.column_count(), 40);
    EXPECT_EQ(t.display.row(1).back(), "40");
}

TEST(ReadForceTable, ReadsColumnFortyAndIgnoresFieldsPastIt) {
    std::string line;
    for (int k = 1; k <= 45; ++k) {
        if (k > 1) line += ',';
        line += std::to_string(k);
    }
    const ForceTable t = read("header\n" + line, ForceColumns{40, 1, 2});
    EXPECT_EQ(t.FORCE[1].P, -40.0);
    EXPECT_EQ(t.FORCE[1].MX, 1.0);
    EXPECT_EQ(t.FORCE[1].MY, 2.0);
    EXPECT_NE(refusal("header\n" + line, ForceColumns{41, 1, 2}), "no error");
}

TEST(ReadForceTable, RefusesColumnNumbersOutsideOneToForty) {
    for (ForceColumns c :
         {ForceColumns{0, 10, 9}, ForceColumns{5, 41, 9}, ForceColumns{5, 10, -1}}) {
        const std::string message = refusal("", c);
        EXPECT_NE(message.find("1 到 40"), std::string::npos) << message;
    }
}

TEST(ReadForceTable, ABadFieldNamesTheLineTheColumnAndTheText) {
    struct Case {
        std::string data;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"S,C,D,0,-12x,0,0,0,1,2", {"第 3 行", "第 5 列（轴力P）", "“-12x”"}},
        {"S,C,D,0,1,0,0,0,1,1.2.3", {"第 3 行", "第 10 列（弯矩MX）", "“1.2.3”"}},
        {"S,C,D,0,1,0,0,0,,2", {"第 3 行", "第 9 列（弯矩MY）", "空"}},
        {"S,C,D,0,1,0,0", {"第 3 行", "只有 7 列", "第 10 列（弯矩MX）"}},
        {"", {"第 3 行", "空行"}},
        {"S,C,D,0,1,0,0,0,1,1e999", {"第 3 行", "第 10 列（弯矩MX）", "“1e999”"}},
        // Finite numbers beyond any force, which a factor could make infinite.
        {"S,C,D,0,1e16,0,0,0,1,2", {"第 3 行", "第 5 列（轴力P）", "“1e16”", "1e15"}},
        {"S,C,D,0,1,0,0,0,-1e308,2", {"第 3 行", "第 9 列（弯矩MY）", "“-1e308”", "1e15"}},
        // A NUL byte inside a field is shown, not a cut in the message.
        {std::string("S,C,D,0,1") + '\0' + "x,0,0,0,1,2", {"第 3 行", "“1\\x00x”", "不是数值"}},
    };
    const std::string head = std::string(kOldHeader) + "S,C,D,0,-1,0,0,0,1,2\r\n";
    for (const Case& c : cases) {
        const std::string message = refusal(head + c.data + "\r\nS,C,D,0,-1,0,0,0,1,2\r\n");
        for (const std::string& part : c.parts) {
            EXPECT_NE(message.find(part), std::string::npos) << message << " lacks " << part;
        }
    }
}

// ETABS writes names holding commas in double quotes: they are one field, and the columns after
// them keep their numbers.
TEST(ReadForceTable, QuotedNamesHoldingCommasDoNotShiftTheColumns) {
    const ForceTable t =
        read(std::string(kOldHeader) +
             "\"Roof, level 1\",C1,\"1.2D+1.4L, \"\"max\"\"\",0,-1000,1,2,3,-40,60\r\n"
             "Roof,C1,D,0,-2000,1,2,3,-41,61\r\n");
    ASSERT_EQ(t.FORCE.size(), 2);
    EXPECT_EQ(t.FORCE[1].P, 1000.0);
    EXPECT_EQ(t.FORCE[1].MX, 60.0);
    EXPECT_EQ(t.FORCE[1].MY, -40.0);
    EXPECT_EQ(t.FORCE[2].P, 2000.0);
    EXPECT_EQ(t.display.row(1)[0], "Roof, level 1");
    EXPECT_EQ(t.display.row(1)[2], "1.2D+1.4L, \"max\"");
}

// A refused file is refused at its first bad line, whatever follows it: a file of blank lines
// names line 2, and the lines after it are never taken.
TEST(ReadForceTable, StopsAtTheFirstBadLine) {
    const std::string blank_lines = "Story,P\n" + std::string(1 << 20, '\n');
    EXPECT_NE(refusal(blank_lines).find("第 2 行是空行"), std::string::npos);
    const std::string message =
        refusal(std::string(kOldHeader) + "S,C,D,0,x,0,0,0,1,2\nS,C,D,0,y,0,0,0,1,2\n");
    EXPECT_NE(message.find("“x”"), std::string::npos) << message;
}

TEST(ReadForceTable, QuotesALongBadTextShortened) {
    const std::string long_text(200, 'x');
    const std::string message =
        refusal(std::string(kOldHeader) + "S,C,D,0," + long_text + ",0,0,0,1,2");
    EXPECT_NE(message.find("“" + std::string(40, 'x') + "…”"), std::string::npos) << message;
}

TEST(ReadForceTable, ReadsTheNewLayoutWithTitleAndUnitsRows) {
    const std::string text =
        "TABLE:  Element Forces - Columns\r\n"
        "Story,Column,Unique Name,Output Case,Case Type,Step Type,Station,P,V2,V3,T,M2,M3\r\n"
        ",,,,,,m,kN,kN,kN,kN-m,kN-m,kN-m\r\n"
        "Story1,C1,5,ENV,Combination,Max,0,-2530.6,12.8,-2.7,0.01,-7.15,25.4\r\n";
    for (const std::optional<ForceColumns>& columns :
         {std::optional<ForceColumns>(ForceColumns{8, 13, 12}), std::optional<ForceColumns>()}) {
        const ForceTable t = read_force_table(text, columns);
        ASSERT_EQ(t.FORCE.size(), 1);
        EXPECT_EQ(t.columns.P, 8);
        EXPECT_EQ(t.columns.MX, 13);
        EXPECT_EQ(t.columns.MY, 12);
        EXPECT_EQ(t.FORCE[1].P, 2530.6);
        EXPECT_EQ(t.FORCE[1].MX, 25.4);
        EXPECT_EQ(t.FORCE[1].MY, -7.15);
        ASSERT_EQ(t.display.row_count(), 4) << "the table shows every line of the file";
        EXPECT_EQ(t.display.header_row(), 1);
        EXPECT_EQ(t.display.row(0)[0], "TABLE:  Element Forces - Columns");
        EXPECT_EQ(t.display.row(2)[6], "m");
        EXPECT_TRUE(t.units_row);
        EXPECT_EQ(force_source_caption("columns.csv", t),
                  "文件 columns.csv，编码 UTF-8，含 TABLE 标题行和单位行，P 取第 8 列，MX 取第 13 "
                  "列，MY 取第 12 列");
    }
    EXPECT_FALSE(read_force_table("Story,P,M3,M2\nS,-1,2,3\n", std::nullopt).units_row);
}

TEST(ReadForceTable, AUnitsRowNeedsUnitWordsInAllThreeColumns) {
    // Under the header: a row with numbers is a combination, one with a blank P column too
    // (and fails), and "kN" with a digit-bearing word is not a units row.
    const std::string header = "Story,P,M3,M2\n";
    EXPECT_EQ(read(header + ",kN,kN-m,kN-m\nS,-1,2,3\n", ForceColumns{2, 3, 4}).FORCE.size(), 1);
    EXPECT_EQ(read(header + ",tonf,tonf-m,tonf-m\n", ForceColumns{2, 3, 4}).FORCE.size(), 0);
    EXPECT_NE(refusal(header + ",,kN-m,kN-m\nS,-1,2,3\n", ForceColumns{2, 3, 4}), "no error");
    EXPECT_NE(refusal(header + ",kN,kN-m,m2\nS,-1,2,3\n", ForceColumns{2, 3, 4}), "no error");
    EXPECT_NE(refusal(header + "S,-1,2,3\n,kN,kN-m,kN-m\n", ForceColumns{2, 3, 4}), "no error")
        << "only the row right under the header can be the units row";
}

TEST(ReadForceTable, PicksColumnsByHeaderName) {
    const ForceTable t = read_force_table("Load, p ,m2,M3\nD,-10,2,3\n", std::nullopt);
    EXPECT_EQ(t.columns.P, 2);
    EXPECT_EQ(t.columns.MX, 4);
    EXPECT_EQ(t.columns.MY, 3);
    EXPECT_EQ(t.FORCE[1].MX, 3.0);
    const std::string missing = refusal("Load,P,M2,T\nD,-10,2,3\n", std::nullopt);
    EXPECT_NE(missing.find("“M3”"), std::string::npos) << missing;
    EXPECT_NE(refusal("", std::nullopt), "no error") << "no header to pick from";
}

}  // namespace
}  // namespace zelqor
