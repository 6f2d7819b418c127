#include <QApplication>

#include "ui/app_settings.h"
#include "ui/app_windows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelqor"));
    zelqor::AppWindows windows;
    zelqor::restore_window_geometry(windows.form1);
    windows.form1.show();
    return app.exec();
}
