// The messages and reports of the analysis, forces, surface, building and export folders in
// English, and the same calls in Chinese outside the English scope.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/capacity.h"
#include "analysis/moment_curvature.h"
#include "analysis/progress.h"
#include "building/building_file.h"
#include "building/building_table.h"
#include "building/label_text.h"
#include "english_text.h"
#include "export/curvature_report.h"
#include "export/curve_reports.h"
#include "forces/column_forces.h"
#include "forces/force_import.h"
#include "forces/force_reader.h"
#include "i18n/language.h"
#include "surface/capacity_check.h"
#include "text/columns.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

std::string refusal_message(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(not refused)";
}

// A refused input: in English the message has no Chinese, no placeholder left and the words
// expected; in Chinese (no language set) it reads as before.
struct RefusalCase {
    const char* name;
    std::function<void()> run;
    std::vector<std::string> english;
    std::string chinese;
};

std::string bytes_of(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\n";
    return text;
}

TEST(CoreEnglish, RefusalsReadInEnglishAndStayChineseByDefault) {
    const std::string columns_header = "Story,Column,Output Case,Station,P,M2,M3";
    const std::vector<RefusalCase> cases = {
        {"level beyond the axial range",
         [] {
             check_level_in_range(2000, {1500, -300});
         },
         {"axial force level 2000 kN is outside", "(NMIN -300.00 to NMAX 1500.00 kN)"},
         "轴力水平 2000 kN 超出截面轴力范围（NMIN -300.00 到 NMAX 1500.00 kN），应在此范围之内。"},
        {"curvature steps out of range",
         [] {
             CurvatureSettings s;
             s.steps = 0;
             check_curvature_settings(s);
         },
         {"\"Curvature steps\" is 0, out of range", "from 1 to"},
         "“曲率步数”为 0，超出允许范围：应为 1 到 "},
        {"bending angle out of range",
         [] {
             CurvatureSettings s;
             s.angle = 400;
             check_curvature_settings(s);
         },
         {"\"Bending angle\" is 400", "between -360 and 360 (degrees)"},
         "“弯矩方向角”为 400，超出允许范围"},
        {"computation cancelled",
         [] {
             Progress p;
             p.cancel();
             p.throw_if_cancelled();
         },
         {"Computation cancelled."},
         "计算已取消。"},
        {"force field that is not a number",
         [] {
             read_force_table(bytes_of({"P,M3,M2", "1,2,3", "4,5,abc"}), std::nullopt);
         },
         {"Line 3 of the force file, column 3 (moment MY) holds", "abc", "which is not a number"},
         "内力文件第 3 行第 3 列（弯矩MY）的内容“abc”不是数值"},
        {"force file without P, M3 and M2",
         [] {
             read_force_table(bytes_of({"P,M3,Q", "1,2,3"}), std::nullopt);
         },
         {"The header of the force file has no column named \"M2\" (moment MY)"},
         "内力文件的表头中没有名为“M2”的列（弯矩MY）"},
        {"named force file, empty label",
         [&] {
             parse_column_forces(bytes_of({columns_header.c_str(), "L1,,DL,0,-10,1,2"}),
                                 "cols.csv");
         },
         {"Line 2 of the force file \"cols.csv\", column 2 (column label) is empty"},
         "内力文件“cols.csv”第 2 行第 2 列（柱号）是空的：每一行都应写明楼层、柱号和荷载组合。"},
        {"named force file, repeated row",
         [&] {
             parse_column_forces(
                 bytes_of({columns_header.c_str(), "L1,C1,DL,0,-10,1,2", "L1,C1,DL,0,-11,1,2"}),
                 "cols.csv");
         },
         {"Line 3 of the force file \"cols.csv\" repeats line 2", "story", "column", "C1"},
         "内力文件“cols.csv”第 3 行与第 2 行重复：楼层“L1”、柱“C1”、组合“DL”、位置“0”相同。"},
        {"named force file, bad P from the reader",
         [&] {
             parse_column_forces(bytes_of({columns_header.c_str(), "L1,C1,DL,0,x,1,2"}),
                                 "cols.csv");
         },
         {"Line 2 of the force file \"cols.csv\", column 5 (axial force P) holds"},
         "内力文件“cols.csv”第 2 行第 5 列（轴力P）的内容“x”不是数值"},
        {"force file without the story column",
         [] { parse_column_forces(bytes_of({"Column,Output Case,P,M2,M3"}), "cols.csv"); },
         {"The header at line 1 of the force file \"cols.csv\" has no \"Story\" column (story)"},
         "内力文件“cols.csv”第 1 行的表头中没有“Story”列（楼层）"},
        {"not a building file",
         [] { parse_building_file("{\"format\": \"other\"}", "a.zbld"); },
         {"\"a.zbld\" is not a Zelqor building check file", ".zbld"},
         "“a.zbld”不是 Zelqor 整楼验算文件"},
        {"damaged building file",
         [] {
             parse_building_file("{\"format\": \"zelqor-building\", \"version\": 1, \"x\": 1}",
                                 "a.zbld");
         },
         {"The building check file \"a.zbld\" is damaged and cannot be opened", "unknown item"},
         "整楼验算文件“a.zbld”已损坏，无法打开：含有未知的项“x”"},
        {"column range without an end",
         [] { parse_label_text("C1, C3~", LabelKind::Column, 2); },
         {"Rule 2: \"Columns\"", "the range ", "C3~", " lacks an end", "C1, C3~C8"},
         "第 2 条规则的“柱号”“C1, C3~”无效：范围“C3~”缺少一端。应写成用逗号隔开的柱号"},
        {"story list with an empty pick",
         [] { parse_label_text("L1,,L2", LabelKind::Story, 3); },
         {"Rule 3: \"Stories\"", "nothing between two commas", "L1~L10, RF"},
         "第 3 条规则的“楼层”“L1,,L2”无效：两个逗号之间是空的。"},
        {"capacity check without a surface",
         [] { check_capacity(SectionModel{}); },
         {"There is no PMM surface yet"},
         "还没有PMM曲面：请先按“生成三维PMM曲面图”生成曲面，再做承载力验算。"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string chinese = refusal_message(c.run);
        EXPECT_NE(chinese.find(c.chinese), std::string::npos) << chinese;
        std::string english;
        {
            const LanguageScope scope(Language::English);
            english = refusal_message(c.run);
        }
        EXPECT_EQ(test::first_chinese(english), "") << english;
        EXPECT_EQ(english.find('%'), std::string::npos) << english;
        for (const std::string& words : c.english)
            EXPECT_NE(english.find(words), std::string::npos) << words << " in: " << english;
    }
}

MomentCurvature sample_curve() {
    MomentCurvature c;
    c.settings.level = 1200;
    c.settings.angle = 90;
    c.settings.steps = 2;
    c.NMAX = 9000;
    c.NMIN = -1500;
    c.limit = CurvatureLimit::Steel;
    c.yield = FirstYield::Found;
    c.first_yield = CurvaturePoint{0.002, 300};
    c.peak = CurvaturePoint{0.01, 420};
    c.ultimate = CurvaturePoint{0.02, 410};
    c.ductility = 10.0;
    c.steps = {{0.01, 0.001, 420, 0, 1200, 250}, {0.02, 0.002, 410, 0, 1200, 200}};
    return c;
}

TEST(CoreEnglish, MomentCurvatureReportIsEnglishThroughout) {
    const MomentCurvature c = sample_curve();
    const std::string chinese = curvature_report_text(c);
    EXPECT_EQ(chinese.rfind("弯矩-曲率曲线：轴力 1200.00 kN（受压为正），弯矩方向角 90°", 0), 0u)
        << chinese;
    EXPECT_NE(chinese.find("控制极限：受拉钢材达到极限应变\n"), std::string::npos);
    EXPECT_NE(chinese.find("等面积双折线：无解"), std::string::npos);

    const LanguageScope english(Language::English);
    const std::string report = curvature_report_text(c);
    EXPECT_EQ(test::first_chinese(report), "") << report;
    EXPECT_EQ(report.find('%'), std::string::npos) << report;
    for (const char* words :
         {"Moment-curvature curve: axial force 1200.00 kN (compression positive), bending "
          "angle 90° (0 is Mx about the X axis, 90 is My about the Y axis), 2 steps\n",
          "NMIN -1500.00 kN, NMAX 9000.00 kN",
          "Governing limit: the steel in tension reaches its ultimate strain\n",
          "First yield: φ = 2.0000E-003 1/m, M = 300.00 kN·m\n",
          "Curvature ductility φu/φy: 10.000\n", "Equal-area bilinear: no solution", "Step",
          "NA depth(mm)"})
        EXPECT_NE(report.find(words), std::string::npos) << words;
    // The table's heading lines up with its rows: both end in the depth column's last place.
    const auto line_with = [&report](const std::string& end) {
        const size_t at = report.find(end + "\n");
        if (at == std::string::npos) return std::string();
        const size_t start = report.rfind('\n', at) + 1;
        return report.substr(start, at + end.size() - start);
    };
    const std::string heading = line_with("NA depth(mm)"), row = line_with("250.00");
    ASSERT_FALSE(heading.empty());
    EXPECT_EQ(display_width(heading), display_width(row)) << heading << "\n" << row;

    MomentCurvature no_steel = c;
    no_steel.first_yield.reset();
    no_steel.yield = FirstYield::NoSteel;
    EXPECT_NE(curvature_report_text(no_steel).find("First yield: The section has no steel"),
              std::string::npos);
}

TEST(CoreEnglish, TablesCaptionsAndSummariesFollowTheLanguage) {
    CapacityCheck check;
    check.NPM = 10;
    check.NMM = 36;
    check.exceeding = 1;
    check.rows = {{3, 9000, 0, 0, CapacityState::BeyondAxial, 0.0}, {1, 10, 5, 5}};
    SectionModel m;
    m.P_LEVEL = 2500;
    m.NMM = 0;

    const std::vector<std::string> chinese_summary = capacity_summary(check);
    ASSERT_EQ(chinese_summary.size(), 3u);
    EXPECT_EQ(chinese_summary[2], "控制组合 = 3，比值 = 超出轴力范围");
    EXPECT_EQ(GEN_MM_DATA(m, 0)[6], "弯矩Mx         弯矩My         ");
    const std::vector<std::string> chinese_header = building_table_header();
    EXPECT_EQ(chinese_header.front(), "楼层");
    EXPECT_EQ(force_count_caption(14), "导入内力组合的总数量 = 14");
    const ForceTable table =
        read_force_table(bytes_of({"TABLE: forces", "P,M3,M2", "kN,kN-m,kN-m", "1,2,3"}), {});
    EXPECT_EQ(force_source_caption("f.csv", table),
              "文件 f.csv，编码 UTF-8，含 TABLE 标题行和单位行，P 取第 1 列，MX 取第 2 列，MY "
              "取第 3 列");

    {
        const LanguageScope english(Language::English);
        const std::vector<std::string> summary = capacity_summary(check);
        ASSERT_EQ(summary.size(), 3u);
        EXPECT_EQ(summary[0],
                  "Capacity check (PMM surface: axial divisions = 10, Mx-My curve divisions = 36)");
        EXPECT_EQ(summary[1], "Load combinations = 2, with ratio above 1 = 1");
        EXPECT_EQ(summary[2], "Governing combination = 3, ratio = P out of range");

        EXPECT_EQ(GEN_PM_DATA(m, 0)[1], "P-M curve key points");  // both P-M curves, no surface
        const std::vector<std::string> mm = GEN_MM_DATA(m, 0);
        EXPECT_EQ(mm[1], "Mx-My curve key points");
        EXPECT_EQ(mm[3], "Axial force level P = 2500.00");
        EXPECT_EQ(mm[6], "Mx             My             ");  // cells as wide as the numbers'

        const std::vector<std::string> header = building_table_header();
        ASSERT_EQ(header.size(), chinese_header.size());
        for (const std::string& title : header) EXPECT_EQ(test::first_chinese(title), "") << title;
        EXPECT_EQ(header.front(), "Story");
        EXPECT_EQ(force_count_caption(14), "Imported load combinations = 14");
        EXPECT_EQ(ForceImportView{}.count_caption, "Imported load combinations");
        EXPECT_EQ(force_source_caption("f.csv", table),
                  "File f.csv, encoding UTF-8, with TABLE title row and units row, P from column "
                  "1, MX from column 2, MY from column 3");
    }
    // Nothing of the English is kept once the scope ends.
    EXPECT_EQ(building_table_header(), chinese_header);
    EXPECT_EQ(capacity_summary(check), chinese_summary);
}

}  // namespace
}  // namespace zelqor
