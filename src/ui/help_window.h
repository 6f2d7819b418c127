#pragma once
#include <QWidget>

class QTextBrowser;

namespace zelqor {

// The program's own help window: shows a manual page when no browser opens it. Links between
// the manual pages stay in the window; addresses on the web go to the browser.
class HelpWindow : public QWidget {
    Q_OBJECT
   public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page at `path` (a local file) under the caption of the menu item that asked for
    // it, and brings the window forward.
    void show_page(const QString& path, const QString& caption);

   private:
    QTextBrowser* browser_;
};

}  // namespace zelqor
