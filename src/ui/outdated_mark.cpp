#include "ui/outdated_mark.h"

#include <QCoreApplication>
#include <QFont>

namespace zelqor {

void paint_outdated_mark(QPainter& painter, const QRect& picture, Qt::Alignment corner) {
    painter.fillRect(picture, QColor(255, 255, 255, 150));  // greyed
    const QString mark = QCoreApplication::translate("ImageBox", "已过期");
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    const QRect box = painter.fontMetrics().boundingRect(mark).adjusted(-8, -4, 8, 4);
    const int x = corner == Qt::AlignLeft ? picture.left() + 6 - box.left()
                                          : picture.right() + 1 - box.right() - 6;
    const QRect placed = box.translated(x, picture.top() + 6 - box.top());
    painter.fillRect(placed, QColor(128, 128, 128));
    painter.setPen(Qt::white);
    painter.drawText(placed, Qt::AlignCenter, mark);
}

}  // namespace zelqor
