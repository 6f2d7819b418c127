#pragma once
#include <QPainter>
#include <QRect>

namespace zelqor {

// Greys a picture that no longer matches its inputs and marks it "已过期" in its top corner on
// the side `corner` says (Qt::AlignRight or Qt::AlignLeft: a wide picture in a scroll area
// shows its left end first).
void paint_outdated_mark(QPainter& painter, const QRect& picture,
                         Qt::Alignment corner = Qt::AlignRight);

}  // namespace zelqor
