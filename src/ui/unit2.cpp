#include "ui/unit2.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/fonts.h"
#include "ui/ui_controls.h"
#include "ui/ui_services.h"

namespace zelqor {

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("分析结果"));
    setFont(window_font());
    resize(714, 510);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(make_label(this, QStringLiteral("分析结果")));
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setFont(fixed_pitch_font());
    column->addWidget(memo_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* copy = make_button(this, QStringLiteral("Button1"), QStringLiteral("复制"));
    auto* save = make_button(this, QStringLiteral("Button2"), QStringLiteral("保存"));
    buttons->addWidget(copy);
    buttons->addWidget(save);
    column->addLayout(buttons);
    connect(copy, &QPushButton::clicked, this, &TForm2::Button1Click);
    save->setEnabled(false);  // not connected yet
}

QStringList TForm2::lines() const { return memo_->toPlainText().split(QLatin1Char('\n')); }

void TForm2::show_lines(const QStringList& lines) {
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
    show();
    raise();
    activateWindow();
}

void TForm2::Button1Click() { QApplication::clipboard()->setText(memo_->toPlainText()); }

}  // namespace zelqor
