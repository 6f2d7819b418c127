#include "ui/image_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "ui/outdated_mark.h"

namespace zelqor {

ImageBox::ImageBox(const QString& name, PictureSize size, QWidget* parent)
    : QWidget(parent), designed_(size), wanted_(size), size_(size) {
    setObjectName(name);
    setMinimumSize(size.width, size.height);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    resize(size.width, size.height);
    setMouseTracking(true);
}

void ImageBox::set_picture_size(PictureSize size) {
    size.width = std::max(size.width, designed_.width);
    size.height = std::max(size.height, designed_.height);
    if (size.width == wanted_.width && size.height == wanted_.height) return;
    wanted_ = size;
    updateGeometry();
}

void ImageBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const PictureSize taken{std::max(width(), designed_.width),
                            std::max(height(), designed_.height)};
    if (taken.width == size_.width && taken.height == size_.height) return;
    size_ = taken;
    if (drawing_) canvas_.reset();  // drawn again at the new size when next needed
    update();
    emit redrawn();
}

void ImageBox::bring_up_to_size() const {
    if (!drawing_ || canvas_) return;
    Canvas c(size_.width, size_.height);
    bounds_ = replay(c);
    canvas_ = std::move(c);
}

PlotBounds ImageBox::replay(Canvas& c) const {
    const PlotBounds b = drawing_(c);
    for (const Overlay& overlay : overlays_) overlay(c, b);
    return b;
}

QImage ImageBox::picture() const {
    bring_up_to_size();
    return canvas_ ? canvas_->image() : QImage();
}

const PlotBounds& ImageBox::bounds() const {
    bring_up_to_size();
    return bounds_;
}

Canvas ImageBox::drawing_canvas() const {
    bring_up_to_size();
    if (canvas_ && canvas_->width() == size_.width && canvas_->height() == size_.height) {
        return *canvas_;
    }
    return blank_canvas();
}

Canvas ImageBox::blank_canvas() const { return Canvas(size_.width, size_.height); }

void ImageBox::set_canvas(const Canvas& canvas) {
    drawing_ = nullptr;
    overlays_.clear();
    bounds_ = PlotBounds{};
    canvas_ = canvas;
    mark_.reset();
    update();
    emit redrawn();
}

void ImageBox::show_drawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    overlays_.clear();
    canvas_.reset();
    bring_up_to_size();
    mark_.reset();
    update();
    emit redrawn();
}

void ImageBox::add_overlay(Overlay overlay) {
    if (!drawing_) return;  // nothing to draw over
    bring_up_to_size();
    overlay(*canvas_, bounds_);
    overlays_.push_back(std::move(overlay));
    update();
    emit redrawn();
}

ImageBox::Drawing ImageBox::drawing() const {
    if (drawing_) {
        return [drawing = drawing_, overlays = overlays_](Canvas& c) {
            const PlotBounds b = drawing(c);
            for (const Overlay& overlay : overlays) overlay(c, b);
            return b;
        };
    }
    if (canvas_) {
        return [picture = *canvas_](Canvas& c) {
            c.copy_picture(picture);
            return PlotBounds{};
        };
    }
    return {};
}

void ImageBox::set_outdated(bool outdated) {
    if (outdated == outdated_) return;
    outdated_ = outdated;
    update();
}

void ImageBox::set_mark(std::optional<PlotValue> value) {
    mark_ = value;
    update();
}

std::optional<QPoint> ImageBox::mark() const {
    if (!mark_) return std::nullopt;
    bring_up_to_size();
    if (!canvas_ || !bounds_usable(bounds_)) return std::nullopt;
    const PixelPoint p = plot_pixel(*canvas_, bounds_, mark_->x, mark_->y);
    return QPoint(p.x, p.y);
}

void ImageBox::paintEvent(QPaintEvent*) {
    bring_up_to_size();
    if (!canvas_) return;
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_->image());
    if (const auto at = mark()) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(*at, 8, 8);
        painter.drawLine(*at - QPoint(12, 0), *at - QPoint(9, 0));
        painter.drawLine(*at + QPoint(9, 0), *at + QPoint(12, 0));
        painter.drawLine(*at - QPoint(0, 12), *at - QPoint(0, 9));
        painter.drawLine(*at + QPoint(0, 9), *at + QPoint(0, 12));
    }
    if (outdated_ && has_picture()) paint_outdated_mark(painter, rect());
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    if (has_picture()) emit double_clicked();
}

void ImageBox::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit mouse_left();
}

void ImageBox::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouse_pressed(event->button(), p.x(), p.y());
}

void ImageBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouse_moved(p.x(), p.y());
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouse_released(event->button(), p.x(), p.y());
}

}  // namespace zelqor
