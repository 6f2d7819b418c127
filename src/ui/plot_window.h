#pragma once
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "plots/axis_plot.h"
#include "plots/canvas.h"

class QLabel;
class QSpinBox;

namespace zelqor {

// A picture of the window in a resizable window of its own, drawn again at the window's size.
// A curve picture (AxisPlot) is zoomed and panned by the range of values it shows, so its axes,
// grid labels and titles stay in view; its grid falls on round values. Any other picture (the
// section, the 3D view) is enlarged about the mouse and moved. A read-out under the picture
// gives the values under the mouse; "等比例" draws a curve with equal scales on both axes; the
// picture is exported as PNG, SVG or PDF at any size, its fonts and lines grown with the size.
class PlotWindow : public QWidget {
    Q_OBJECT
   public:
    // Draws a picture at the canvas's size.
    using Draw = std::function<void(Canvas&)>;
    // The read-out of a picture of W × H pixels at its point (x, y); empty: none.
    using Readout = std::function<QString(int W, int H, double x, double y)>;

    // A curve picture; `offer_equal` shows the switch "等比例".
    PlotWindow(const QString& title, AxisPlot plot, bool offer_equal, QWidget* parent = nullptr);
    // Any other picture.
    PlotWindow(const QString& title, Draw draw, Readout readout, QWidget* parent = nullptr);

    // The picture as shown, at the size of its place in the window.
    const QImage& picture() const { return picture_; }
    // How many times enlarged: the whole range across over the range on show, or the picture's
    // enlargement.
    double zoom() const;
    // The range of values on show (curve pictures).
    PlotBounds shown() const { return layout_.area.b; }
    // The frame of the picture on show (curve pictures).
    const PlotArea& area() const { return layout_.area; }
    // Zooms by `factor` about the point `at` of the picture: a curve picture from a quarter to a
    // thousand times, any other from 1 to 16 times.
    void zoom_by(double factor, QPoint at);
    // The picture follows the mouse by `moved` pixels.
    void pan_by(QPoint moved);
    // The read-out for the point `at` of the picture.
    QString readout_at(QPoint at) const;
    // The view on show drawn at `width` × `height` pixels, its fonts and lines grown by
    // export_scale.
    QImage render(int width, int height) const;
    // Writes the picture of the export size boxes to `path`: PNG, SVG or PDF by its extension.
    void export_to(const QString& path) const;

   public slots:
    void fit_to_window();   // 适合窗口
    void export_picture();  // 导出…
    void CheckBox1Click();  // 等比例

   protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

   private:
    PlotWindow(const QString& title, bool offer_equal, QWidget* parent);
    void redraw();
    // Draws the view on `c` (of the window's picture or an export) and returns the curve
    // picture's layout.
    AxisLayout draw_view(int width, int height, double scale, QImage& image) const;
    // The part of the enlarged picture a view of width × height shows.
    QRect visible_part(int width, int height) const;

    std::optional<AxisPlot> plot_;
    Draw draw_;
    Readout readout_;
    std::optional<PlotBounds> shown_;  // curve pictures: the range asked; none: the whole
    bool equal_ = false;
    double enlarged_ = 1.0;     // other pictures: the enlargement
    QPointF centre_{0.5, 0.5};  // and the centre of the view, in parts of the picture
    AxisLayout layout_;
    QImage picture_;
    QLabel* view_;
    QLabel* readout_label_;
    QSpinBox* export_width_;
    QSpinBox* export_height_;
    QPoint drag_from_;
    bool dragging_ = false;
};

}  // namespace zelqor
