#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "plots/canvas.h"
#include "plots/picture_sizes.h"
#include "plots/plot_frame.h"

namespace zelqor {

// A picture control: it shows the picture last given to it (nothing before the first) and
// reports the mouse in picture pixels. A picture that no longer matches the input is shown
// greyed with the mark "已过期"; the picture itself stays as it was drawn.
//
// A picture given as a drawing (show_drawing, add_overlay) is drawn again whenever the control
// takes another size (set_picture_size): the drawing holds what it draws, so the picture shows
// the same result at any size, with the bounds of that size.
class ImageBox : public QWidget {
    Q_OBJECT
   public:
    // Draws a picture on a blank canvas at the canvas's size; returns the plot bounds it drew
    // with (none for a picture without axes).
    using Drawing = std::function<PlotBounds(Canvas&)>;
    // Draws over a picture drawn with bounds `b`.
    using Overlay = std::function<void(Canvas& c, const PlotBounds& b)>;

    ImageBox(const QString& name, PictureSize size, QWidget* parent = nullptr);

    // The size the picture is drawn at: the control's own.
    int picture_width() const { return size_.width; }
    int picture_height() const { return size_.height; }
    // The size the control was made with: it is never smaller.
    PictureSize designed_size() const { return designed_; }
    // The size the control asks of its layout (at least its designed size): it takes it where
    // the layout has the room, and less down to its designed size where not. A picture given as
    // a drawing is drawn again at every size the control takes, when next shown or asked for.
    void set_picture_size(PictureSize size);
    QSize sizeHint() const override { return {wanted_.width, wanted_.height}; }

    bool has_picture() const { return canvas_.has_value() || drawing_ != nullptr; }
    // The picture shown; an empty image before the first.
    QImage picture() const;
    // The plot bounds the picture shown was drawn with (all 0 for a picture without them).
    const PlotBounds& bounds() const;
    // A canvas for the next picture: a copy of the current one to draw over, or a blank one of
    // the control's size. The control changes only when the drawing is given back.
    Canvas drawing_canvas() const;
    // A blank canvas of the control's size.
    Canvas blank_canvas() const;
    // A picture drawn once, at the control's size: it is not drawn again at another size.
    void set_canvas(const Canvas& canvas);
    // A picture drawn by `drawing` now and at every later size; the overlays go.
    void show_drawing(Drawing drawing);
    // Draws `overlay` over the picture now and after it at every later size.
    void add_overlay(Overlay overlay);
    // The picture's drawing with its overlays, for another control to show the same picture.
    Drawing drawing() const;

    // A ring drawn over the picture around the value (x across, y up) of its plot bounds (a
    // point picked elsewhere: a row of a table); none: no ring. A new picture takes the ring
    // away; a new size keeps it on its value.
    void set_mark(std::optional<PlotValue> value);
    // The pixel the ring is drawn around; none without a ring.
    std::optional<QPoint> mark() const;

    bool outdated() const { return outdated_; }
    void set_outdated(bool outdated);

   signals:
    // A new picture was given, or the picture was drawn again at a new size.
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
    void resizeEvent(QResizeEvent* event) override;

   private:
    // Draws the drawing and its overlays at the control's size when the picture shown is of
    // another size (or none yet).
    void bring_up_to_size() const;
    // The drawing and overlays replayed on `c`; the bounds of the drawing.
    PlotBounds replay(Canvas& c) const;

    PictureSize designed_;
    PictureSize wanted_;  // asked of the layout
    PictureSize size_;    // taken
    Drawing drawing_;
    std::vector<Overlay> overlays_;
    mutable std::optional<Canvas> canvas_;
    mutable PlotBounds bounds_;
    bool outdated_ = false;
    std::optional<PlotValue> mark_;
};

}  // namespace zelqor
