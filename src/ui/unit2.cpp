/*
 * A separate top-level window shows report lines in a read-only, unwrapped, fixed-pitch text box,
 * and can copy them to the clipboard or save them as a text file. show_lines joins the lines with
 * newlines, replaces the whole text and brings the window forward. lines() splits the shown text
 * back into entries, and saving writes exactly those entries. Saving runs inside the HandlerRunner
 * that the window creates in its constructor and deletes in its destructor.
 */
#include "ui/unit2.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "export/curve_reports.h"
#include "ui/fonts.h"
#include "ui/handler_runner.h"
#include "ui/ui_controls.h"
#include "ui/ui_services.h"

namespace zelqor {

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window), runner_(new HandlerRunner(this)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QCoreApplication::translate("TForm2", "分析结果"));
    setAttribute(Qt::WA_QuitOnClose, false);  // closing the main window ends the program
    setFont(window_font());
    resize(714, 510);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(make_label(this, QCoreApplication::translate("TForm2", "分析结果")));
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    // Lines are never wrapped, so with the fixed-pitch font the columns of each report line stay
    // aligned; long lines scroll sideways instead.
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setFont(fixed_pitch_font());
    // A stretch factor of 1 gives the text box all the height the label and buttons leave over.
    column->addWidget(memo_, 1);
    auto* buttons = new QHBoxLayout;
    // The stretch before the buttons pushes Copy and Save to the right end of the row.
    buttons->addStretch(1);
    auto* copy =
        make_button(this, QStringLiteral("Button1"), QCoreApplication::translate("TForm2", "复制"));
    auto* save =
        make_button(this, QStringLiteral("Button2"), QCoreApplication::translate("TForm2", "保存"));
    buttons->addWidget(copy);
    buttons->addWidget(save);
    column->addLayout(buttons);
    connect(copy, &QPushButton::clicked, this, &TForm2::copy_text);
    connect(save, &QPushButton::clicked, this, &TForm2::save_text);
}

// Splits on '\n' and keeps empty parts, so an empty text gives one empty entry rather than none.
QStringList TForm2::lines() const { return memo_->toPlainText().split(QLatin1Char('\n')); }

void TForm2::show_lines(const QStringList& lines) {
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
    // After show(), raise and activate bring an already open result window back in front of the
    // main window.
    show();
    raise();
    activateWindow();
}

TForm2::~TForm2() { delete runner_; }

// Copies the full text, not the selection, whatever the person has selected.
void TForm2::copy_text() { QApplication::clipboard()->setText(memo_->toPlainText()); }

void TForm2::save_text() {
    runner_->run([&] {
        const auto path =
            ui_services().save_file(this, QCoreApplication::translate("TForm2", "保存"),
                                    QCoreApplication::translate("TForm2", "文本文件 (*.txt)"),
                                    last_file_, QStringLiteral("txt"));
        // A cancelled dialog returns nothing, so nothing is written and the offered file name
        // stays as it was.
        if (!path) return;
        last_file_ = *path;
        std::vector<std::string> text;
        // Each line goes to the report writer as a UTF-8 std::string, in the order shown.
        for (const QString& line : lines()) text.push_back(line.toStdString());
        save_report(path->toStdString(), text);
    });
}

}  // namespace zelqor
