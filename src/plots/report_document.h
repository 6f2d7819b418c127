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
// Cells wrap within their column (a word wider than the column, a file name, wherever it must).
// Marked rows are printed in red on a pale red ground.
struct ReportTable {
    std::vector<std::string> header;
    std::vector<double> widths;    // relative column widths, one per column
    std::vector<CellAlign> align;  // one per column
    std::vector<std::vector<std::string>> rows;
    std::vector<char> marked;    // per row; empty: none marked
    std::vector<char> one_line;  // per column: its cells keep to one line, a text too wide
                                 // for it shortened in its middle; empty: every cell wraps
    double width_mm = 0.0;       // printed width from the left margin; 0: the text width
};

// Pictures side by side, centred, each printed `width_mm` wide with its caption below it. With
// `least_width_mm` the row narrows, down to that width, where this keeps the blocks after it up
// to the next page break on its page (so a chapter does not leave a nearly empty page).
struct ReportPicture {
    QImage image;
    std::string caption;
};
struct ReportPictureRow {
    std::vector<ReportPicture> pictures;
    double width_mm = 0.0;
    double least_width_mm = 0.0;  // 0: always `width_mm`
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
