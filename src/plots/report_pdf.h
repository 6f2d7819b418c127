#pragma once
#include <string>

#include "plots/report_document.h"

namespace zelqor {

// The document laid out on A4 portrait pages as PDF bytes: the title on the first page, the
// running head and "第 i 页 / 共 n 页" on every page, headings kept with what follows them,
// tables broken between rows. The text is set in a face with Chinese glyphs (WenQuanYi Micro
// Hei), embedded in the file. Pictures keep their pixels: they are enlarged without smoothing
// and stored losslessly, so lines and digits stay sharp in print.
std::string render_report_pdf(const ReportDocument& doc);

}  // namespace zelqor
