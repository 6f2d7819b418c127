#pragma once
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace zelqor {

// What the page "OpenSEES截面代码" shows: the commands and the warning under them ("" for none).
struct OpenSeesText {
    std::vector<std::string> lines;
    std::string warning;
};

// The page "OpenSEES截面代码": the section's OpenSees fiber commands (Memo1) with the warning of
// a section OpenSees refuses (OpenSeesWarningLabel), the options the commands follow (the input
// fields CheckBox2, CheckBox3 and, for a 3D section, its GJ Edit89) and the button that writes them
// (Button20). The commands come from the window's column: `write` builds its section from the
// window's inputs, keeps it there and gives the commands; `handle` runs a handler inside the
// window's error boundary.
class OpenSeesPage : public QWidget {
    Q_OBJECT
   public:
    OpenSeesPage(std::function<void(const std::function<void()>&)> handle,
                 std::function<OpenSeesText()> write, QWidget* parent = nullptr);

   public slots:
    void write_opensees_commands();

   private:
    std::function<void(const std::function<void()>&)> handle_;
    std::function<OpenSeesText()> write_;
    QPlainTextEdit* commands_ = nullptr;
    QLabel* warning_ = nullptr;
};

}  // namespace zelqor
