#include "plots/report_parts.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "forces/force_import.h"
#include "forces/force_statistics.h"
#include "input/limit_strains.h"
#include "materials/matpro.h"
#include "model/section_fields.h"
#include "model/statistics.h"
#include "plots/canvas.h"
#include "plots/law_plots.h"
#include "plots/mm_plot.h"
#include "plots/picture_sizes.h"
#include "plots/pm_plot.h"
#include "plots/report.h"
#include "plots/report_laws.h"
#include "plots/section_plot.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// Printed widths of the window's pictures, in millimetres.
constexpr double kSectionWidth = 150.0;
constexpr double kSectionLeastWidth = 100.0;  // narrowed to keep its chapter on one page
constexpr double kLawWidth = 55.0;
constexpr double kPmWidth = 85.0;
constexpr double kMmWidth = 100.0;

Canvas picture(PictureSize size) { return Canvas(size.width, size.height); }

// Label and text pairs in a table of two pairs per row, the first half down the left side.
ReportTable pair_table(const std::vector<std::pair<std::string, std::string>>& pairs,
                       const std::string& value_header) {
    ReportTable t;
    const std::string item = text::tr_text("plots", "项目");
    t.header = {item, value_header, item, value_header};
    t.widths = {3, 1.4, 3, 1.4};
    t.align = {CellAlign::Left, CellAlign::Right, CellAlign::Left, CellAlign::Right};
    const size_t rows = (pairs.size() + 1) / 2;
    for (size_t r = 0; r < rows; ++r) {
        std::vector<std::string> row = {pairs[r].first, pairs[r].second, "", ""};
        if (r + rows < pairs.size()) {
            row[2] = pairs[r + rows].first;
            row[3] = pairs[r + rows].second;
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

// The P-M plot of ANG with the combinations and the level of the Mx-My curve; `curves` holds
// the curves and takes the level of the line.
QImage pm_picture(SectionModel& curves, double ANG) {
    Canvas c = picture(PM_PICTURE);
    const PlotBounds b = DRAW_PM_CURVE(c, curves, ANG);
    if (!curves.FORCE.empty()) DRAW_PM_FORCE(c, curves, ANG, b);
    if (curves.NMM > 0) DRAW_AXIAL_LINE(c, curves, b, curves.P_LEVEL);
    return c.image();
}

// What the curve plots read from the model, so drawing them (the level line sets P_LEVEL)
// leaves the model itself as it is.
SectionModel curve_copy(const SectionModel& m) {
    SectionModel c;
    c.NMAX = m.NMAX;
    c.NMIN = m.NMIN;
    c.NPM = m.NPM;
    c.PMX_P = m.PMX_P, c.PMX_M = m.PMX_M, c.PMY_P = m.PMY_P, c.PMY_M = m.PMY_M;
    c.NMM = m.NMM;
    c.MM_X = m.MM_X, c.MM_Y = m.MM_Y;
    c.P_LEVEL = m.P_LEVEL;
    c.FORCE = m.FORCE;
    c.AMP_P = m.AMP_P, c.AMP_MX = m.AMP_MX, c.AMP_MY = m.AMP_MY;
    return c;
}

// The label of a field in the language in use.
std::string shown_label(Field field, int sec_type) {
    return text::tr_text("model", field_label(field, sec_type).c_str());
}

}  // namespace

std::vector<const MaterialZone*> used_material_zones(const SectionModel& m) {
    return used_zones(m.FIB);
}

void append_sentence(std::string& paragraph, const std::string& sentence) {
    if (!paragraph.empty() && !sentence.empty()) {
        const unsigned char last = static_cast<unsigned char>(paragraph.back());
        if (last < 0x80 && last != ' ') paragraph += ' ';
    }
    paragraph += sentence;
}

void add_section_chapter(ReportBlocks& blocks, const SectionModel& m, const SectionColours& colours,
                         const FormInputs& in, const ReportOrigin& origin) {
    blocks.push_back(ReportHeading{text::tr_text("plots", "1 截面")});
    std::string file;
    if (origin.section_file.empty()) {
        file = text::tr_text("plots", "截面文件：无（输入未保存为截面文件）。");
    } else if (origin.changed_since) {
        file = text::fill(text::tr_text("plots", "截面文件：%1（读入或保存后输入又有修改）。"),
                          {origin.section_file});
    } else {
        file = text::fill(text::tr_text("plots", "截面文件：%1。"), {origin.section_file});
    }
    blocks.push_back(ReportParagraph{file});
    blocks.push_back(ReportParagraph{
        text::fill(text::tr_text("plots", "%1（类型 %2），%3，纤维数量 NFib = %4。长度单位 mm。"),
                   {section_title_line(m), format_int(m.SEC_TYPE), section_size_line(m),
                    format_int(m.FIB.size())})});
    std::vector<std::pair<std::string, std::string>> fields;
    for (const Field field : section_fields(m.SEC_TYPE)) {
        fields.emplace_back(shown_label(field, m.SEC_TYPE), in.text(field));
    }
    blocks.push_back(pair_table(fields, text::tr_text("plots", "输入值")));

    Canvas c = picture(SECTION_PICTURE);
    DRAW_SECTION(c, m, colours);
    blocks.push_back(ReportPictureRow{
        {{c.image(), text::tr_text("plots", "截面图")}}, kSectionWidth, kSectionLeastWidth});

    const std::array<std::string, 6> s = stats_texts(CALC_RATIO(m));
    blocks.push_back(ReportParagraph{text::tr_text("plots", "统计信息")});
    blocks.push_back(pair_table({{text::tr_text("plots", "截面总面积"), s[0] + " mm²"},
                                 {text::tr_text("plots", "钢筋总面积"), s[2] + " mm²"},
                                 {text::tr_text("plots", "型钢总面积"), s[3] + " mm²"},
                                 {text::tr_text("plots", "混凝土面积"), s[1] + " mm²"},
                                 {text::tr_text("plots", "配筋率(%)"), s[4]},
                                 {text::tr_text("plots", "含钢率(%)"), s[5]}},
                                text::tr_text("plots", "数值")));
    if (m.NET_CONCRETE != 0) {
        blocks.push_back(ReportParagraph{text::tr_text(
            "plots",
            "已扣除钢筋和型钢占用的混凝土：混凝土面积为净面积；每根钢筋和型钢纤维的位置上按其所在区的混凝土本构计入一根面积为负的扣除纤维（NFib 含扣除纤维）。")});
    }
}

void add_material_chapter(ReportBlocks& blocks, const SectionModel& m, const ColumnInput& in) {
    blocks.push_back(ReportHeading{text::tr_text("plots", "2 材料本构")});
    blocks.push_back(ReportParagraph{text::tr_text(
        "plots",
        "本截面纤维所用的材料。应力单位 MPa，应变为比值；本构曲线中混凝土以受压为正，钢材画受拉段，横轴为应变的千分数。")});
    const std::vector<const MaterialZone*> used = used_material_zones(m);
    for (const MaterialFamily family : {MaterialFamily::Concrete, MaterialFamily::Steel}) {
        std::vector<const MaterialZone*> zones;
        std::vector<ReportPicture> plots;
        for (const MaterialZone* zone : used) {
            if (zone->family != family) continue;
            zones.push_back(zone);
            Canvas c = picture(LAW_PICTURE);
            draw_zone_law(c, in.texts, *zone);
            plots.push_back({c.image(), text::tr_text("materials", zone->caption)});
        }
        if (zones.empty()) continue;
        ReportTable t = material_table(zones, in, m.SEC_TYPE);
        const size_t groups = zones.size();
        t.widths.assign(groups + 1, 1.0);
        t.widths[0] = 1.1;
        t.align.assign(groups + 1, CellAlign::Right);
        t.align[0] = CellAlign::Left;
        t.width_mm = 50.0 + 40.0 * static_cast<double>(groups);
        blocks.push_back(t);
        for (const std::string& text : law_descriptions(zones, in))
            blocks.push_back(ReportParagraph{text});
        blocks.push_back(ReportPictureRow{plots, kLawWidth});
    }
}

void add_curve_chapters(ReportBlocks& blocks, const SectionModel& m, double band) {
    SectionModel curves = curve_copy(m);
    blocks.push_back(ReportHeading{text::tr_text("plots", "3 PM曲线")});
    std::string paragraph = text::fill(
        text::tr_text(
            "plots",
            "轴压承载力 NMAX = %1 kN，轴拉承载力 NMIN = %2 kN（受压为正）；轴力划分点数 NPM = %3。"),
        {format_f2(m.NMAX), format_f2(m.NMIN), format_int(m.NPM)});
    if (!m.FORCE.empty()) {
        append_sentence(
            paragraph,
            text::fill(
                text::tr_text("plots",
                              "蓝色小圆圈为导入的 %1 个内力组合（乘放大系数，弯矩取绝对值）。"),
                {format_int(m.FORCE.size())}));
    }
    if (m.NMM > 0) {
        append_sentence(
            paragraph,
            text::fill(text::tr_text("plots", "紫色水平线为MM曲线的轴力水平 P = %1 kN。"),
                       {format_f2(m.P_LEVEL)}));
    }
    blocks.push_back(ReportParagraph{paragraph});
    blocks.push_back(ReportPictureRow{
        {{pm_picture(curves, 0), text::tr_text("plots", "X方向PM曲线(角度=0度)")},
         {pm_picture(curves, 90), text::tr_text("plots", "Y方向PM曲线(角度=90度)")}},
        kPmWidth});

    blocks.push_back(ReportHeading{text::tr_text("plots", "4 MM曲线")});
    if (m.NMM <= 0) {
        blocks.push_back(ReportParagraph{text::tr_text("plots", "尚未生成MM曲线。")});
        return;
    }
    paragraph = text::fill(text::tr_text("plots", "轴力水平 P = %1 kN，MM曲线划分点数 NMM = %2。"),
                           {format_f2(m.P_LEVEL), format_int(m.NMM)});
    if (!m.FORCE.empty()) {
        append_sentence(
            paragraph,
            text::fill(
                text::tr_text("plots",
                              "灰色点为全部内力组合，蓝色圆圈为轴力在 P ± %1 kN 之内的组合。"),
                {format_f2(band)}));
    }
    blocks.push_back(ReportParagraph{paragraph});
    Canvas c = picture(MM_PICTURE);
    const PlotBounds b = DRAW_MM_CURVE(c, curves);
    if (!m.FORCE.empty()) DRAW_MM_FORCE(c, curves, b, band);
    blocks.push_back(ReportPictureRow{
        {{c.image(),
          text::fill(text::tr_text("plots", "Mx-My曲线 (P = %1 kN)"), {format_f2(m.P_LEVEL)})}},
        kMmWidth});
}

void add_force_chapter(ReportBlocks& blocks, const SectionModel& m) {
    blocks.push_back(ReportHeading{text::tr_text("plots", "5 内力")});
    if (m.FORCE.empty()) {
        blocks.push_back(ReportParagraph{text::tr_text("plots", "未导入内力组合。")});
        return;
    }
    if (!m.FORCE_FILE.empty()) {
        blocks.push_back(
            ReportParagraph{text::fill(text::tr_text("plots", "内力文件：%1"), {m.FORCE_FILE})});
    }
    blocks.push_back(ReportParagraph{
        text::fill(text::tr_text("plots", "%1。"), {force_count_caption(m.FORCE.size())})});

    ReportTable columns;
    columns.header = {text::tr_text("plots", "内力"), text::tr_text("plots", "读取列数"),
                      text::tr_text("plots", "放大倍数")};
    columns.align = {CellAlign::Left, CellAlign::Right, CellAlign::Right};
    columns.rows = {{text::tr_text("plots", "轴力P"), format_int(m.COL_P), format_f2(m.AMP_P)},
                    {text::tr_text("plots", "弯矩MX"), format_int(m.COL_MX), format_f2(m.AMP_MX)},
                    {text::tr_text("plots", "弯矩MY"), format_int(m.COL_MY), format_f2(m.AMP_MY)}};
    columns.width_mm = 100.0;
    blocks.push_back(columns);

    blocks.push_back(ReportParagraph{text::tr_text("plots", "内力统计（kN、kN·m，未乘放大系数）")});
    const ForceStatisticsTable s = FORCE_STATISTICS(m);
    ReportTable stats;
    // The table's captions (its first row and column) come from the forces' table.
    for (const std::string& h : s[0]) stats.header.push_back(text::tr_text("forces", h.c_str()));
    stats.align = {CellAlign::Left, CellAlign::Right, CellAlign::Right, CellAlign::Right};
    for (size_t r = 1; r < s.size(); ++r) {
        stats.rows.emplace_back(s[r].begin(), s[r].end());
        stats.rows.back()[0] = text::tr_text("forces", s[r][0].c_str());
    }
    stats.width_mm = 120.0;
    blocks.push_back(stats);
}

void add_settings_chapter(ReportBlocks& blocks, const FormInputs& in) {
    blocks.push_back(ReportHeading{text::tr_text("plots", "6 分析设置")});
    std::vector<std::pair<std::string, std::string>> pairs;
    // In the pages' order: the limit strain, the count, then the sweeps.
    const SweepFields& pm = kPmSweepFields;
    for (const Field c : {pm.ecu, Field::PmAxialIntervals, pm.K, pm.N, pm.lambda}) {
        pairs.emplace_back(shown_label(c, 1), in.text(c));
    }
    pairs.emplace_back("", "");
    const SweepFields& mm = kMmSweepFields;
    for (const Field c :
         {mm.ecu, Field::MmAngleIntervals, mm.K, mm.N, mm.lambda, Field::MmForceBand}) {
        pairs.emplace_back(shown_label(c, 1), in.text(c));
    }
    blocks.push_back(pair_table(pairs, text::tr_text("plots", "输入值")));
}

void add_limit_strain_notes(ReportBlocks& blocks, const ColumnInput& in) {
    for (const Search search : {Search::PM, Search::MM}) {
        for (const LimitWarning& w : check_limit_strain(in, search).warnings)
            blocks.push_back(
                ReportParagraph{text::fill(text::tr_text("plots", "注意：%1"), {w.text})});
    }
}

void add_check_chapter(ReportBlocks& blocks, const CapacityCheck* check,
                       const std::vector<CombinationLabel>* labels) {
    blocks.push_back(ReportHeading{text::tr_text("plots", "7 承载力验算")});
    if (check == nullptr) {
        blocks.push_back(ReportParagraph{
            text::tr_text("plots", "未进行承载力验算（需先导入内力并生成三维PMM曲面）。")});
        return;
    }
    for (const std::string& line : capacity_summary(*check))
        blocks.push_back(ReportParagraph{line});
    blocks.push_back(ReportParagraph{text::tr_text(
        "plots",
        "比值为组合弯矩与同一轴力下承载力曲线在同一方向的半径之比（P、MX、MY 已乘放大系数），控制组合在前；比值不大于 1 的组合判定为“满足”，比值大于 1 或轴力超出承载范围的组合以红色标为“超限”。")});
    const size_t shown = std::min(check->rows.size(), static_cast<size_t>(kReportCheckRows));
    if (shown < check->rows.size()) {
        blocks.push_back(ReportParagraph{text::fill(
            text::tr_text(
                "plots",
                "表中列出控制性最强的前 %1 个组合（共 %2 个）；完整的表格可用 zelqor-cli check 输出。"),
            {format_int(static_cast<long long>(shown)),
             format_int(static_cast<long long>(check->rows.size()))})});
    }
    const bool labelled = labels != nullptr && !labels->empty();
    ReportTable t;
    t.header = {text::tr_text("plots", "序号")};
    t.widths = {0.8};
    if (labelled) {
        t.header.insert(t.header.end(),
                        {text::tr_text("plots", "楼层"), text::tr_text("plots", "柱号"),
                         text::tr_text("plots", "荷载组合")});
        t.widths.insert(t.widths.end(), {1.0, 1.0, 2.0});
    }
    t.header.insert(t.header.end(),
                    {"P (kN)", "MX (kN·m)", "MY (kN·m)", text::tr_text("plots", "比值"),
                     text::tr_text("plots", "判定")});
    t.widths.insert(t.widths.end(), {1.5, 1.5, 1.5, 1.4, 0.8});
    t.align.assign(t.header.size(), CellAlign::Right);
    if (labelled) t.align[1] = t.align[2] = t.align[3] = CellAlign::Left;
    t.align.back() = CellAlign::Centre;
    for (size_t i = 0; i < shown; ++i) {
        const CapacityRow& r = check->rows[i];
        std::vector<std::string> row = {format_int(r.number)};
        if (labelled) {
            const bool known = r.number >= 1 && static_cast<size_t>(r.number) <= labels->size();
            const CombinationLabel none;
            const CombinationLabel& label =
                known ? (*labels)[static_cast<size_t>(r.number - 1)] : none;
            row.insert(row.end(), {label.story, label.column, label.load_case});
        }
        row.insert(row.end(),
                   {format_f2(r.P), format_f2(r.MX), format_f2(r.MY), ratio_text(r),
                    r.exceeds() ? text::tr_text("plots", "超限") : text::tr_text("plots", "满足")});
        t.rows.push_back(std::move(row));
        t.marked.push_back(r.exceeds() ? 1 : 0);
    }
    blocks.push_back(t);
}

}  // namespace zelqor
