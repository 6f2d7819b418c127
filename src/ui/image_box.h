#pragma once
#include <QImage>
#include <QWidget>
#include <optional>

#include "plots/canvas.h"
#include "plots/picture_sizes.h"

namespace zelqor {

// A picture control of fixed pixel size: it shows the canvas last given to it (nothing before
// the first) and reports the mouse in picture pixels. A picture that no longer matches the
// input is shown greyed with the mark "已过期"; the picture itself stays as it was drawn.
class ImageBox : public QWidget {
    Q_OBJECT
   public:
    ImageBox(const QString& name, PictureSize size, QWidget* parent = nullptr);

    int picture_width() const { return size_.width; }
    int picture_height() const { return size_.height; }

    bool has_picture() const { return canvas_.has_value(); }
    // The picture shown; an empty image before the first.
    QImage picture() const;
    // A canvas for the next picture: a copy of the current one to draw over, or a blank one of
    // the control's size. The control changes only when the drawing is given back.
    Canvas drawing_canvas() const;
    // A blank canvas of the control's size.
    Canvas blank_canvas() const;
    void set_canvas(const Canvas& canvas);

    // A ring drawn over the picture around pixel `at` (a point picked elsewhere: a row of a
    // table); none: no ring. A new picture takes the ring away.
    void set_mark(std::optional<QPoint> at);
    std::optional<QPoint> mark() const { return mark_; }

    bool outdated() const { return outdated_; }
    void set_outdated(bool outdated);

   signals:
    // A new picture was given.
    void redrawn();
    // The mouse left the control.
    void mouse_left();
    void mouse_pressed(Qt::MouseButton button, int x, int y);
    void mouse_moved(int x, int y);
    void mouse_released(Qt::MouseButton button, int x, int y);
    // A double click: the picture is to be shown in a window of its own.
    void double_clicked();

   protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

   private:
    PictureSize size_;
    std::optional<Canvas> canvas_;
    bool outdated_ = false;
    std::optional<QPoint> mark_;
};

}  // namespace zelqor
