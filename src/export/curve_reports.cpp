#include "export/curve_reports.h"

#include <algorithm>
#include <initializer_list>

#include "text/columns.h"
#include "text/file_io.h"
#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

constexpr size_t kCellWidth = 15;

// The last point index of a curve of `count` + 1 points that all its arrays hold; -1 when one
// of them is empty.
long last_point(int count, std::initializer_list<const std::vector<double>*> arrays) {
    long last = count;
    for (const auto* a : arrays) last = std::min(last, static_cast<long>(a->size()) - 1);
    return last;
}

// A column heading left-aligned in a cell as wide as the numbers' cells.
std::string heading_cell(const std::string& heading) {
    const size_t width = display_width(heading);
    return width >= kCellWidth ? heading + " " : heading + std::string(kCellWidth - width, ' ');
}

}  // namespace

std::string report_cell(double value) {
    std::string text = format_f2(value);
    if (text.size() < kCellWidth) text.append(kCellWidth - text.size(), ' ');
    return text;
}

std::vector<std::string> GEN_PM_DATA(const SectionModel& m, int n) {
    const std::string rule(60, '=');
    std::vector<std::string> lines = {"",
                                      text::tr_text("export", "PMM曲线关键点数据"),
                                      "",
                                      rule,
                                      heading_cell(text::tr_text("export", "轴力P")) +
                                          heading_cell(text::tr_text("export", "弯矩Mx")) +
                                          heading_cell(text::tr_text("export", "轴力P")) +
                                          heading_cell(text::tr_text("export", "弯矩My")),
                                      rule};
    const long last =
        std::min<long>(n, last_point(m.NPM, {&m.PMX_P, &m.PMX_M, &m.PMY_P, &m.PMY_M}));
    for (long i = 0; i <= last; ++i) {
        const auto k = static_cast<size_t>(i);
        lines.push_back(report_cell(m.PMX_P[k]) + report_cell(m.PMX_M[k]) +
                        report_cell(m.PMY_P[k]) + report_cell(m.PMY_M[k]));
    }
    lines.push_back(rule);
    return lines;
}

std::vector<std::string> GEN_PM_DATA(const SectionModel& m, const ColumnInput& in) {
    return GEN_PM_DATA(m, in.NPM.get());
}

std::vector<std::string> GEN_MM_DATA(const SectionModel& m, int count) {
    const std::string rule(30, '=');
    std::vector<std::string> lines = {
        "",
        text::tr_text("export", "Mx-My曲线关键点数据"),
        "",
        text::fill(text::tr_text("export", "轴力水平 P = %1"), {format_f2(m.P_LEVEL)}),
        "",
        rule,
        heading_cell(text::tr_text("export", "弯矩Mx")) +
            heading_cell(text::tr_text("export", "弯矩My")),
        rule};
    const long last = std::min<long>(count, last_point(m.NMM, {&m.MM_X, &m.MM_Y}));
    for (long i = 1; i <= last; ++i) {
        const auto k = static_cast<size_t>(i);
        lines.push_back(report_cell(m.MM_X[k]) + report_cell(m.MM_Y[k]));
    }
    lines.push_back(rule);
    return lines;
}

std::vector<std::string> GEN_MM_DATA(const SectionModel& m, const ColumnInput& in) {
    return GEN_MM_DATA(m, in.NMM.get());
}

void save_report(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    write_file_atomically(path, bytes);
}

}  // namespace zelqor
