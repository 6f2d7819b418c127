#include "ui/opensees_page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "ui/fonts.h"
#include "ui/form_captions.h"
#include "ui/ui_controls.h"

namespace zelqor {

OpenSeesPage::OpenSeesPage(std::function<void(const std::function<void()>&)> handle,
                           std::function<OpenSeesText()> write, QWidget* parent)
    : QWidget(parent), handle_(std::move(handle)), write_(std::move(write)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    column->addWidget(
        make_label(this, QCoreApplication::translate("OpenSeesPage", "OPENSEES纤维截面命令流")));
    commands_ = new QPlainTextEdit(this);
    commands_->setObjectName(QStringLiteral("Memo1"));
    commands_->setReadOnly(true);
    commands_->setLineWrapMode(QPlainTextEdit::NoWrap);
    commands_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    commands_->setFont(fixed_pitch_font());
    column->addWidget(commands_, 1);
    warning_ = make_label(this, QString(), QStringLiteral("OpenSeesWarningLabel"));
    warning_->setWordWrap(true);
    warning_->setStyleSheet(QStringLiteral("color: #C00000;"));
    warning_->hide();
    column->addWidget(warning_);
    auto* options = new QHBoxLayout;
    options->setSpacing(12);
    options->addWidget(make_check_box(this, QStringLiteral("CheckBox2")));
    QCheckBox* three_d = make_check_box(this, QStringLiteral("CheckBox3"));
    options->addWidget(three_d);
    auto* gj_row = new QHBoxLayout;
    gj_row->setSpacing(4);
    QLabel* gj_caption = make_label(this, row_caption(QStringLiteral("Edit89")));
    QLineEdit* gj = make_edit(this, QStringLiteral("Edit89"), 96);
    gj_row->addWidget(gj_caption);
    gj_row->addWidget(gj);
    options->addLayout(gj_row);
    options->addStretch(1);
    // GJ is read for a 3D model only.
    const auto follow = [gj_caption, gj](bool on) {
        gj_caption->setEnabled(on);
        gj->setEnabled(on);
    };
    follow(three_d->isChecked());
    connect(three_d, &QCheckBox::toggled, this, follow);
    column->addLayout(options);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(make_button(this, QStringLiteral("Button20"),
                                   QCoreApplication::translate("OpenSeesPage", "生成OPENSEES代码"),
                                   this, &OpenSeesPage::write_opensees_commands));
    buttons->addStretch(1);
    column->addLayout(buttons);
}

void OpenSeesPage::write_opensees_commands() {
    handle_([&] {
        const OpenSeesText text = write_();
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(text.lines.size()));
        for (const std::string& line : text.lines) lines << QString::fromStdString(line);
        commands_->setPlainText(lines.join('\n'));
        warning_->setText(QString::fromStdString(text.warning));
        warning_->setVisible(!text.warning.empty());
    });
}

}  // namespace zelqor
