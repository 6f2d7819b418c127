/*
 * Builds the shared pieces of the curve pages as Qt widgets and layouts: a group of caption and
 * edit rows, a picture column with a cursor read-out that clears itself, a button grid three wide,
 * the limit-strain note labels and the P-M cursor read-out text. Each builder creates its widgets
 * on the page or group it is given and returns a layout or group for the caller to place. The
 * reference parameters hand back the controls the caller has to keep.
 */
#include "ui/curve_page_parts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "text/translate.h"
#include "ui/form_captions.h"
#include "ui/image_box.h"
#include "ui/law_notes.h"
#include "ui/ui_controls.h"

namespace zelqor {

QGroupBox* settings_group(QWidget* page, const QString& title, const QStringList& edits) {
    auto* group = make_group(page, title);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    // r counts rows, so each name in edits gets row r: its caption in column 0 and a 70-pixel edit
    // in column 1. An empty list gives an empty group.
    int r = 0;
    for (const QString& name : edits) {
        grid->addWidget(make_label(group, row_caption(name)), r, 0);
        grid->addWidget(make_edit(group, name, 70), r, 1);
        ++r;
    }
    return group;
}

QVBoxLayout* plot_column(QWidget* page, const QString& title, const QString& image_name,
                         PictureSize size, const QString& readout_name, ImageBox*& picture,
                         QLabel*& readout) {
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    if (!title.isEmpty()) column->addWidget(make_label(page, title));
    column->addWidget(make_picture_panel(page, picture, image_name, size));
    readout = make_label(page, QString::fromStdString(text::tr_text("plots", READOUT_IDLE_TEXT)),
                         readout_name);
    column->addWidget(readout);
    // A read-out describes the point under the mouse on the picture shown: it clears when the
    // mouse leaves the picture or the picture is drawn again.
    QLabel* label = readout;
    // The lambda captures the plain label pointer rather than the reference parameter, which would
    // dangle once this function returns.
    const auto clear = [label] {
        label->setText(QString::fromStdString(text::tr_text("plots", READOUT_IDLE_TEXT)));
    };
    // The read-out is the connection's context object, so the lambda is no longer called once the
    // label is destroyed.
    QObject::connect(picture, &ImageBox::mouse_left, readout, clear);
    QObject::connect(picture, &ImageBox::redrawn, readout, clear);
    return column;
}

QGridLayout* button_grid(const std::vector<QPushButton*>& buttons) {
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    int k = 0;
    for (QPushButton* button : buttons) {
        // Index k fills rows from left to right; for example, the fourth button (k = 3) lands at
        // row 1, column 0.
        grid->addWidget(button, k / 3, k % 3);
        ++k;
    }
    // Row 2 takes any spare height, so the first two rows of buttons stay packed at the top.
    grid->setRowStretch(2, 1);
    return grid;
}

QVBoxLayout* limit_strain_notes(QWidget* page, Search search, QLabel*& ends, QLabel*& warnings) {
    auto* notes = new QVBoxLayout;
    notes->setSpacing(2);
    // The label starts with no text.
    ends = make_label(page, QString(), law_ends_label_name(search));
    ends->setWordWrap(true);
    notes->addWidget(ends);
    warnings = make_limit_warning_label(page, search);
    notes->addWidget(warnings);
    notes->addStretch(1);
    return notes;
}

void show_pm_readout(QLabel* readout, const ImageBox& picture, PmReadout kind, int x, int y) {
    // The picture's last drawn bounds and its pixel size go with the pixel position, so the
    // position can be read against the scale the picture was drawn with.
    readout->setText(QString::fromStdString(pm_readout_text(
        picture.bounds(), kind, x, y, picture.picture_width(), picture.picture_height())));
}

}  // namespace zelqor
