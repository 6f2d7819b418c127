#pragma once
#include <QColor>
#include <QWidget>

#include "model/section_colours.h"

namespace zelqor {

// A display colour (0xRRGGBB) as Qt draws it.
inline QColor to_qcolor(Colour c) { return QColor::fromRgb(static_cast<QRgb>(c)); }

// A small filled rectangle showing a material's display colour; any mouse button on it asks
// for a new colour.
class ColourSwatch : public QWidget {
    Q_OBJECT
   public:
    ColourSwatch(const QString& name, const QColor& colour, QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    void set_colour(const QColor& colour);

   signals:
    void mouse_down();

   protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

   private:
    QColor colour_;
};

}  // namespace zelqor
