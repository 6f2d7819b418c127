#pragma once
#include <QtGlobal>
#include <memory>

class QGuiApplication;

namespace zelqor {

// Drawing text into pictures needs a QGuiApplication. A program without a window (the
// command-line tool) holds a GuiSession while it draws: it starts an application on the
// offscreen platform when none exists and ends it again; otherwise it does nothing.
class GuiSession {
   public:
    GuiSession();
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

   private:
    int argc_ = 1;
    char* argv_[2];
    std::unique_ptr<QGuiApplication> app_;
    QtMessageHandler previous_handler_ = nullptr;
};

}  // namespace zelqor
