#pragma once
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "ui/outdated_mark.h"

namespace zelqor {

// A picture of any size shown at its own pixels (inside a scroll area), reporting presses and
// double clicks in picture pixels; greyed and marked "已过期" when it no longer matches its
// inputs.
class GridPicture : public QLabel {
    Q_OBJECT
   public:
    GridPicture(const QString& name, QWidget* parent = nullptr) : QLabel(parent) {
        setObjectName(name);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    void set_picture(const QImage& image) {
        picture_ = image;
        setPixmap(QPixmap::fromImage(image));
        adjustSize();
    }
    const QImage& picture() const { return picture_; }
    bool outdated() const { return outdated_; }
    void set_outdated(bool outdated) {
        if (outdated == outdated_) return;
        outdated_ = outdated;
        update();
    }

   signals:
    void mouse_pressed(int x, int y);
    void double_clicked(int x, int y);

   protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!outdated_ || picture_.isNull()) return;
        QPainter painter(this);
        paint_outdated_mark(painter, QRect(QPoint(0, 0), picture_.size()), Qt::AlignLeft);
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        emit mouse_pressed(p.x(), p.y());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        emit double_clicked(p.x(), p.y());
    }

   private:
    QImage picture_;
    bool outdated_ = false;
};

}  // namespace zelqor
