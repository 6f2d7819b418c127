#pragma once
#include <QImage>
#include <string>
#include <variant>
#include <vector>

namespace zelqor {

// A printed document as a flow of blocks, laid out on A4 pages by render_report_pdf.

struct ReportHeading {
    std::string text;
};

// A paragraph, wrapped to the text width.
struct ReportParagraph {
    std::string text;
};

enum class CellAlign { Left, Right, Centre };

// A table with a shaded title row, repeated at the top of every page the table continues on.
// Cells wrap within their column. Marked rows are printed in red on a pale red ground.
struct ReportTable {
    std::vector<std::string> header;
    std::vector<double> widths;    // relative column widths, one per column
    std::vector<CellAlign> align;  // one per column
    std::vector<std::vector<std::string>> rows;
    std::vector<char> marked;  // per row; empty: none marked
    double width_mm = 0.0;     // printed width from the left margin; 0: the text width
};

// Pictures side by side, centred, each printed `width_mm` wide with its caption below it.
struct ReportPicture {
    QImage image;
    std::string caption;
};
struct ReportPictureRow {
    std::vector<ReportPicture> pictures;
    double width_mm = 0.0;
};

// The following blocks start on a new page.
struct ReportPageBreak {};

using ReportBlock =
    std::variant<ReportHeading, ReportParagraph, ReportTable, ReportPictureRow, ReportPageBreak>;

struct ReportDocument {
    std::string title;         // at the top of the first page
    std::string subtitle;      // under the title
    std::string running_head;  // at the top of every page
    std::vector<ReportBlock> blocks;
};

}  // namespace zelqor
