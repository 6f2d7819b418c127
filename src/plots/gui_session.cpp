#include "plots/gui_session.h"

#include <QGuiApplication>
#include <cstdio>

namespace zelqor {

namespace {

char kProgramName[] = "zelqor";

// Qt's own notes (for example about a missing XDG_RUNTIME_DIR) are not for the tool's user.
void quiet_handler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

GuiSession::GuiSession() : argv_{kProgramName, nullptr} {
    if (QGuiApplication::instance() != nullptr) return;
    previous_handler_ = qInstallMessageHandler(quiet_handler);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

GuiSession::~GuiSession() {
    if (!app_) return;
    app_.reset();
    qInstallMessageHandler(previous_handler_);
}

}  // namespace zelqor
