#pragma once
#include <string>
#include <vector>

#include "forces/column_forces.h"
#include "input/column_input.h"
#include "model/section_colours.h"
#include "model/section_model.h"
#include "plots/report_document.h"
#include "surface/capacity_check.h"
#include "text/translate.h"
#include "verdicts/gb_column_check.h"

namespace zelqor {

// The program as a report's title and running head name it.
// Marked for translation: pass it through text::tr_text("plots", ...) where it is shown.
constexpr const char* kReportProgramName = ZTR_NOOP("plots", "ZELQOR v1.4(截面分析程序)");

// The most combinations a report's capacity table lists, governing first: about twenty pages.
constexpr int kReportCheckRows = 1000;

// Where the report's column comes from, besides the model and its inputs.
struct ReportOrigin {
    std::string section_file;    // the section file the inputs were read from; empty: none
    bool changed_since = false;  // the inputs were changed after they were read or saved
    // The story, column and load case of each imported combination (element k − 1 for
    // combination k); null or empty when the force file has none.
    const std::vector<CombinationLabel>* labels = nullptr;
    // The check by the column's design code (the chapter 7.1 after the check's table); null
    // without a code.
    const GbColumnDesign* design = nullptr;
};

// The analysis report of the column as the model holds it, with the texts `in` was read from:
//   1 截面      the section file, the section type, the texts of the fields the type uses with
//               their labels, the section picture and its statistics;
//   2 材料本构  the laws of the materials the fibers use: each zone's law, grade and strength
//               basis, its parameters and the values it derives, what the laws compute (when
//               one is not its family's first), and their plots;
//   3 PM曲线    the axial capacities and both P-M curves with the imported combinations (and
//               the axial level of the Mx-My curve);
//   4 MM曲线    the Mx-My curve at P_LEVEL with the combinations;
//   5 内力      the force file, its columns and factors, and the force statistics;
//   6 分析设置  the P-M and Mx-My settings, and the warnings of their limit strains against
//               the laws in use (none with the default laws);
//   7 承载力验算 the table of `check` when given (at most kReportCheckRows rows), with each
//               combination's story, column and load case when the force file has them.
// The section and material texts must be those the model was computed from: a text changed
// since the last computation, or a model without a section, is refused with InputError. A text
// the report converts (the level band) is refused likewise. The section picture is drawn in
// `colours`. Needs a QGuiApplication.
ReportDocument analysis_report(const SectionModel& m, const SectionColours& colours,
                               const ColumnInput& in, const CapacityCheck* check,
                               const std::string& date, const ReportOrigin& origin = {});

// Today's date as a report prints it (2026-12-16).
std::string report_date_today();

// Writes `doc` to `path` as an A4 PDF file, through a temporary file in the same folder and a
// rename: a file that cannot be written throws InputError naming it, and a file that was there
// stays as it was. Nothing else changes.
void write_report_file(const std::string& path, const ReportDocument& doc);

// The analysis report dated today, written by write_report_file.
void write_analysis_report(const std::string& path, const SectionModel& m,
                           const SectionColours& colours, const ColumnInput& in,
                           const CapacityCheck* check = nullptr, const ReportOrigin& origin = {});

}  // namespace zelqor
