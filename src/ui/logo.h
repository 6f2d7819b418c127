#pragma once
#include <QImage>
#include <QLabel>

namespace zelqor {

// The program's logo: a small column section beside the name, drawn at width × height.
QImage zelqor_logo(int width, int height);

// The logo as a control: a picture with a hand cursor that reports a click.
class LogoPicture : public QLabel {
    Q_OBJECT
   public:
    LogoPicture(const QString& name, int width, int height, QWidget* parent = nullptr);

   signals:
    void clicked();

   protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace zelqor
