#include "export/curve_reports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "text/input_error.h"

namespace zelqor {
namespace {

const std::string kPmHeader = "轴力P          弯矩Mx         轴力P          弯矩My         ";

// P-M curves of n + 1 points: point i holds 100 i, 10 i, -100 i, -10 i.
SectionModel with_pm_curves(int n) {
    SectionModel m;
    m.NPM = n;
    for (int i = 0; i <= n; ++i) {
        m.PMX_P.push_back(100.0 * i);
        m.PMX_M.push_back(10.0 * i);
        m.PMY_P.push_back(-100.0 * i);
        m.PMY_M.push_back(-10.0 * i);
    }
    return m;
}

SectionModel with_mm_curve(int n) {
    SectionModel m;
    m.NMM = n;
    m.P_LEVEL = -1234.125;
    for (int i = 0; i <= n; ++i) {
        m.MM_X.push_back(i + 0.125);
        m.MM_Y.push_back(-i - 0.25);
    }
    return m;
}

TEST(ReportCell, PadsTwoDecimalsToFifteenCharactersAndKeepsLongerTexts) {
    EXPECT_EQ(report_cell(0), "0.00           ");
    EXPECT_EQ(report_cell(-12.345), "-12.35         ");
    EXPECT_EQ(report_cell(1234567.891), "1234567.89     ");
    EXPECT_EQ(report_cell(-123456789012.5), "-123456789012.50") << "16 characters are kept whole";
}

TEST(PmReport, ListsPointsZeroToTheSettingBetweenRules) {
    const std::vector<std::string> lines =
        GEN_PM_DATA(with_pm_curves(10), read_column_input(FormInputs::defaults()));
    ASSERT_EQ(lines.size(), 18u);  // 6 head lines, 11 rows, the closing rule
    const std::string rule(60, '=');
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "PMM曲线关键点数据");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], rule);
    EXPECT_EQ(lines[4], kPmHeader);
    EXPECT_EQ(lines[5], rule);
    EXPECT_EQ(lines[6], "0.00           0.00           0.00           0.00           ");
    EXPECT_EQ(lines[16], "1000.00        100.00         -1000.00       -100.00        ");
    EXPECT_EQ(lines[17], rule);
}

TEST(PmReport, ALongValueShiftsTheFollowingCells) {
    SectionModel m = with_pm_curves(0);
    m.PMX_P[0] = 1e15;
    EXPECT_EQ(GEN_PM_DATA(m, 0)[6],
              "1000000000000000.000.00           0.00           0.00           ");
}

TEST(PmReport, RowCountFollowsTheSettingWithinThePointsHeld) {
    const SectionModel m = with_pm_curves(10);
    struct Case {
        int n;
        size_t rows;
    };
    for (const Case c : {Case{10, 11}, Case{3, 4}, Case{0, 1}, Case{-1, 0}, Case{25, 11}}) {
        EXPECT_EQ(GEN_PM_DATA(m, c.n).size(), 7 + c.rows) << c.n;
    }
    EXPECT_EQ(GEN_PM_DATA(SectionModel{}, 10).size(), 7u) << "no curves yet";
}

TEST(MmReport, ListsPointsOneToTheSettingAtTheLevel) {
    const std::vector<std::string> lines =
        GEN_MM_DATA(with_mm_curve(36), read_column_input(FormInputs::defaults()));
    ASSERT_EQ(lines.size(), 45u);  // 8 head lines, 36 rows, the closing rule
    const std::string rule(30, '=');
    const std::vector<std::string> head = {"",
                                           "Mx-My曲线关键点数据",
                                           "",
                                           "轴力水平 P = -1234.13",
                                           "",
                                           rule,
                                           "弯矩Mx         弯矩My         ",
                                           rule};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), head);
    EXPECT_EQ(lines[8], "1.13           -1.25          ") << "point 0 is not listed";
    EXPECT_EQ(lines[43], "36.13          -36.25         ");
    EXPECT_EQ(lines[44], rule);
}

TEST(MmReport, RowCountFollowsTheSettingWithinThePointsHeld) {
    const SectionModel m = with_mm_curve(36);
    struct Case {
        int count;
        size_t rows;
    };
    for (const Case c : {Case{36, 36}, Case{1, 1}, Case{0, 0}, Case{-5, 0}, Case{72, 36}}) {
        EXPECT_EQ(GEN_MM_DATA(m, c.count).size(), 9 + c.rows) << c.count;
    }
}

TEST(Reports, ABadRowSettingIsRefused) {
    FormInputs in = FormInputs::defaults();
    in.set(Field::PmAxialIntervals, "10.5");
    EXPECT_THROW(GEN_PM_DATA(with_pm_curves(10), read_column_input(in)), InputError);
    in.set(Field::MmAngleIntervals, "");
    EXPECT_THROW(GEN_MM_DATA(with_mm_curve(36), read_column_input(in)), InputError);
}

std::string file_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SaveReport, WritesUtf8LinesEndedByCrLf) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zelqor_report_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "result.txt";
    save_report(file.string(), GEN_MM_DATA(with_mm_curve(1), 1));
    const std::string expected = "\r\nMx-My曲线关键点数据\r\n\r\n轴力水平 P = -1234.13\r\n\r\n" +
                                 std::string(30, '=') + "\r\n弯矩Mx         弯矩My         \r\n" +
                                 std::string(30, '=') + "\r\n1.13           -1.25          \r\n" +
                                 std::string(30, '=') + "\r\n";
    EXPECT_EQ(file_bytes(file), expected);

    // A save that cannot be done leaves the existing file and no stray files behind.
    std::filesystem::create_directories(dir / "taken");
    EXPECT_THROW(save_report((dir / "taken").string(), {"x"}), InputError);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken"));
    EXPECT_EQ(file_bytes(file), expected);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zelqor
