// The commands of the page "OpenSEES截面代码" and the text reports of the curve pages.
#include <QLabel>
#include <QPlainTextEdit>
#include <memory>

#include "analysis/chains.h"
#include "export/curve_reports.h"
#include "export/opensees.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

namespace zelqor {

namespace {

// Each std::string becomes a QString in the same order; the list is reserved to the line count
// first.
QStringList to_qt(const std::vector<std::string>& lines) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) out << QString::fromStdString(line);
    return out;
}

}  // namespace

// The commands are generated from a workspace copy of the section, and the fiber warning is taken
// from that copy's FIB. The copy is then committed and shown as the section picture, so asking for
// the commands also updates the section.
OpenSeesText TForm1::opensees_commands() {
    SectionModel next = section_workspace(model_);
    OpenSeesText text;
    text.lines = GEN_OPENSEES_SECTION(next, read_column_input(inputs()));
    text.warning = opensees_fiber_warning(next.FIB);
    auto section = std::make_shared<const SectionModel>(next);
    commit_section(model_, next);
    show_section_picture(std::move(section));
    return text;
}

void TForm1::export_pm_table() {
    handle([&] { show_report(to_qt(GEN_PM_DATA(model_, read_column_input(inputs())))); });
}

void TForm1::export_mm_table() {
    handle([&] { show_report(to_qt(GEN_MM_DATA(model_, read_column_input(inputs())))); });
}

// With no result window the lines are dropped.
void TForm1::show_report(const QStringList& lines) {
    if (result_window_) result_window_->show_lines(lines);
}

}  // namespace zelqor
