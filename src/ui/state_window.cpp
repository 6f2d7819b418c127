#include "ui/state_window.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/fonts.h"
#include "ui/grid_picture.h"

namespace zelqor {

StateWindow::StateWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form4"));
    setAttribute(Qt::WA_QuitOnClose, false);  // closing the main window ends the program
    setFont(window_font());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    picture_ = new GridPicture(QStringLiteral("Image1"), scroll);
    scroll->setWidget(picture_);
    scroll->setWidgetResizable(false);
    column->addWidget(scroll);
    resize(740, 540);
}

void StateWindow::show_state(const QImage& picture, const QString& caption) {
    setWindowTitle(
        QCoreApplication::translate("StateWindow", "%1 - 截面状态 - Zelqor").arg(caption));
    picture_->set_picture(picture);
    show();
    raise();
    activateWindow();
}

const QImage& StateWindow::picture() const { return picture_->picture(); }

}  // namespace zelqor
