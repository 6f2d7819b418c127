#pragma once
#include <QImage>
#include <QWidget>

namespace zelqor {

class GridPicture;

// The window "截面状态" (Form4): the picture of a section's state at one step of a
// moment-curvature curve, at its own pixels in a resizable window that scrolls.
class StateWindow : public QWidget {
    Q_OBJECT
   public:
    explicit StateWindow(QWidget* parent = nullptr);

    // Shows `picture` under the caption and brings the window forward.
    void show_state(const QImage& picture, const QString& caption);
    const QImage& picture() const;

   private:
    GridPicture* picture_;
};

}  // namespace zelqor
