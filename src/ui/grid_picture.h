#pragma once
#include <QImage>
#include <QLabel>
#include <QMouseEvent>

namespace zelqor {

// A picture of any size shown at its own pixels (inside a scroll area), reporting presses and
// double clicks in picture pixels.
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

   signals:
    void mouse_pressed(int x, int y);
    void double_clicked(int x, int y);

   protected:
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
};

}  // namespace zelqor
