#include "plots/report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "../building/building_fixture.h"
#include "analysis/chains.h"
#include "cli/cli_app.h"
#include "materials/grade_presets.h"
#include "materials/material_zones.h"
#include "plots/report_pdf.h"
#include "text/file_io.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

namespace fs = std::filesystem;

std::string temp_path(const std::string& name) {
    return (fs::temp_directory_path() / ("zelqor_report_" + std::to_string(getpid()) + "_" + name))
        .string();
}

int run_cli_args(std::vector<const char*> args, std::string* err = nullptr) {
    args.insert(args.begin(), "zelqor-cli");
    std::ostringstream out, error;
    const int status = run_cli(static_cast<int>(args.size()), args.data(), out, error);
    if (err != nullptr) *err = error.str();
    return status;
}

std::string read_bytes(const std::string& path) {
    return read_whole_file(path, std::size_t(1) << 28);
}

// The page count the page tree declares, and the number of page objects.
int page_count(const std::string& pdf) {
    std::smatch match;
    if (!std::regex_search(pdf, match, std::regex("/Type /Pages[^>]*/Count (\\d+)")) &&
        !std::regex_search(pdf, match, std::regex("/Count (\\d+)"))) {
        return -1;
    }
    return std::stoi(match[1]);
}
int page_objects(const std::string& pdf) {
    int n = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1)) {
        n += pdf.compare(at, 12, "/Type /Pages") != 0;
    }
    return n;
}

// The text of the file as pdftotext reads it, blanks removed (CJK text comes out with or without
// blanks between characters); none when the tool is not installed.
std::optional<std::string> pdf_text(const std::string& path) {
    if (!fs::exists("/usr/bin/pdftotext")) return std::nullopt;
    FILE* pipe = popen(("/usr/bin/pdftotext '" + path + "' - 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string text;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
    std::string packed;
    for (char c : text) {
        if (c != ' ' && c != '\n' && c != '\t') packed += c;
    }
    return packed;
}

std::string packed(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' '; }), s.end());
    return s;
}

int occurrences(const std::string& text, const std::string& word) {
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

void expect_texts(const std::string& text, const std::vector<std::string>& wanted,
                  const std::vector<std::string>& absent) {
    for (const std::string& w : wanted)
        EXPECT_NE(text.find(packed(w)), std::string::npos) << "missing: " << w;
    for (const std::string& a : absent)
        EXPECT_EQ(text.find(packed(a)), std::string::npos) << "unexpected: " << a;
}

TEST(AnalysisReport, DefaultSectionOnFourPagesWithEveryPart) {
    const std::string path = temp_path("default.pdf");
    std::string err;
    ASSERT_EQ(run_cli_args({"report", "--out", path.c_str()}, &err), 0) << err;
    const std::string pdf = read_bytes(path);
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    // Section with statistics; materials; P-M and Mx-My; forces and settings.
    EXPECT_EQ(page_count(pdf), 4);
    EXPECT_EQ(page_objects(pdf), 4);
    EXPECT_NE(pdf.find("/BaseFont /WenQuanYiMicroHei"), std::string::npos);
    EXPECT_NE(pdf.find("/FontFile2"), std::string::npos);  // the face is embedded
    if (const auto text = pdf_text(path)) {
        expect_texts(*text,
                     {"ZELQOR v1.4(截面分析程序) 分析报告",
                      "生成日期",
                      "截面文件：无（输入未保存为截面文件）",
                      "强度等级",
                      "自定义",
                      "强度取值",
                      "截面类型：矩形混凝土柱",
                      "截面宽度B",
                      "2200",
                      "角部钢筋：直径",
                      "截面图",
                      "截面总面积",
                      "4840000 mm²",
                      "49063 mm²",
                      "配筋率(%)",
                      "1.014",
                      "边缘区混凝土本构",
                      "核心区混凝土本构(1)",
                      "极限强度对应应变ecu",
                      "钢筋本构",
                      "206000",
                      "X方向PM曲线(角度=0度)",
                      "Y方向PM曲线(角度=90度)",
                      "NMAX = 149290.63 kN",
                      "Mx-My曲线 (P = 0.00 kN)",
                      "未导入内力组合",
                      "PM曲线：混凝土极限应变",
                      "MM曲线划分点数",
                      "轴力范围(kN)",
                      "未进行承载力验算",
                      "第 1 页 / 共 4 页",
                      "第 4 页 / 共 4 页"},
                     // Type 1 has neither steel shapes nor a second core concrete.
                     {"型钢本构", "核心区混凝土本构(2)", "型钢Y方向", "第 5 页"});
    }
    fs::remove(path);
}

TEST(AnalysisReport, TypeEightWithForcesHoldsTheCapacityCheck) {
    const std::string forces = std::string(ZELQOR_TEST_DATA_DIR) + "/etabs_columns_old.csv";
    const std::string path = temp_path("type8.pdf");
    std::string err;
    ASSERT_EQ(run_cli_args({"--type", "8", "report", "--forces", forces.c_str(), "--level", "1000",
                            "--out", path.c_str()},
                           &err),
              0)
        << err;
    const std::string pdf = read_bytes(path);
    EXPECT_EQ(page_count(pdf), 5);  // the 14 combinations fit on the fifth page
    EXPECT_EQ(page_objects(pdf), 5);
    if (const auto text = pdf_text(path)) {
        expect_texts(
            *text,
            {"截面类型：矩形叠合柱", "钢管：截面高度h", "钢管：翼缘厚度tf", "钢管内环向划分数量",
             "核心区混凝土本构(2)", "型钢本构", "蓝色小圆圈为导入的 14 个内力组合",
             "Mx-My曲线 (P = 1000.00 kN)", "内力文件", "导入内力组合的总数量 = 14", "读取列数",
             "N,max", "My,max", "承载力验算（PMM曲面：轴力划分点数 = 10，MM曲线划分点数 = 36）",
             "内力组合总数 = 14，比值大于 1 的组合数 = 0", "控制组合 =", "MX (kN·m)",
             "第 5 页 / 共 5 页",
             // Each combination's story, column and load case from the file.
             "楼层", "柱号", "荷载组合", "STORY3", "DCON2"},
            {"型钢Y方向", "型钢X方向", "未导入内力组合", "未进行承载力验算", "超出轴力范围"});
        EXPECT_EQ(occurrences(*text, "超限"), 1);       // in the explanation only: no row is marked
        EXPECT_EQ(occurrences(*text, "满足"), 14 + 1);  // every row, and the explanation
    }
    fs::remove(path);
}

// The colours the window starts with.
const SectionColours kColours = default_section_colours();

// The report names the section file it was read from, and says when the inputs were changed
// after it.
TEST(AnalysisReport, NamesTheSectionFile) {
    const std::string section = std::string(ZELQOR_TEST_DATA_DIR) + "/golden_type3.zsec";
    const std::string path = temp_path("file.pdf");
    struct Case {
        std::vector<const char*> args;
        std::string line;
    };
    const Case cases[] = {
        {{"--section", section.c_str()}, "截面文件：" + section + "。"},
        {{"--section", section.c_str(), "--set", "Edit12=10"},
         "截面文件：" + section + "（读入或保存后输入又有修改）。"},
    };
    for (const Case& k : cases) {
        std::vector<const char*> args = k.args;
        args.insert(args.end(), {"report", "--out", path.c_str()});
        std::string err;
        ASSERT_EQ(run_cli_args(args, &err), 0) << err;
        if (const auto text = pdf_text(path)) expect_texts(*text, {k.line}, {"截面文件：无"});
    }
    fs::remove(path);
}

// A page break follows the section chapter: the picture narrows so the chapter keeps to its
// page, and no page is left holding the end of a table alone.
TEST(AnalysisReport, EachSectionChapterFillsItsFirstPageOnly) {
    if (!fs::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    const std::string path = temp_path("types.pdf");
    // Every type in Chinese; in English the types with the most boxes (longer labels).
    std::vector<std::pair<int, std::string>> cases;
    for (int type = 1; type <= 8; ++type) cases.emplace_back(type, "zh");
    for (const int type : {3, 7, 8}) cases.emplace_back(type, "en");
    for (const auto& [type, lang] : cases) {
        SCOPED_TRACE(std::to_string(type) + " " + lang);
        const std::string t = std::to_string(type);
        std::string err;
        ASSERT_EQ(run_cli_args({"--lang", lang.c_str(), "--type", t.c_str(), "report", "--out",
                                path.c_str()},
                               &err),
                  0)
            << err;
        EXPECT_EQ(page_count(read_bytes(path)), 4);
        FILE* pipe =
            popen(("/usr/bin/pdftotext -f 2 -l 2 '" + path + "' - 2>/dev/null").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string second;
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) second.append(buffer, n);
        pclose(pipe);
        // The second page holds the materials' chapter and nothing of the section's.
        const bool zh = lang == "zh";
        EXPECT_NE(second.find(zh ? "2 材料本构" : "2 Material laws"), std::string::npos);
        EXPECT_EQ(second.find(zh ? "含钢率" : "Steel ratio"), std::string::npos)
            << second.substr(0, 300);
    }
    fs::remove(path);
}

// The default section computed as the window computes it at start-up, with the Mx-My curve.
SectionModel default_model(const FormInputs& in) {
    SectionModel m;
    Progress progress;
    store_pm_curves(m, run_pm_chain(m, read_column_input(in), progress));
    store_mm_curve(m, run_mm_chain(m, read_column_input(in), 0.0, progress));
    return m;
}

CapacityCheck check_of(int rows) {
    CapacityCheck c;
    c.NPM = 10;
    c.NMM = 36;
    for (int n = 1; n <= rows; ++n) {
        // Every seventh combination above capacity, the first one beyond the axial range.
        const double ratio = n % 7 == 0 ? 1.25 : 0.5;
        c.rows.push_back({n, 1000.0 * n, 100.0, -50.0,
                          n == 1 ? CapacityState::BeyondAxial : CapacityState::Ratio, ratio});
        c.exceeding += c.rows.back().exceeds();
    }
    return c;
}

TEST(AnalysisReport, CapacityTableRunsOnWithItsTitleRowAndMarksTheExceeding) {
    const FormInputs in = FormInputs::defaults();
    const SectionModel m = default_model(in);
    const CapacityCheck check = check_of(60);  // 8 above 1, number 1 beyond the axial range
    const std::string path = temp_path("table.pdf");
    write_analysis_report(path, m, kColours, read_column_input(in), &check);
    const std::string pdf = read_bytes(path);
    // Four pages as the default report, then the table over two pages.
    EXPECT_EQ(page_count(pdf), 6);
    if (const auto text = pdf_text(path)) {
        auto count = [&](const std::string& word) { return occurrences(*text, word); };
        EXPECT_EQ(count("超限"), 9 + 1);  // the marked rows and the explanation above the table
        EXPECT_EQ(count("超出轴力范围"),
                  2);                     // the row and the governing combination above the table
        EXPECT_EQ(count("MY(kN·m)"), 2);  // the title row on both pages of the table
        expect_texts(*text,
                     {"比值大于 1 的组合数 = 9", "控制组合 = 1，比值 = 超出轴力范围", "60000.00",
                      "1.250", "0.500"},
                     {"前 1000 个组合"});
    }
    fs::remove(path);
}

TEST(AnalysisReport, LongCapacityTableListsTheGoverningRowsOnly) {
    const FormInputs in = FormInputs::defaults();
    const SectionModel m = default_model(in);
    const CapacityCheck check = check_of(kReportCheckRows + 200);
    const ReportDocument doc =
        analysis_report(m, kColours, read_column_input(in), &check, "2020-04-20");
    const auto* table = std::get_if<ReportTable>(&doc.blocks.back());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows.size(), static_cast<size_t>(kReportCheckRows));
    EXPECT_EQ(table->rows.front().front(), "1");
    EXPECT_EQ(table->rows.back().front(), std::to_string(kReportCheckRows));
    EXPECT_EQ(table->marked[6], 1);  // number 7
    EXPECT_EQ(table->marked[7], 0);
    const auto* note = std::get_if<ReportParagraph>(&doc.blocks[doc.blocks.size() - 2]);
    ASSERT_NE(note, nullptr);
    EXPECT_NE(note->text.find("前 1000 个组合（共 1200 个）"), std::string::npos) << note->text;
    EXPECT_NE(doc.subtitle.find("2020-04-20"), std::string::npos);
}

// The material tables of a report, concrete first, and its paragraphs.
std::vector<const ReportTable*> material_tables(const ReportDocument& doc) {
    std::vector<const ReportTable*> tables;
    for (const ReportBlock& b : doc.blocks) {
        const auto* t = std::get_if<ReportTable>(&b);
        if (t != nullptr && !t->header.empty() && t->header[0] == "参数") tables.push_back(t);
    }
    return tables;
}
std::vector<std::string> paragraphs(const ReportDocument& doc) {
    std::vector<std::string> texts;
    for (const ReportBlock& b : doc.blocks) {
        if (const auto* p = std::get_if<ReportParagraph>(&b)) texts.push_back(p->text);
    }
    return texts;
}
std::vector<std::string> first_cells(const ReportTable& t) {
    std::vector<std::string> cells;
    for (const auto& row : t.rows) cells.push_back(row.front());
    return cells;
}
bool any_starts_with(const std::vector<std::string>& texts, const std::string& start) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.rfind(start, 0) == 0; });
}

// The material table gives each zone's grade and the strengths taken from it.
TEST(AnalysisReport, MaterialTableGivesGradesAndStrengthBasis) {
    FormInputs in = FormInputs::defaults();
    const MaterialZone& edge = material_zones().front();
    const std::vector<std::string> grades = preset_items(edge);
    const auto c40 = std::find(grades.begin(), grades.end(), "C40");
    ASSERT_NE(c40, grades.end());
    in.set(edge.preset, std::to_string(c40 - grades.begin()));
    in.set(edge.basis, "1");  // standard values
    apply_presets(in);
    const ReportDocument doc =
        analysis_report(default_model(in), kColours, read_column_input(in), nullptr, "2026-12-16");
    const ReportTable& concrete = *material_tables(doc).at(0);
    ASSERT_GE(concrete.rows.size(), 3u);
    EXPECT_EQ(concrete.rows[1], (std::vector<std::string>{"强度等级", "C40", "自定义"}));
    EXPECT_EQ(concrete.rows[2], (std::vector<std::string>{"强度取值", "标准值", "—"}));
    EXPECT_EQ(concrete.rows[3], (std::vector<std::string>{"受压屈服强度fc", "26.8", "27.5"}));
}

// With the labels of the force file each row of the capacity table gives its combination's story,
// column and load case; every row has its result.
TEST(AnalysisReport, CapacityRowsCarryTheirLabelsAndResults) {
    const FormInputs in = FormInputs::defaults();
    const SectionModel m = default_model(in);
    const CapacityCheck check = check_of(8);
    std::vector<CombinationLabel> labels;
    for (int n = 1; n <= 8; ++n)
        labels.push_back({"Story" + std::to_string(n), "C2", "DCON" + std::to_string(n)});
    ReportOrigin origin;
    origin.labels = &labels;
    const ReportDocument doc =
        analysis_report(m, kColours, read_column_input(in), &check, "2026-12-16", origin);
    const auto* table = std::get_if<ReportTable>(&doc.blocks.back());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->header, (std::vector<std::string>{"序号", "楼层", "柱号", "荷载组合", "P (kN)",
                                                       "MX (kN·m)", "MY (kN·m)", "比值", "判定"}));
    ASSERT_EQ(table->rows.size(), 8u);
    EXPECT_EQ(table->rows[6], (std::vector<std::string>{"7", "Story7", "C2", "DCON7", "7000.00",
                                                        "100.00", "-50.00", "1.250", "超限"}));
    EXPECT_EQ(table->rows[1].back(), "满足");
    EXPECT_EQ(table->rows[0].back(), "超限");  // beyond the axial range
    // Without labels the table keeps its six columns, the results filled.
    const ReportDocument plain =
        analysis_report(m, kColours, read_column_input(in), &check, "2026-12-16");
    const auto* six = std::get_if<ReportTable>(&plain.blocks.back());
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->header.size(), 6u);
    for (const auto& row : six->rows) EXPECT_FALSE(row.back().empty());
}

// With the first law in every zone the material tables hold that law's rows (after the zones'
// grades) and nothing is added: no derived values, no description of the laws, no warning of the
// limit strains.
TEST(AnalysisReport, DefaultLawsKeepTheirRowsAndAddNothing) {
    const FormInputs in = FormInputs::defaults();
    const ReportDocument doc =
        analysis_report(default_model(in), kColours, read_column_input(in), nullptr, "2026-12-16");
    const auto tables = material_tables(doc);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(first_cells(*tables[0]),
              (std::vector<std::string>{"本构类型", "强度等级", "强度取值", "受压屈服强度fc",
                                        "屈服强度对应应变e0", "极限强度fcu", "极限强度对应应变ecu",
                                        "OPENSEES材料编号"}));
    EXPECT_EQ(tables[0]->rows[3], (std::vector<std::string>{"受压屈服强度fc", "27.5", "27.5"}));
    EXPECT_EQ(tables[0]->rows[1], (std::vector<std::string>{"强度等级", "自定义", "自定义"}));
    EXPECT_EQ(tables[0]->rows[2], (std::vector<std::string>{"强度取值", "—", "—"}));
    EXPECT_EQ(first_cells(*tables[1]),
              (std::vector<std::string>{"本构类型", "牌号", "强度取值", "弹性模量 Es", "屈服强度fy",
                                        "OPENSEES材料编号"}));
    const auto texts = paragraphs(doc);
    EXPECT_FALSE(any_starts_with(texts, "注意："));
    for (const char* law : {"混凝土规范简化版：", "简化本构："})
        EXPECT_FALSE(any_starts_with(texts, law)) << law;
}

// Each zone's column shows what its own law reads and derives ("—" for the rest of the rows);
// the laws in use are described; the limit strains' warnings follow the settings.
TEST(AnalysisReport, ChosenLawsShowTheirParametersDerivedValuesAndWarnings) {
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionType, "7");       // type 8: edge, core 1 and core 2 concrete, bars, tube
    in.set(Field::EdgeConcreteLaw, "1");   // edge: the code curve of C60
    in.set(Field::Core2ConcreteLaw, "3");  // core 2: Mander
    in.set(Field::BarLaw, "1");            // bars: hardening
    const ReportDocument doc =
        analysis_report(default_model(in), kColours, read_column_input(in), nullptr, "2026-12-16");
    const auto tables = material_tables(doc);
    ASSERT_EQ(tables.size(), 2u);
    const ReportTable& concrete = *tables[0];
    const auto row = [](const ReportTable& t, const std::string& first) {
        for (const auto& r : t.rows) {
            if (r.front() == first) return r;
        }
        return std::vector<std::string>{"missing: " + first};
    };
    const std::vector<std::vector<std::string>> concrete_rows = {
        {"本构类型", "规范曲线", "混凝土规范简化版", "Mander 约束混凝土"},
        {"受压屈服强度fc", "27.5", "27.5", "11.9"},
        {"屈服强度对应应变e0", "—", "0.002", "—"},
        {"立方体抗压强度标准值fcu,k", "60", "—", "—"},
        {"约束混凝土极限应变εcu", "—", "—", "0.015"},
        {"导出：n", "1.833", "—", "—"},
        {"导出：ε0", "0.00205", "—", "—"},
        {"导出：εcu", "0.0032", "—", "—"},
        {"OPENSEES材料编号", "1", "2", "3"},
    };
    for (const auto& r : concrete_rows) EXPECT_EQ(row(concrete, r.front()), r);
    EXPECT_EQ(concrete.rows.size(), 3u + 8u + 7u + 1u);  // every role, 3 + 4 derived
    for (const char* mander : {"导出：f'cc (MPa)", "导出：εcc", "导出：r", "导出：Esec (MPa)"}) {
        const auto r = row(concrete, mander);
        ASSERT_EQ(r.size(), 4u) << mander;
        EXPECT_EQ(r[1], "—");
        EXPECT_NE(r[3], "—") << mander;
    }
    const ReportTable& steel = *tables[1];
    EXPECT_EQ(row(steel, "本构类型"),
              (std::vector<std::string>{"本构类型", "双折线强化", "简化本构"}));
    EXPECT_EQ(row(steel, "断裂应变εsu"), (std::vector<std::string>{"断裂应变εsu", "0.1", "—"}));
    EXPECT_EQ(row(steel, "导出：fu (MPa)"),
              (std::vector<std::string>{"导出：fu (MPa)", "532.7", "—"}));

    const auto texts = paragraphs(doc);
    for (const char* law :
         {"混凝土规范简化版：", "规范曲线：", "Mander 约束混凝土：", "简化本构：", "双折线强化："})
        EXPECT_TRUE(any_starts_with(texts, law)) << law;
    EXPECT_FALSE(any_starts_with(texts, "下降段："));
    // The edge's code curve ends at 0.0032, before both searches' -0.0035; core 2's Mander at
    // 0.015, beyond twice either.
    int warnings = 0;
    for (const std::string& t : texts) warnings += t.rfind("注意：", 0) == 0;
    EXPECT_EQ(warnings, 4);
}

// The section chapter says when the bars' and shapes' concrete is taken out, and only then.
TEST(AnalysisReport, NetConcreteIsStatedWithTheStatistics) {
    for (const char* net : {"0", "1"}) {
        FormInputs in = FormInputs::defaults();
        in.set(Field::NetConcrete, net);
        const ReportDocument doc = analysis_report(default_model(in), kColours,
                                                   read_column_input(in), nullptr, "2026-12-16");
        EXPECT_EQ(any_starts_with(paragraphs(doc), "已扣除钢筋和型钢占用的混凝土"),
                  std::string(net) == "1")
            << net;
    }
}

TEST(AnalysisReport, RefusedReportsLeaveTheFileThatWasThere) {
    FormInputs in = FormInputs::defaults();
    const SectionModel m = default_model(in);
    const std::string path = temp_path("kept.pdf");
    write_file_atomically(path, "the previous report");

    struct Case {
        Field field;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {Field::SectionWidth, "1000",
         "截面输入在上次计算之后已修改"},  // the picture would show 2200
        {Field::EdgeConcreteFc, "30", "材料本构在上次计算之后已修改"},
        {Field::MmForceBand, "abc",
         "轴力范围(kN)"},  // read when forces are drawn on the Mx-My curve
    };
    SectionModel with_forces = m;
    with_forces.FORCE = {TFORCE{1000, 10, 20}};
    with_forces.AMP_P = with_forces.AMP_MX = with_forces.AMP_MY = 1;
    for (const Case& c : cases) {
        FormInputs changed = in;
        changed.set(c.field, c.text);
        try {
            write_analysis_report(path, with_forces, kColours, read_column_input(changed));
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(read_bytes(path), "the previous report");
    }
    fs::remove(path);

    SectionModel empty;
    EXPECT_THROW(analysis_report(empty, kColours, read_column_input(in), nullptr, "2020-04-20"),
                 InputError);

    try {
        write_analysis_report("/nonexistent-folder/report.pdf", m, kColours, read_column_input(in));
        ADD_FAILURE() << "a report was written into a missing folder";
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("无法写入文件“/nonexistent-folder/report.pdf”"),
                  std::string::npos)
            << e.what();
    }
    std::string err;
    EXPECT_EQ(run_cli_args({"report", "--out", "/nonexistent-folder/r.pdf"}, &err), 2);
    EXPECT_NE(err.find("无法写入文件"), std::string::npos) << err;
    EXPECT_EQ(run_cli_args({"report", "--level", "1e3x", "--out", path.c_str()}, &err), 2);
    EXPECT_NE(err.find("--level"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(path));
}

// Every word a PDF reader finds, with its right edge (points) on its page.
std::vector<std::pair<std::string, double>> words_right_edges(const std::string& path) {
    std::vector<std::pair<std::string, double>> words;
    FILE* pipe = popen(("/usr/bin/pdftotext -bbox '" + path + "' - 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return words;
    std::string html;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) html.append(buffer, n);
    pclose(pipe);
    const std::regex word(
        "<word xMin=\"[^\"]*\" yMin=\"[^\"]*\" xMax=\"([^\"]*)\"[^>]*>([^<]*)</word>");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it) {
        words.emplace_back((*it)[2].str(), std::stod((*it)[1].str()));
    }
    return words;
}

// A section file with a long name in a deep folder: the sections' table prints it whole, broken
// over lines, the members' table on one line shortened in its middle, and nothing runs past the
// right margin.
TEST(BuildingReport, LongFileNamesAreWrappedNotCut) {
    if (!fs::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    test::TempFolder folder;
    const std::string zbld = test::test_building().write(folder);
    // The sections moved into a folder of a long name, one of them under a long name.
    const std::string deep =
        "sections-of-tower-block-B-kept-in-a-rather-long-folder-name-for-the-project";
    // No blank or hyphen to break at: a file name as some offices write them.
    const std::string long_name =
        "tower_block_B_column_section_800x800_C30_HRB400_with_a_long_descriptive_name_for_the_"
        "levels_one_to_four_of_the_west_core.zsec";
    fs::rename(folder.file("sections/B.zsec"), folder.file("sections/" + long_name));
    fs::rename(folder.file("sections"), folder.file(deep));
    std::string text = test::read_text(zbld);
    for (size_t at = 0; (at = text.find("sections/", at)) != std::string::npos;) {
        text.replace(at, 9, deep + "/");
        at += deep.size() + 1;
    }
    const size_t b = text.find("/B.zsec");
    ASSERT_NE(b, std::string::npos) << text;
    text.replace(b + 1, 6, long_name);
    test::write_text(zbld, text);

    const std::string path = folder.file("building.pdf");
    std::string err;
    ASSERT_EQ(run_cli_args({"building", zbld.c_str(), "--pdf", path.c_str()}, &err), 0) << err;
    const auto words = words_right_edges(path);
    ASSERT_FALSE(words.empty());
    constexpr double kRightMargin = (210.0 - 18.0) / 25.4 * 72.0;  // points
    std::string printed;
    for (const auto& [word, right] : words) {
        EXPECT_LE(right, kRightMargin + 1.0) << word;
        printed += word;
    }
    // Every character of the long name is printed (the sections' table gives the whole path).
    EXPECT_NE(printed.find(long_name.substr(0, 20)), std::string::npos);
    EXPECT_NE(printed.find(long_name.substr(long_name.size() - 20)), std::string::npos);
}

TEST(BuildingReport, TheWholeRunAsAChapterWithItsPictureAndTheFailuresMarked) {
    test::TempFolder folder;
    const std::string zbld = test::test_building().write(folder);
    const std::string path = folder.file("building.pdf");
    std::string err;
    ASSERT_EQ(run_cli_args({"building", zbld.c_str(), "--pdf", path.c_str()}, &err), 0) << err;
    const std::string pdf = read_bytes(path);
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_GE(page_count(pdf), 1);
    if (const auto text = pdf_text(path)) {
        expect_texts(*text,
                     {"整楼验算", "内力行 144 行", "已验算构件 17 个", "比值大于 1 的 3 个",
                      "比值分布", "各楼层各柱的控制组合比值", "验算结果（最不利在前）",
                      "超出轴力范围", "1.350", "1.200", "未指定截面的构件", "A.zsec", "B.zsec"},
                     {});
    }
}

}  // namespace
}  // namespace zelqor
