#pragma once
#include <QWidget>

namespace zelqor {

// The about box: logo, program name, version and date; "Okay" closes it.
class TForm3 : public QWidget {
    Q_OBJECT
   public:
    explicit TForm3(QWidget* parent = nullptr);

   public slots:
    void close_box();
};

}  // namespace zelqor
