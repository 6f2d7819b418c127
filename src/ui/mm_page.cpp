#include "ui/mm_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <utility>

#include "plots/mm_plot.h"
#include "plots/pm_plot.h"
#include "text/format.h"
#include "ui/curve_page_parts.h"
#include "ui/form_captions.h"
#include "ui/image_box.h"
#include "ui/law_notes.h"

namespace zelqor {

namespace {

// The level scroll bar: as tall as the reference picture beside it, which asks for more than
// its designed height as the window grows (fit_pictures_to_pages sets the bar's largest height),
// and takes less down to the designed height where the page has no more room.
class LevelBar : public QScrollBar {
   public:
    explicit LevelBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}
    QSize sizeHint() const override { return {QScrollBar::sizeHint().width(), maximumHeight()}; }
};

}  // namespace

MmPage::MmPage(Handle handle, QWidget* parent) : QWidget(parent), handle_(std::move(handle)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(6);

    auto* level_row = new QHBoxLayout;
    level_row->addWidget(make_label(this, row_caption(QStringLiteral("Edit30"))));
    level_ = make_edit(this, QStringLiteral("Edit30"), 90);
    level_row->addWidget(level_);
    level_row->addWidget(make_button(this, QStringLiteral("Button8"),
                                     QCoreApplication::translate("MmPage", "输入轴力"), this,
                                     &MmPage::take_level_asked));
    level_row->addSpacing(30);
    level_row->addWidget(make_label(this, row_caption(QStringLiteral("ComboBox7"))));
    reference_curve_ = make_combo(this, QStringLiteral("ComboBox7"),
                                  {QCoreApplication::translate("MmPage", "X方向PM曲线"),
                                   QCoreApplication::translate("MmPage", "Y方向PM曲线")});
    level_row->addWidget(reference_curve_);
    level_row->addStretch(1);
    outer->addLayout(level_row);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(4);
    middle->addLayout(plot_column(this, QString(), QStringLiteral("Image4"), PM_PICTURE,
                                  QStringLiteral("Label74"), reference_, reference_readout_));
    level_bar_ = new LevelBar(this);
    level_bar_->setObjectName(QStringLiteral("ScrollBar1"));
    level_bar_->setRange(0, kLevelPositions);
    level_bar_->setMinimumHeight(PM_PICTURE.height + 2);
    level_bar_->setMaximumHeight(PM_PICTURE.height + 2);
    middle->addWidget(level_bar_, 0, Qt::AlignTop);
    middle->addLayout(plot_column(this, QString(), QStringLiteral("Image5"), MM_PICTURE,
                                  QStringLiteral("Label73"), curve_, curve_readout_));
    middle->addStretch(1);
    outer->addLayout(middle);

    auto* settings = new QHBoxLayout;
    settings->addWidget(settings_group(this, QCoreApplication::translate("MmPage", "计算参数"),
                                       {"Edit34", "Edit35", "Edit64"}));
    settings->addWidget(settings_group(this, QCoreApplication::translate("MmPage", "迭代设置"),
                                       {"Edit61", "Edit62", "Edit63"}));
    settings->addSpacing(12);
    QPushButton* reference = make_button(this, QStringLiteral("Button3"),
                                         QCoreApplication::translate("MmPage", "显示PM曲线"), this,
                                         &MmPage::reference_asked);
    QPushButton* compute = make_button(this, QStringLiteral("Button7"),
                                       QCoreApplication::translate("MmPage", "生成MM曲线"), this,
                                       &MmPage::compute_asked);
    QPushButton* forces = make_button(this, QStringLiteral("Button12"),
                                      QCoreApplication::translate("MmPage", "显示内力点"), this,
                                      &MmPage::show_forces_asked);
    QPushButton* report =
        make_button(this, QStringLiteral("Button6"),
                    QCoreApplication::translate("MmPage", "导出文本"), this, &MmPage::export_asked);
    QPushButton* save = make_button(this, QStringLiteral("Button14"),
                                    QCoreApplication::translate("MmPage", "保存MM图片"));
    connect(save, &QPushButton::clicked, this, [this] { emit save_picture_asked(curve_); });
    settings->addLayout(button_grid({reference, compute, forces, report, save}));
    settings->addSpacing(12);
    settings->addLayout(limit_strain_notes(this, Search::MM, law_ends_, limit_warnings_), 1);
    outer->addLayout(settings);
    outer->addLayout(make_progress_row(this, QStringLiteral("ProgressBar2"),
                                       QStringLiteral("CancelMmButton"), &progress_));
    outer->addStretch(1);

    connect(reference_curve_, &QComboBox::activated, this, &MmPage::reference_chosen);
    connect(level_bar_, &QScrollBar::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderMove) {
            emit level_dragged();  // the thumb dragged: the level of its position
        } else {
            emit level_stepped(action);
        }
    });
    connect(reference_, &ImageBox::mouse_moved, this, [this](int x, int y) {
        handle_([&] { show_pm_readout(reference_readout_, *reference_, PmReadout::M, x, y); });
    });
    connect(curve_, &ImageBox::mouse_moved, this, [this](int x, int y) {
        handle_([&] {
            curve_readout_->setText(QString::fromStdString(mm_readout_text(
                curve_->bounds(), x, y, curve_->picture_width(), curve_->picture_height())));
        });
    });
}

double MmPage::reference_angle() const {
    return reference_curve_->currentIndex() == 0 ? 0.0 : 90.0;
}

void MmPage::show_level(double level) { level_->setText(QString::fromStdString(format_f0(level))); }

void MmPage::show_level_position(int position) { level_bar_->setValue(position); }

int MmPage::level_position() const { return level_bar_->sliderPosition(); }

void MmPage::show_limit_strain_notes(const LimitStrainCheck& check) {
    show_limit_strain_check(law_ends_, limit_warnings_, check);
}

void MmPage::show_outdated(bool reference, bool curve) {
    const std::pair<ImageBox*, QLabel*> shown[] = {{reference_, reference_readout_},
                                                   {curve_, curve_readout_}};
    for (const auto& [picture, readout] : shown) {
        const bool old = (picture == reference_ ? reference : curve) && picture->has_picture();
        picture->set_outdated(old);
        readout->setEnabled(!old);
    }
}

}  // namespace zelqor
