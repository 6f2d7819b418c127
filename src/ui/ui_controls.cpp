#include "ui/ui_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/form_captions.h"
#include "ui/image_box.h"
#include "ui/unit_suffix.h"

namespace zelqor {

QLabel* make_label(QWidget* parent, const QString& text, const QString& name) {
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

QLineEdit* make_edit(QWidget* parent, const QString& name, int width) {
    auto* edit = new QLineEdit(default_text(name), parent);
    edit->setObjectName(name);
    edit->setFixedWidth(width);
    show_unit_inside(*edit, shown_unit(name));
    return edit;
}

QLineEdit* make_output_box(QWidget* parent, const QString& name, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFixedWidth(width);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(0xA6, 0xCA, 0xF0));  // sky blue
    box->setPalette(palette);
    return box;
}

QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QComboBox* make_combo(QWidget* parent, const QString& name, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(false);
    combo->addItems(items);
    combo->setCurrentIndex(default_text(name).toInt());
    return combo;
}

QCheckBox* make_check_box(QWidget* parent, const QString& name) {
    auto* box = new QCheckBox(row_caption(name), parent);
    box->setObjectName(name);
    box->setChecked(default_text(name) == QStringLiteral("1"));
    return box;
}

namespace {

constexpr const char* kShownItem = "zelqor_shown_item";
constexpr const char* kPreviousItem = "zelqor_previous_item";

}  // namespace

QComboBox* make_revertible_combo(QWidget* parent, const QString& name, const QStringList& items) {
    QComboBox* combo = make_combo(parent, name, items);
    combo->setProperty(kShownItem, combo->currentIndex());
    combo->setProperty(kPreviousItem, combo->currentIndex());
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo](int index) {
        combo->setProperty(kPreviousItem, combo->property(kShownItem));
        combo->setProperty(kShownItem, index);
    });
    return combo;
}

void revert_choice(QComboBox* combo) {
    combo->setCurrentIndex(combo->property(kPreviousItem).toInt());
}

QGroupBox* make_group(QWidget* parent, const QString& title, const QString& name) {
    auto* group = new QGroupBox(title, parent);
    if (!name.isEmpty()) group->setObjectName(name);
    return group;
}

QHBoxLayout* make_progress_row(QWidget* parent, const QString& bar_name, const QString& cancel_name,
                               ProgressRow* made) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(bar_name);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFixedHeight(16);
    row->addWidget(bar, 1);
    QPushButton* cancel =
        make_button(parent, cancel_name, QCoreApplication::translate("UiControls", "取消"));
    cancel->setToolTip(QCoreApplication::translate("UiControls", "停止正在进行的计算（Esc）"));
    cancel->setEnabled(false);
    row->addWidget(cancel);
    if (made) *made = {bar, cancel};
    return row;
}

QFrame* make_picture_panel(QWidget* parent, ImageBox*& image, const QString& name,
                           PictureSize size) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(1, 1, 1, 1);
    image = new ImageBox(name, size, panel);
    layout->addWidget(image);
    panel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);  // as its picture
    return panel;
}

}  // namespace zelqor
