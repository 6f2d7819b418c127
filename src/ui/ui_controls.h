#pragma once
#include <QPushButton>
#include <QString>
#include <QStringList>

#include "plots/picture_sizes.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QWidget;

namespace zelqor {

class ImageBox;

// Builders for the window's controls. Each control carries its system name as object name;
// input controls start from their default text in the one table of controls.

QLabel* make_label(QWidget* parent, const QString& text, const QString& name = {});
// An edit box named `name` holding its default text, its unit written inside where it fits.
QLineEdit* make_edit(QWidget* parent, const QString& name, int width = 64);
// A read-only output box (statistics) with a sky-blue background.
QLineEdit* make_output_box(QWidget* parent, const QString& name, int width = 76);
QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption);
// The same, its click calling `handler` of `page`: the page connects a typed button, never a
// name it looks up.
template <class Page>
QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption, Page* page,
                         void (Page::*handler)()) {
    QPushButton* button = make_button(parent, name, caption);
    QObject::connect(button, &QPushButton::clicked, page, handler);
    return button;
}
// A fixed drop-down list with `items`, its default item selected.
QComboBox* make_combo(QWidget* parent, const QString& name, const QStringList& items);
// A check box named `name` captioned with its label, ticked when its default text is "1".
QCheckBox* make_check_box(QWidget* parent, const QString& name);
// The same, remembering the item it showed before its last change: revert_choice shows that
// item again (a choice its handler refused).
QComboBox* make_revertible_combo(QWidget* parent, const QString& name, const QStringList& items);
void revert_choice(QComboBox* combo);
QGroupBox* make_group(QWidget* parent, const QString& title, const QString& name = {});
// A long chain's progress bar (0 to 100) with its cancel button "取消" beside it, disabled
// until the chain runs; `made`, when given, receives both.
struct ProgressRow {
    QProgressBar* bar = nullptr;
    QPushButton* cancel = nullptr;
};
QHBoxLayout* make_progress_row(QWidget* parent, const QString& bar_name, const QString& cancel_name,
                               ProgressRow* made = nullptr);
// A picture control of width × height pixels (or more, ImageBox::set_picture_size) inside a panel
// with a lowered bevel.
QFrame* make_picture_panel(QWidget* parent, ImageBox*& image, const QString& name,
                           PictureSize size);

}  // namespace zelqor
