#include "plots/report_pdf.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <numeric>

#include "plots/fonts.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// Page geometry in millimetres; the page's coordinates are dots of kResolution per inch.
constexpr int kResolution = 300;
constexpr double kPageWidth = 210.0;
constexpr double kSide = 18.0;            // left and right margins
constexpr double kContentTop = 20.0;      // below the running head
constexpr double kContentBottom = 277.0;  // above the page number
constexpr double kHeadTop = 9.0;
constexpr double kHeadRule = 14.5;
constexpr double kFootTop = 282.0;
constexpr double kCellPadX = 1.5, kCellPadY = 0.9;
constexpr double kPictureGap = 4.0;
// Pictures are enlarged by whole pixels, so their edges stay sharp at print size.
constexpr int kPictureEnlargement = 3;

const QColor kInk(0, 0, 0);
const QColor kQuietInk(90, 90, 90);
const QColor kHeadingInk(31, 58, 104);
const QColor kRule(150, 150, 150);
const QColor kShade(232, 232, 232);
const QColor kMarkInk(190, 0, 0);
const QColor kMarkShade(255, 228, 228);

QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QFont report_font(double points) {
    QFont f = label_font();
    f.setPointSizeF(points);
    return f;
}

struct Fonts {
    QFont title = report_font(16);
    QFont subtitle = report_font(10);
    QFont margin = report_font(8);
    QFont heading = report_font(13);
    QFont body = report_font(10);
    QFont table = report_font(9);
    QFont caption = report_font(9);
};

// A text in lines of a given width: broken between words, and inside a word only where the word
// alone is wider than the line (a long file name), so nothing runs past its place.
class LaidText {
   public:
    LaidText(const QFont& font, QPaintDevice* device, const std::string& text, double width,
             Qt::Alignment align)
        : layout_(std::make_unique<QTextLayout>(
              qs(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font, device)) {
        QTextOption option(align & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_->setTextOption(option);
        layout_->beginLayout();
        for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height_));
            height_ += line.height();
        }
        layout_->endLayout();
    }
    double height() const { return height_; }
    void draw(QPainter& painter, QPointF at) const { layout_->draw(&painter, at); }

   private:
    std::unique_ptr<QTextLayout> layout_;
    double height_ = 0.0;
};

int qt_align(CellAlign a) {
    switch (a) {
        case CellAlign::Right: return Qt::AlignRight;
        case CellAlign::Centre: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

// Lays the document out page by page. Without a painter it only measures and counts the pages;
// with one it draws them, numbering them out of `total_pages`.
class PageFlow {
   public:
    PageFlow(QPdfWriter& writer, QPainter* painter, const ReportDocument& doc, int total_pages)
        : writer_(writer), painter_(painter), doc_(doc), total_pages_(total_pages) {}

    void run() {
        start_page();
        title();
        for (size_t i = 0; i < doc_.blocks.size(); ++i) {
            const ReportBlock& b = doc_.blocks[i];
            if (const auto* h = std::get_if<ReportHeading>(&b)) {
                heading(*h,
                        i + 1 < doc_.blocks.size() ? first_unit_height(doc_.blocks[i + 1]) : 0.0);
            } else if (const auto* p = std::get_if<ReportParagraph>(&b)) {
                paragraph(*p);
            } else if (const auto* t = std::get_if<ReportTable>(&b)) {
                table(*t);
            } else if (const auto* r = std::get_if<ReportPictureRow>(&b)) {
                pictures(*r, r->least_width_mm > 0 ? height_to_break(i + 1) : 0.0);
            } else if (std::holds_alternative<ReportPageBreak>(b) && y_ > top()) {
                new_page();
            }
        }
    }

    int pages() const { return page_; }

   private:
    double mm(double v) const { return v * kResolution / 25.4; }
    double left() const { return mm(kSide); }
    double width() const { return mm(kPageWidth - 2 * kSide); }
    double top() const { return mm(kContentTop); }
    double bottom() const { return mm(kContentBottom); }

    double text_height(const QFont& font, const std::string& text, double w) const {
        const LaidText laid(font, &writer_, text, w, Qt::AlignLeft);
        return std::max(laid.height(), QFontMetricsF(font, &writer_).height());
    }

    // The text in lines of the rect's width from its top, or centred in its height with
    // Qt::AlignVCenter.
    void draw_text(const QFont& font, const QColor& colour, const QRectF& rect, int flags,
                   const std::string& text) {
        if (painter_ == nullptr) return;
        const LaidText laid(font, &writer_, text, rect.width(), Qt::Alignment(flags));
        const double drop = (flags & Qt::AlignVCenter) != 0
                                ? std::max(0.0, (rect.height() - laid.height()) / 2)
                                : 0.0;
        painter_->setPen(colour);
        laid.draw(*painter_, QPointF(rect.x(), rect.y() + drop));
    }

    // One line: the text elided in its middle when it is wider than `w`.
    std::string one_line(const QFont& font, const std::string& text, double w) const {
        return QFontMetricsF(font, &writer_).elidedText(qs(text), Qt::ElideMiddle, w).toStdString();
    }

    void rule(double y, double x1, double x2) {
        if (painter_ == nullptr) return;
        painter_->setPen(QPen(kRule, mm(0.2)));
        painter_->drawLine(QPointF(x1, y), QPointF(x2, y));
    }

    void start_page() {
        ++page_;
        y_ = top();
        // The running head keeps to its line: a long file name in it is shortened in its middle
        // (the title and the text give it whole).
        const std::string head = one_line(fonts_.margin, doc_.running_head, width());
        const double head_h = text_height(fonts_.margin, head, width());
        draw_text(fonts_.margin, kQuietInk, QRectF(left(), mm(kHeadTop), width(), head_h),
                  Qt::AlignLeft, head);
        rule(mm(kHeadRule), left(), left() + width());
        const std::string number =
            text::fill(text::tr_text("plots", "第 %1 页 / 共 %2 页"),
                       {std::to_string(page_), std::to_string(total_pages_)});
        draw_text(fonts_.margin, kQuietInk, QRectF(left(), mm(kFootTop), width(), mm(6)),
                  Qt::AlignHCenter, number);
    }

    void new_page() {
        if (painter_ != nullptr) writer_.newPage();
        start_page();
    }

    // Starts a new page when `h` does not fit below the current position (unless the page is
    // still empty: a block taller than a page is printed from its top).
    void need(double h) {
        if (y_ + h > bottom() && y_ > top()) new_page();
    }

    void title() {
        if (doc_.title.empty()) return;
        const double th = text_height(fonts_.title, doc_.title, width());
        draw_text(fonts_.title, kInk, QRectF(left(), y_, width(), th), Qt::AlignHCenter,
                  doc_.title);
        y_ += th + mm(1.5);
        const double sh = text_height(fonts_.subtitle, doc_.subtitle, width());
        draw_text(fonts_.subtitle, kQuietInk, QRectF(left(), y_, width(), sh), Qt::AlignHCenter,
                  doc_.subtitle);
        y_ += sh + mm(2);
        rule(y_, left(), left() + width());
        y_ += mm(3);
    }

    double heading_height(const ReportHeading& h) const {
        return text_height(fonts_.heading, h.text, width()) + mm(2.5);
    }

    // The part of a block that must stay on the page of the heading before it.
    double first_unit_height(const ReportBlock& b) const {
        if (const auto* p = std::get_if<ReportParagraph>(&b)) return paragraph_height(*p);
        if (const auto* t = std::get_if<ReportTable>(&b)) {
            const std::vector<double> w = column_widths(*t);
            return row_height(t->header, w) +
                   (t->rows.empty() ? 0.0 : row_height(printed(*t, t->rows.front(), w, false), w));
        }
        if (const auto* r = std::get_if<ReportPictureRow>(&b))
            return picture_row_height(*r, mm(r->width_mm));
        return 0.0;
    }

    void heading(const ReportHeading& h, double keep_with) {
        if (y_ > top()) y_ += mm(3);
        need(heading_height(h) + keep_with);
        const double th = text_height(fonts_.heading, h.text, width());
        draw_text(fonts_.heading, kHeadingInk, QRectF(left(), y_, width(), th), Qt::AlignLeft,
                  h.text);
        y_ += th + mm(0.8);
        rule(y_, left(), left() + width());
        y_ += mm(1.7);
    }

    double paragraph_height(const ReportParagraph& p) const {
        return text_height(fonts_.body, p.text, width());
    }

    void paragraph(const ReportParagraph& p) {
        const double h = paragraph_height(p);
        need(h);
        draw_text(fonts_.body, kInk, QRectF(left(), y_, width(), h), Qt::AlignLeft, p.text);
        y_ += h + mm(1.5);
    }

    std::vector<double> column_widths(const ReportTable& t) const {
        std::vector<double> w = t.widths;
        w.resize(t.header.size(), 1.0);
        const double sum = std::accumulate(w.begin(), w.end(), 0.0);
        const double total = t.width_mm > 0 ? std::min(mm(t.width_mm), width()) : width();
        for (double& x : w) x = sum > 0 ? total * x / sum : 0.0;
        return w;
    }

    double cell_width(double column) const { return std::max(column - 2 * mm(kCellPadX), 1.0); }

    // The texts of a row as printed: a body cell of a column that keeps to one line is
    // shortened in its middle when it is wider than its place.
    std::vector<std::string> printed(const ReportTable& t, const std::vector<std::string>& cells,
                                     const std::vector<double>& widths, bool header) const {
        std::vector<std::string> texts(widths.size());
        for (size_t c = 0; c < widths.size() && c < cells.size(); ++c) {
            const bool one = !header && c < t.one_line.size() && t.one_line[c] != 0;
            texts[c] = one ? one_line(fonts_.table, cells[c], cell_width(widths[c])) : cells[c];
        }
        return texts;
    }

    double row_height(const std::vector<std::string>& cells,
                      const std::vector<double>& widths) const {
        double h = 0.0;
        for (size_t c = 0; c < widths.size(); ++c) {
            const std::string& text = c < cells.size() ? cells[c] : std::string();
            h = std::max(h, text_height(fonts_.table, text, cell_width(widths[c])));
        }
        return h + 2 * mm(kCellPadY);
    }

    void draw_row(const ReportTable& t, const std::vector<std::string>& cells,
                  const std::vector<double>& widths, double h, bool header, bool marked) {
        if (painter_ == nullptr) return;
        double x = left();
        const QColor ground = header ? kShade : (marked ? kMarkShade : QColor(Qt::white));
        for (size_t c = 0; c < widths.size(); ++c) {
            const QRectF cell(x, y_, widths[c], h);
            painter_->fillRect(cell, ground);
            painter_->setPen(QPen(kRule, mm(0.2)));
            painter_->setBrush(Qt::NoBrush);
            painter_->drawRect(cell);
            const int align = header ? Qt::AlignHCenter
                                     : qt_align(c < t.align.size() ? t.align[c] : CellAlign::Left);
            const QRectF inner =
                cell.adjusted(mm(kCellPadX), mm(kCellPadY), -mm(kCellPadX), -mm(kCellPadY));
            draw_text(fonts_.table, marked ? kMarkInk : kInk, inner, align | Qt::AlignVCenter,
                      c < cells.size() ? cells[c] : std::string());
            x += widths[c];
        }
    }

    void table(const ReportTable& t) {
        const std::vector<double> widths = column_widths(t);
        const double header_h = row_height(t.header, widths);
        need(first_unit_height(t));
        draw_row(t, t.header, widths, header_h, true, false);
        y_ += header_h;
        for (size_t r = 0; r < t.rows.size(); ++r) {
            const std::vector<std::string> cells = printed(t, t.rows[r], widths, false);
            const double h = row_height(cells, widths);
            if (y_ + h > bottom()) {
                new_page();
                draw_row(t, t.header, widths, header_h, true, false);
                y_ += header_h;
            }
            draw_row(t, cells, widths, h, false, r < t.marked.size() && t.marked[r] != 0);
            y_ += h;
        }
        y_ += mm(3);
    }

    double picture_height(const ReportPicture& p, double w) const {
        return p.image.width() > 0 ? w * p.image.height() / p.image.width() : 0.0;
    }

    // The height the blocks from `first` up to the next page break take, with their spacing.
    double height_to_break(size_t first) const {
        double h = 0.0;
        for (size_t i = first; i < doc_.blocks.size(); ++i) {
            const ReportBlock& b = doc_.blocks[i];
            if (std::holds_alternative<ReportPageBreak>(b)) break;
            if (const auto* head = std::get_if<ReportHeading>(&b)) {
                h += heading_height(*head) + mm(3);
            } else if (const auto* p = std::get_if<ReportParagraph>(&b)) {
                h += paragraph_height(*p) + mm(1.5);
            } else if (const auto* t = std::get_if<ReportTable>(&b)) {
                const std::vector<double> w = column_widths(*t);
                h += row_height(t->header, w) + mm(3);
                for (const auto& row : t->rows) h += row_height(printed(*t, row, w, false), w);
            } else if (const auto* r = std::get_if<ReportPictureRow>(&b)) {
                h += picture_row_height(*r, mm(r->width_mm)) + mm(4);
            }
        }
        return h;
    }

    double pictures_height(const ReportPictureRow& row, double w) const {
        double tallest = 0.0;
        for (const ReportPicture& p : row.pictures)
            tallest = std::max(tallest, picture_height(p, w));
        return tallest;
    }

    double captions_height(const ReportPictureRow& row, double w) const {
        double tallest = 0.0;
        for (const ReportPicture& p : row.pictures)
            tallest = std::max(tallest, text_height(fonts_.caption, p.caption, w));
        return tallest;
    }

    double picture_row_height(const ReportPictureRow& row, double w) const {
        return pictures_height(row, w) + mm(1.5) + captions_height(row, w);
    }

    // The width of a row's pictures: its own, or narrower (not below its least width) where
    // that keeps `after` (the height of what follows up to the next page break) on this page.
    double row_width(const ReportPictureRow& row, double after) const {
        const double w = mm(row.width_mm);
        const double room = bottom() - y_ - after - mm(4);
        if (row.least_width_mm <= 0 || picture_row_height(row, w) <= room) return w;
        const double per_width = pictures_height(row, 1.0);
        if (per_width <= 0) return w;
        // The captions take as many lines at the least width as at the full one (one line).
        const double fitting = (room - captions_height(row, w) - mm(1.5)) / per_width;
        return fitting >= mm(row.least_width_mm) ? std::min(w, fitting) : w;
    }

    void pictures(const ReportPictureRow& row, double after) {
        const double w = row_width(row, after);
        const double h = picture_row_height(row, w);
        need(h);
        const double n = static_cast<double>(row.pictures.size());
        double x = left() + (width() - n * w - (n - 1) * mm(kPictureGap)) / 2;
        const double tallest = pictures_height(row, w);
        for (const ReportPicture& p : row.pictures) {
            if (painter_ != nullptr && !p.image.isNull()) {
                const QImage enlarged = p.image.scaled(
                    p.image.width() * kPictureEnlargement, p.image.height() * kPictureEnlargement,
                    Qt::IgnoreAspectRatio, Qt::FastTransformation);
                painter_->drawImage(QRectF(x, y_, w, picture_height(p, w)), enlarged);
            }
            draw_text(fonts_.caption, kInk, QRectF(x, y_ + tallest + mm(1.5), w, h - tallest),
                      Qt::AlignHCenter, p.caption);
            x += w + mm(kPictureGap);
        }
        y_ += h + mm(4);
    }

    QPdfWriter& writer_;
    QPainter* painter_;
    const ReportDocument& doc_;
    const int total_pages_;
    const Fonts fonts_;
    int page_ = 0;
    double y_ = 0.0;
};

}  // namespace

std::string render_report_pdf(const ReportDocument& doc) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setTitle(qs(doc.title));
    writer.setCreator(QStringLiteral("Zelqor"));

    PageFlow measure(writer, nullptr, doc, 0);
    measure.run();

    QPainter painter;
    if (!painter.begin(&writer))
        throw InputError(text::tr_text("plots", "无法生成 PDF 报告：PDF 输出无法开始。"));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    PageFlow draw(writer, &painter, doc, measure.pages());
    draw.run();
    painter.end();
    buffer.close();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace zelqor
