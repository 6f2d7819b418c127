#include "ui/logo.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace zelqor {

QImage zelqor_logo(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, width, 0);
    background.setColorAt(0, QColor(0x1f, 0x3a, 0x5f));
    background.setColorAt(1, QColor(0x3b, 0x6e, 0xa5));
    p.fillRect(0, 0, width, height, background);

    // A square column section: concrete, a ring of bars.
    const int side = height - 14;
    const QRectF section(8, 7, side, side);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xf2, 0xe6, 0x6b));
    p.drawRect(section);
    p.setBrush(QColor(0xd6, 0x2b, 0x2b));
    const double inset = 6, r = 2.2;
    const int per_side = 5;
    for (int i = 0; i < per_side; ++i) {
        const double t = inset + i * (side - 2 * inset) / (per_side - 1);
        for (const QPointF& c : {QPointF(section.left() + t, section.top() + inset),
                                 QPointF(section.left() + t, section.bottom() - inset),
                                 QPointF(section.left() + inset, section.top() + t),
                                 QPointF(section.right() - inset, section.top() + t)}) {
            p.drawEllipse(c, r, r);
        }
    }

    const int text_left = static_cast<int>(section.right()) + 10;
    QFont name_font(QStringLiteral("DejaVu Sans"));
    name_font.setPixelSize(24);
    name_font.setBold(true);
    p.setFont(name_font);
    p.setPen(Qt::white);
    p.drawText(QRect(text_left, 4, width - text_left - 4, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Zelqor"));
    QFont sub_font;
    sub_font.setPixelSize(12);
    p.setFont(sub_font);
    p.setPen(QColor(0xdd, 0xe8, 0xf5));
    p.drawText(QRect(text_left, 34, width - text_left - 4, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("Logo", "截面分析程序 v1.4"));
    return image;
}

LogoPicture::LogoPicture(const QString& name, int width, int height, QWidget* parent)
    : QLabel(parent) {
    setObjectName(name);
    setFixedSize(width, height);
    setPixmap(QPixmap::fromImage(zelqor_logo(width, height)));
}

void LogoPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace zelqor
