#include "plots/canvas.h"

#include <QFontMetrics>
#include <QPen>
#include <QPolygon>
#include <QString>
#include <cmath>

#include "plots/fonts.h"

namespace zelqor {

namespace {

QColor to_qcolor(Colour c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

QString to_qstring(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      image_(width, height, QImage::Format_RGB32),
      font_(label_font()) {
    image_.fill(Qt::white);
}

Canvas::Canvas(int width, int height, QRect visible)
    : width_(width),
      height_(height),
      origin_(visible.topLeft()),
      image_(visible.width(), visible.height(), QImage::Format_RGB32),
      font_(label_font()) {
    image_.fill(Qt::white);
}

void Canvas::copy_picture(const Canvas& other) {
    image_ = other.image_;
    width_ = other.width_;
    height_ = other.height_;
    origin_ = other.origin_;
}

int Canvas::px(double size) const {
    const int scaled = static_cast<int>(std::lround(size * scale_));
    return size > 0 && scaled < 1 ? 1 : scaled;
}

QFont Canvas::scaled_font() const {
    if (scale_ == 1.0 || font_.pixelSize() <= 0) return font_;
    QFont f = font_;
    f.setPixelSize(px(font_.pixelSize()));
    return f;
}

void Canvas::open(QPainter& p) {
    p.begin(&image_);
    p.translate(-origin_);
    if (clip_) p.setClipRect(*clip_);
}

// A painter on the picture with the current pen and brush. A width-1 pen has flat caps, which
// leave the end pixel of a line unpainted; wider pens have round caps and joins.
void Canvas::begin(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing, false);
    if (pen_style_ == PenStyle::Clear) {
        p.setPen(Qt::NoPen);
    } else {
        const int width = pen_width_ < 1 ? 1 : px(pen_width_);
        QPen pen(to_qcolor(pen_colour_));
        pen.setWidth(width);
        pen.setCapStyle(width <= 1 ? Qt::FlatCap : Qt::RoundCap);
        pen.setJoinStyle(width <= 1 ? Qt::MiterJoin : Qt::RoundJoin);
        p.setPen(pen);
    }
    if (brush_style_ == BrushStyle::Solid) {
        p.setBrush(to_qcolor(brush_colour_));
    } else {
        p.setBrush(Qt::NoBrush);
    }
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    QPainter p;
    open(p);
    begin(p);
    if (brush_style_ == BrushStyle::Solid) p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), p.brush());
    p.setBrush(Qt::NoBrush);
    // A frame drawn through QRect(x, y, w, h) covers x..x+w with a one-pixel pen.
    p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    QPainter p;
    open(p);
    begin(p);
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::Polygon(const std::vector<PixelPoint>& points) {
    if (points.empty()) return;
    QPolygon polygon;
    for (const PixelPoint& q : points) polygon << QPoint(q.x, q.y);
    QPainter p;
    open(p);
    begin(p);
    p.drawPolygon(polygon);
}

void Canvas::MoveTo(int x, int y) { pen_position_ = {x, y}; }

void Canvas::LineTo(int x, int y) {
    {
        QPainter p;
        open(p);
        begin(p);
        p.drawLine(pen_position_.x, pen_position_.y, x, y);
    }
    pen_position_ = {x, y};
}

void Canvas::TextOut(int x, int y, const std::string& text) {
    const QString s = to_qstring(text);
    QPainter p;
    open(p);
    p.setFont(scaled_font());
    const QFontMetrics fm = p.fontMetrics();
    if (brush_style_ == BrushStyle::Solid) {
        p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), to_qcolor(brush_colour_));
    }
    p.setPen(to_qcolor(font_colour_));
    p.drawText(x, y + fm.ascent(), s);
}

int Canvas::text_width(const std::string& text) const {
    return QFontMetrics(scaled_font()).horizontalAdvance(to_qstring(text));
}

int Canvas::text_height() const { return QFontMetrics(scaled_font()).height(); }

}  // namespace zelqor
