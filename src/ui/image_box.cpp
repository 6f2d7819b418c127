#include "ui/image_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "ui/outdated_mark.h"

namespace zelqor {

ImageBox::ImageBox(const QString& name, PictureSize size, QWidget* parent)
    : QWidget(parent), size_(size) {
    setObjectName(name);
    setFixedSize(size.width, size.height);
    setMouseTracking(true);
}

QImage ImageBox::picture() const { return canvas_ ? canvas_->image() : QImage(); }

Canvas ImageBox::drawing_canvas() const { return canvas_ ? *canvas_ : blank_canvas(); }

Canvas ImageBox::blank_canvas() const { return Canvas(size_.width, size_.height); }

void ImageBox::set_canvas(const Canvas& canvas) {
    canvas_ = canvas;
    mark_.reset();
    update();
    emit redrawn();
}

void ImageBox::set_outdated(bool outdated) {
    if (outdated == outdated_) return;
    outdated_ = outdated;
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (!canvas_) return;
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_->image());
    if (mark_) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(*mark_, 8, 8);
        painter.drawLine(*mark_ - QPoint(12, 0), *mark_ - QPoint(9, 0));
        painter.drawLine(*mark_ + QPoint(9, 0), *mark_ + QPoint(12, 0));
        painter.drawLine(*mark_ - QPoint(0, 12), *mark_ - QPoint(0, 9));
        painter.drawLine(*mark_ + QPoint(0, 9), *mark_ + QPoint(0, 12));
    }
    if (outdated_ && has_picture()) paint_outdated_mark(painter, rect());
}

void ImageBox::set_mark(std::optional<QPoint> at) {
    mark_ = at;
    update();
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
