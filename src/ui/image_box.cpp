#include "ui/image_box.h"

#include <QMouseEvent>
#include <QPainter>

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
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (!canvas_) return;
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_->image());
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
