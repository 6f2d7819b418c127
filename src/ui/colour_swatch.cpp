/*
 * A fixed-size clickable rectangle filled with one colour, repainted whenever set_colour changes
 * it.
 */
#include "ui/colour_swatch.h"

#include <QPainter>

namespace zelqor {

ColourSwatch::ColourSwatch(const QString& name, const QColor& colour, QWidget* parent)
    : QWidget(parent), colour_(colour) {
    setObjectName(name);
    setFixedSize(41, 17);
    setCursor(Qt::PointingHandCursor);
}

void ColourSwatch::set_colour(const QColor& colour) {
    colour_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(colour_);
    // width()−1 and height()−1 keep the one-pixel black border inside the widget.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void ColourSwatch::mousePressEvent(QMouseEvent*) { emit mouse_down(); }

}  // namespace zelqor
