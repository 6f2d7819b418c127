#pragma once
#include <QImage>
#include <QWidget>

namespace zelqor {

// A picture control of fixed pixel size: it shows the picture last given to it (nothing
// before the first) and reports the mouse in picture pixels.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    ImageBox(const QString& name, int width, int height, QWidget* parent = nullptr);

    // The picture size the plots draw for.
    int picture_width() const { return width_; }
    int picture_height() const { return height_; }

    bool has_picture() const { return !picture_.isNull(); }
    const QImage& picture() const { return picture_; }
    // A white picture of the control's size to draw on, or a copy of the current one.
    QImage blank_picture() const;
    QImage picture_copy() const;
    void set_picture(const QImage& picture);

signals:
    void mouse_pressed(Qt::MouseButton button, int x, int y);
    void mouse_moved(int x, int y);
    void mouse_released(Qt::MouseButton button, int x, int y);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int width_;
    int height_;
    QImage picture_;
};

}  // namespace zelqor
