#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "input/limit_strains.h"
#include "plots/picture_sizes.h"
#include "plots/pm_plot.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace zelqor {

class ImageBox;

// The parts the pages "PM曲线" and "MM曲线" are built of.

// A group of caption / edit rows, one for each input field's control in `edits`.
QGroupBox* settings_group(QWidget* page, const QString& title, const QStringList& edits);

// A curve picture named `image_name` with its title above (none when empty) and its read-out
// named `readout_name` below, which clears when the mouse leaves the picture or it is drawn
// again. `picture` and `readout` receive the two controls.
QVBoxLayout* plot_column(QWidget* page, const QString& title, const QString& image_name,
                         PictureSize size, const QString& readout_name, ImageBox*& picture,
                         QLabel*& readout);

// A page's buttons in rows of three.
QGridLayout* button_grid(const std::vector<QPushButton*>& buttons);

// Beside a search's settings: the ultimate strains of the laws in use and the warnings of its
// limit strain against them (law_notes.h); `ends` and `warnings` receive the two labels.
QVBoxLayout* limit_strain_notes(QWidget* page, Search search, QLabel*& ends, QLabel*& warnings);

// The cursor read-out of a P-M picture in `readout`.
void show_pm_readout(QLabel* readout, const ImageBox& picture, PmReadout kind, int x, int y);

}  // namespace zelqor
