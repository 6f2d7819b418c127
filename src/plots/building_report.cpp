#include "plots/building_report.h"

#include <filesystem>

#include "building/building_table.h"
#include "plots/building_grid.h"
#include "plots/report.h"
#include "plots/report_design.h"
#include "plots/report_parts.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// The picture's printed width: its pixels at about 0.26 mm, at most the text width.
double printed_width(const QImage& image) {
    return std::min(170.0, 0.26 * static_cast<double>(image.width()));
}

ReportTable section_table(const BuildingCheck& c) {
    ReportTable t;
    t.header = {text::tr_text("plots", "截面文件"), "NMAX(kN)", "NMIN(kN)",
                text::tr_text("plots", "PM曲线点数"), text::tr_text("plots", "MM曲线点数")};
    t.widths = {4, 2, 2, 1.5, 1.5};
    t.align = {CellAlign::Left, CellAlign::Right, CellAlign::Right, CellAlign::Right,
               CellAlign::Right};
    for (const SectionUse& s : c.sections) {
        t.rows.push_back({s.section, format_f2(s.NMAX), format_f2(s.NMIN), format_int(s.NPM),
                          format_int(s.NMM)});
    }
    return t;
}

ReportTable member_table(const BuildingCheck& c) {
    using C = BuildingColumn;
    // With a design code the station and the moments make room for the verdict, the governing
    // check and its utilisation.
    const std::vector<C> shown =
        c.design ? std::vector<C>{C::Story, C::Column, C::Section,    C::Case,
                                  C::P,     C::Ratio,  C::AxialRatio, C::Exceeding}
                 : std::vector<C>{C::Story, C::Column, C::Section, C::Case,       C::Station,  C::P,
                                  C::MX,    C::MY,     C::Ratio,   C::AxialRatio, C::Exceeding};
    ReportTable t;
    // In the language in use.
    const std::vector<std::string> header = building_table_header(c.design.has_value());
    for (C k : shown) t.header.push_back(header[static_cast<size_t>(k)]);
    t.header.back() = text::tr_text("plots", "超限/组合");
    t.widths = c.design ? std::vector<double>{1.2, 1, 2.1, 2.1, 1.6, 1.2, 1.2, 1.3}
                        : std::vector<double>{1.2, 1, 2.1, 2.1, 1, 1.6, 1.7, 1.7, 1.3, 1.2, 1.3};
    if (c.design) {
        for (const int k : {kBuildingColumns, kBuildingColumns + 1, kBuildingColumns + 3})
            t.header.push_back(header[static_cast<size_t>(k)]);
        t.widths.insert(t.widths.end(), {1.2, 2.4, 1.2});
    }
    t.align.assign(t.widths.size(), CellAlign::Right);
    t.align[0] = t.align[1] = t.align[2] = t.align[3] = CellAlign::Left;
    // A member's section file on one line, shortened in its middle when long: the sections'
    // table above gives each whole.
    t.one_line.assign(t.widths.size(), 0);
    t.one_line[2] = 1;
    for (const MemberCheck& m : c.members) {
        const std::vector<std::string> texts = member_row_texts(c, m);
        std::vector<std::string> row;
        for (C k : shown) row.push_back(texts[static_cast<size_t>(k)]);
        row[2] = std::filesystem::path(m.section).filename().string();
        row.back() = format_int(m.exceeding) + "/" + format_int(m.combinations);
        if (c.design) {
            for (const int k : {kBuildingColumns, kBuildingColumns + 1, kBuildingColumns + 3})
                row.push_back(texts[static_cast<size_t>(k)]);
        }
        t.rows.push_back(std::move(row));
        t.marked.push_back(m.fails() ? 1 : 0);
    }
    if (c.design) t.align[t.widths.size() - 3] = t.align[t.widths.size() - 2] = CellAlign::Left;
    return t;
}

// Every check a member fails, with its formula and clause: the members in the table's order.
ReportTable failed_checks_table(const BuildingCheck& c) {
    ReportTable t;
    t.header = {text::tr_text("plots", "楼层"), text::tr_text("plots", "柱号"),
                text::tr_text("plots", "组合"), text::tr_text("plots", "验算"),
                text::tr_text("plots", "计算"), text::tr_text("plots", "条文")};
    t.widths = {1, 1, 2, 2, 4.5, 3};
    t.align.assign(t.widths.size(), CellAlign::Left);
    const auto add = [&](const MemberCheck& m, const std::string& combination,
                         const design::CheckResult& check) {
        if (check.verdict != design::Verdict::fail) return;
        const CheckCells cells = check_cells(check);
        t.rows.push_back({story_of(c, m.story), column_of(c, m.column), combination, check.name,
                          cells.work, cells.clauses});
    };
    for (const MemberCheck& m : c.members) {
        if (!m.verdict) continue;
        design::for_each_check(
            *m.verdict, [&](const design::CheckResult& check, const std::string& combination) {
                add(m, combination.empty() ? text::tr_text("plots", "截面") : combination, check);
            });
    }
    return t;
}

// What the design checks took and what they could not decide, each member's messages once.
void add_design_chapter(ReportBlocks& b, const BuildingCheck& c, const std::string& number) {
    const design::GbColumnSettings& s = c.design->settings;
    std::string patterns;
    for (const std::string& p : s.seismic_patterns) patterns += (patterns.empty() ? "" : ", ") + p;
    b.push_back(ReportHeading{number + " " + text::tr_text("plots", "设计验算")});
    b.push_back(ReportParagraph{text::fill(
        text::tr_text(
            "plots",
            "按 %1 与 %2 验算：抗震等级 %3，结构类型 %4，柱位置 %5（规则另有规定的除外）；名称中含 %6 的组合为地震组合。每个构件的每个荷载组合取其两端测站：P-M-M 承载力比按第6.2.3～6.2.5条计入二阶效应，地震组合乘以γRE；地震组合验算轴压比；截面验算纵筋配筋率。任一项不满足，构件即不满足。"),
        {design::code_name(design::DesignCode::gb50010),
         design::code_name(design::DesignCode::gb50011), design::name_of(s.grade),
         design::name_of(s.structure), design::name_of(s.position), patterns})});
    const ReportTable failed = failed_checks_table(c);
    if (failed.rows.empty()) {
        b.push_back(ReportParagraph{text::tr_text("plots", "所有构件均满足各项验算。")});
    } else {
        b.push_back(failed);
    }
    for (const MemberCheck& m : c.members) {
        if (!m.verdict || m.verdict->messages.empty()) continue;
        std::string paragraph =
            story_of(c, m.story) + " " + column_of(c, m.column) + text::tr_text("plots", "：");
        for (const std::string& message : m.verdict->messages) append_sentence(paragraph, message);
        b.push_back(ReportParagraph{paragraph});
    }
}

ReportTable uncovered_table(const BuildingCheck& c) {
    ReportTable t;
    t.header = {text::tr_text("plots", "楼层"), text::tr_text("plots", "柱号"),
                text::tr_text("plots", "内力行数")};
    t.widths = {1, 1, 1};
    t.align = {CellAlign::Left, CellAlign::Left, CellAlign::Right};
    t.width_mm = 90;
    for (const UncoveredMember& u : c.uncovered) {
        t.rows.push_back({story_of(c, u.story), column_of(c, u.column), format_int(u.rows)});
    }
    return t;
}

}  // namespace

ReportDocument building_report(const BuildingCheck& c, const std::string& building,
                               const std::string& forces, const std::string& date) {
    ReportDocument doc;
    const std::string program = text::tr_text("plots", kReportProgramName);
    doc.title = text::fill(text::tr_text("plots", "%1 整楼验算"), {program});
    doc.subtitle = text::fill(text::tr_text("plots", "%1　　生成日期：%2"), {building, date});
    doc.running_head =
        text::fill(text::tr_text("plots", "%1 整楼验算　%2　%3"), {program, building, date});
    auto& b = doc.blocks;
    int exceeding = 0;  // members whose governing row lies above 1
    for (const MemberCheck& m : c.members) exceeding += m.governing.exceeds() ? 1 : 0;
    b.push_back(ReportHeading{text::tr_text("plots", "1 概况")});
    b.push_back(ReportParagraph{text::fill(
        text::tr_text(
            "plots",
            "内力文件：%1。内力行 %2 行，楼层 %3 个，柱号 %4 个，截面 %5 种。已验算构件 %6 个，其中控制组合比值大于 1 的 %7 个；没有规则覆盖、未验算的构件 %8 个。每个构件（一个楼层的一根柱）的每一行内力都按承载力验算的方法与其截面的PMM曲面比较，比值最大（或超出轴力范围）的一行为控制组合。"),
        {forces, format_int(c.forces.rows.size()), format_int(c.forces.stories.size()),
         format_int(c.forces.columns.size()), format_int(c.sections.size()),
         format_int(c.members.size()), format_int(exceeding), format_int(c.uncovered.size())})});
    if (c.design) {
        b.push_back(ReportParagraph{
            text::fill(text::tr_text("plots", "按设计规范验算，不满足的构件 %1 个（见第 4 章）。"),
                       {format_int(c.failing)})});
    }
    b.push_back(ReportTable(section_table(c)));
    b.push_back(ReportHeading{text::tr_text("plots", "2 比值分布")});
    const Canvas grid = draw_building_grid(c);
    b.push_back(ReportPictureRow{
        {{grid.image(), c.design ? text::tr_text("plots", "各楼层各柱控制验算的利用率")
                                 : text::tr_text("plots", "各楼层各柱的控制组合比值")}},
        printed_width(grid.image())});
    b.push_back(ReportHeading{text::tr_text("plots", "3 验算结果（最不利在前）")});
    b.push_back(member_table(c));
    int chapter = 4;
    if (c.design) add_design_chapter(b, c, format_int(chapter++));
    if (!c.uncovered.empty()) {
        b.push_back(
            ReportHeading{format_int(chapter) + " " + text::tr_text("plots", "未指定截面的构件")});
        b.push_back(uncovered_table(c));
    }
    return doc;
}

}  // namespace zelqor
