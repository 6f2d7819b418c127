#include "ui/image_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace zelqor {

ImageBox::ImageBox(const QString& name, int width, int height, QWidget* parent)
    : QWidget(parent), width_(width), height_(height) {
    setObjectName(name);
    setFixedSize(width, height);
    setMouseTracking(true);
}

QImage ImageBox::blank_picture() const {
    QImage image(width_, height_, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage ImageBox::picture_copy() const { return picture_.copy(); }

void ImageBox::set_picture(const QImage& picture) {
    picture_ = picture;
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void ImageBox::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouse_pressed(event->button(), p.x(), p.y());
    if (event->button() == Qt::LeftButton) emit clicked();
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
