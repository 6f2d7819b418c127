#include "plots/report.h"

#include <QDate>

#include "materials/matpro.h"
#include "plots/report_design.h"
#include "plots/report_parts.h"
#include "plots/report_pdf.h"
#include "plots/section_plot.h"
#include "text/file_io.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

const TFIB* first_fiber_of(const SectionModel& m, const MaterialZone& zone) {
    for (int i = 1; i <= m.FIB.size(); ++i) {
        if (zone_of_type(m.FIB[i].TY) == &zone) return &m.FIB[i];
    }
    return nullptr;
}

// The report prints the texts next to the pictures and curves computed from them: both must
// describe the same column.
void check_inputs_match_model(const SectionModel& m, const ColumnInput& in) {
    if (m.FIB.empty()) {
        throw InputError(
            text::tr_text("plots", "还没有截面：请先按“输入截面”生成截面，再生成分析报告。"));
    }
    if (!(in.section.get() == static_cast<const SectionVars&>(m))) {
        throw InputError(text::tr_text(
            "plots",
            "截面输入在上次计算之后已修改：请先按“输入截面”或“绘制PM”重新计算，再生成分析报告。"));
    }
    for (const MaterialZone* zone : used_material_zones(m)) {
        const TFIB* f = first_fiber_of(m, *zone);
        if (f != nullptr && !same_zone_material(*zone, in.zone_material(*zone), *f)) {
            throw InputError(text::tr_text(
                "plots", "材料本构在上次计算之后已修改：请先按“绘制PM”重新计算，再生成分析报告。"));
        }
    }
}

}  // namespace

ReportDocument analysis_report(const SectionModel& m, const SectionColours& colours,
                               const ColumnInput& in, const CapacityCheck* check,
                               const std::string& date, const ReportOrigin& origin) {
    check_inputs_match_model(m, in);
    const double band = !m.FORCE.empty() && m.NMM > 0 ? in.level_band.get() : 0.0;

    ReportDocument doc;
    const std::string program = text::tr_text("plots", kReportProgramName);
    doc.title = text::fill(text::tr_text("plots", "%1 分析报告"), {program});
    doc.subtitle =
        text::fill(text::tr_text("plots", "%1　　生成日期：%2"), {section_title_line(m), date});
    doc.running_head = text::fill(text::tr_text("plots", "%1 分析报告　%2　%3"),
                                  {program, section_title_line(m), date});
    add_section_chapter(doc.blocks, m, colours, in.texts, origin);
    doc.blocks.push_back(ReportPageBreak{});
    add_material_chapter(doc.blocks, m, in);
    doc.blocks.push_back(ReportPageBreak{});
    add_curve_chapters(doc.blocks, m, band);
    doc.blocks.push_back(ReportPageBreak{});
    add_force_chapter(doc.blocks, m);
    add_settings_chapter(doc.blocks, in.texts);
    add_limit_strain_notes(doc.blocks, in);
    if (check != nullptr) doc.blocks.push_back(ReportPageBreak{});
    add_check_chapter(doc.blocks, check, origin.labels);
    if (check != nullptr && origin.design != nullptr) {
        add_design_check_chapter(doc.blocks, "7.1", origin.design->settings, origin.design->facts,
                                 origin.design->verdict);
    }
    return doc;
}

std::string report_date_today() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

void write_report_file(const std::string& path, const ReportDocument& doc) {
    write_file_atomically(path, render_report_pdf(doc));
}

void write_analysis_report(const std::string& path, const SectionModel& m,
                           const SectionColours& colours, const ColumnInput& in,
                           const CapacityCheck* check, const ReportOrigin& origin) {
    write_report_file(path, analysis_report(m, colours, in, check, report_date_today(), origin));
}

}  // namespace zelqor
