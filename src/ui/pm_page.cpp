#include "ui/pm_page.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "plots/pm_plot.h"
#include "ui/curve_page_parts.h"
#include "ui/image_box.h"
#include "ui/law_notes.h"

namespace zelqor {

PmPage::PmPage(Handle handle, QWidget* parent) : QWidget(parent), handle_(std::move(handle)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addLayout(plot_column(this, QCoreApplication::translate("PmPage", "X方向PM曲线(角度=0度)"),
                               QStringLiteral("Image2"), PM_PICTURE, QStringLiteral("Label68"),
                               x_picture_, x_readout_));
    top->addLayout(plot_column(
        this, QCoreApplication::translate("PmPage", "Y方向PM曲线(角度=90度)"),
        QStringLiteral("Image3"), PM_PICTURE, QStringLiteral("Label69"), y_picture_, y_readout_));
    top->addStretch(1);
    outer->addLayout(top);

    auto* settings = new QHBoxLayout;
    settings->addWidget(settings_group(this, QCoreApplication::translate("PmPage", "计算参数"),
                                       {"Edit32", "Edit33"}));
    settings->addWidget(settings_group(this, QCoreApplication::translate("PmPage", "迭代设置"),
                                       {"Edit52", "Edit53", "Edit60"}));
    settings->addSpacing(12);
    QPushButton* compute =
        make_button(this, QStringLiteral("Button2"),
                    QCoreApplication::translate("PmPage", "绘制PM"), this, &PmPage::compute_asked);
    QPushButton* forces = make_button(this, QStringLiteral("Button9"),
                                      QCoreApplication::translate("PmPage", "显示内力点"), this,
                                      &PmPage::show_forces_asked);
    QPushButton* report =
        make_button(this, QStringLiteral("Button5"),
                    QCoreApplication::translate("PmPage", "导出文本"), this, &PmPage::export_asked);
    QPushButton* save_x = make_button(this, QStringLiteral("Button16"),
                                      QCoreApplication::translate("PmPage", "保存PMX图片"));
    QPushButton* save_y = make_button(this, QStringLiteral("Button17"),
                                      QCoreApplication::translate("PmPage", "保存PMY图片"));
    connect(save_x, &QPushButton::clicked, this, [this] { emit save_picture_asked(x_picture_); });
    connect(save_y, &QPushButton::clicked, this, [this] { emit save_picture_asked(y_picture_); });
    settings->addLayout(button_grid({compute, forces, report, save_x, save_y}));
    settings->addSpacing(12);
    settings->addLayout(limit_strain_notes(this, Search::PM, law_ends_, limit_warnings_), 1);
    outer->addLayout(settings);
    outer->addLayout(make_progress_row(this, QStringLiteral("ProgressBar1"),
                                       QStringLiteral("CancelPmButton"), &progress_));
    outer->addStretch(1);

    const std::pair<ImageBox*, QLabel*> readouts[] = {{x_picture_, x_readout_},
                                                      {y_picture_, y_readout_}};
    for (const auto& [picture, readout] : readouts) {
        const PmReadout kind = picture == x_picture_ ? PmReadout::MX : PmReadout::MY;
        connect(picture, &ImageBox::mouse_moved, this,
                [this, picture, readout, kind](int x, int y) {
                    handle_([&] { show_pm_readout(readout, *picture, kind, x, y); });
                });
    }
}

void PmPage::show_curves(const std::shared_ptr<const SectionModel>& section) {
    for (const double ANG : {0.0, 90.0}) {
        picture(ANG)->show_drawing(
            [section, ANG](Canvas& c) { return DRAW_PM_CURVE(c, *section, ANG); });
    }
}

void PmPage::show_forces(const std::shared_ptr<const SectionModel>& forces) {
    for (const double ANG : {0.0, 90.0}) {
        picture(ANG)->add_overlay(
            [forces, ANG](Canvas& c, const PlotBounds& b) { DRAW_PM_FORCE(c, *forces, ANG, b); });
    }
}

void PmPage::show_limit_strain_notes(const LimitStrainCheck& check) {
    show_limit_strain_check(law_ends_, limit_warnings_, check);
}

void PmPage::show_outdated(bool outdated) {
    const std::pair<ImageBox*, QLabel*> shown[] = {{x_picture_, x_readout_},
                                                   {y_picture_, y_readout_}};
    for (const auto& [picture, readout] : shown) {
        const bool old = outdated && picture->has_picture();
        picture->set_outdated(old);
        readout->setEnabled(!old);
    }
}

}  // namespace zelqor
