#pragma once
#include <QString>
#include <QWidget>
#include <functional>

#include "plots/canvas.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace zelqor {

// A picture of the window in a resizable window of its own, drawn again by the same plot code at
// the window's size: axis titles with their units, the mouse wheel zooms (the picture is drawn
// larger, lines and texts stay sharp), dragging pans, "等比例" draws the Mx-My curve with equal
// scales, and the picture is exported as PNG, SVG or PDF at any size.
class PlotWindow : public QWidget {
    Q_OBJECT
   public:
    // Draws the picture at the canvas's size.
    using Draw = std::function<void(Canvas&)>;
    struct Axes {
        QString x, y;  // "M (kN·m)", "P (kN)"; empty: none written
    };

    // `equal`, when given, draws the picture with equal scales (the switch shows only then).
    PlotWindow(const QString& title, Draw draw, Axes axes, Draw equal = {},
               QWidget* parent = nullptr);

    // The picture as shown (its size is the window's picture area times the zoom).
    const QImage& picture() const { return picture_; }
    double zoom() const { return zoom_; }
    // Zooms by `factor` (1 to 8 times the window's size) about the point `at` of the view.
    void zoom_by(double factor, QPoint at);
    // The picture drawn at `width` × `height` pixels, axis titles included.
    QImage render(int width, int height) const;
    // Writes the picture of the export size boxes to `path`: PNG, SVG or PDF by its extension.
    void export_to(const QString& path) const;

   public slots:
    void Button1Click();    // 适合窗口
    void Button2Click();    // 导出…
    void CheckBox1Click();  // 等比例

   protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

   private:
    void redraw();

    Draw draw_, equal_draw_;
    Axes axes_;
    bool equal_ = false;
    double zoom_ = 1.0;
    QImage picture_;
    QScrollArea* scroll_;
    QLabel* view_;
    QSpinBox* export_width_;
    QSpinBox* export_height_;
    QPoint drag_from_;
    bool dragging_ = false;
};

}  // namespace zelqor
