#pragma once
#include <QApplication>

namespace zelqor {

// Shows the busy cursor while a step that can take a moment runs on the user-interface thread
// (building a fine mesh, drawing its picture).
class BusyCursor {
   public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace zelqor
