// Page "MM曲线": the reference P-M picture and its level line, the Mx-My chain, the force
// points and the read-outs.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <memory>

#include "analysis/capacity.h"
#include "analysis/chains.h"
#include "analysis/level_check.h"
#include "analysis/mm_curve.h"
#include "plots/mm_plot.h"
#include "plots/pm_plot.h"
#include "text/format.h"
#include "ui/handler_runner.h"
#include "ui/image_box.h"
#include "ui/model_workspace.h"
#include "ui/ui_services.h"
#include "ui/unit1.h"

namespace zelqor {

namespace {

// The positions of the level scroll bar: 0 (top) is NMAX, kLevelPositions (bottom) NMIN. An
// arrow moves the level by one position's share of the range, a click beside the thumb by
// kLevelPage of them.
constexpr int kLevelPositions = 100;
constexpr int kLevelPage = 10;

}  // namespace

double TForm1::reference_angle() const {
    return named<QComboBox>(QStringLiteral("ComboBox7"))->currentIndex() == 0 ? 0.0 : 90.0;
}

ImageBox* TForm1::reference_source() const {
    return image(reference_angle() == 0.0 ? QStringLiteral("Image2") : QStringLiteral("Image3"));
}

const PlotBounds& TForm1::mm_bounds() const { return image(QStringLiteral("Image5"))->bounds(); }

void TForm1::reference_curve_chosen() {
    handle([&] {
        image(QStringLiteral("Image4"))->show_drawing(reference_source()->drawing());
        reference_copied_from_ = sources_[ResultKind::PmCurves];
        mark_selected_combination();
    });
}

void TForm1::draw_reference() {
    const double level = inputs().real(Field::MmAxialLevel);
    model_.P_LEVEL = level;
    ImageBox* reference = image(QStringLiteral("Image4"));
    reference->show_drawing(reference_source()->drawing());
    reference_copied_from_ = sources_[ResultKind::PmCurves];
    reference->add_overlay([level](Canvas& c, const PlotBounds& b) {
        SectionModel line;
        DRAW_AXIAL_LINE(c, line, b, level);
    });
    show_level_on_scroll_bar();
    mark_selected_combination();
}

void TForm1::show_reference_curve() {
    handle([&] {
        // The reference and the level's range belong to the section as the panel describes it.
        if (outdated(ResultKind::PmCurves)) compute_pm_curves();
        runner_->then([this] {
            if (outdated(ResultKind::PmCurves)) return;  // the P-M chain was refused or cancelled
            draw_reference();
        });
    });
}

void TForm1::take_axial_level() {
    handle([&] {
        const double level = inputs().real(Field::MmAxialLevel);
        check_level_in_range(level, {model_.NMAX, model_.NMIN});
        model_.P_LEVEL = level;
        show_reference_curve();
    });
}

void TForm1::show_level_on_scroll_bar() {
    auto* bar = named<QScrollBar>(QStringLiteral("ScrollBar1"));
    const double range = model_.NMAX - model_.NMIN;
    const double at = range > 0 ? (model_.NMAX - model_.P_LEVEL) / range * kLevelPositions : 0.0;
    bar->setValue(static_cast<int>(std::nearbyint(std::clamp(at, 0.0, double(kLevelPositions)))));
}

void TForm1::level_dragged() {
    handle([&] {
        const int position = named<QScrollBar>(QStringLiteral("ScrollBar1"))->sliderPosition();
        model_.P_LEVEL = scroll_level(model_.NMAX, model_.NMIN, position);
        edit(QStringLiteral("Edit30"))->setText(QString::fromStdString(format_f0(model_.P_LEVEL)));
        show_reference_curve();
    });
}

void TForm1::level_stepped(int action) {
    handle([&] {
        const double step = (model_.NMAX - model_.NMIN) / kLevelPositions;
        double level = model_.P_LEVEL;
        switch (action) {
            case QAbstractSlider::SliderSingleStepAdd:
                level -= step;
                break;  // down, towards tension
            case QAbstractSlider::SliderSingleStepSub: level += step; break;
            case QAbstractSlider::SliderPageStepAdd: level -= kLevelPage * step; break;
            case QAbstractSlider::SliderPageStepSub: level += kLevelPage * step; break;
            case QAbstractSlider::SliderToMinimum: level = model_.NMAX; break;
            case QAbstractSlider::SliderToMaximum: level = model_.NMIN; break;
            default: return;
        }
        model_.P_LEVEL =
            whole_level(std::clamp(level, model_.NMIN, model_.NMAX), model_.NMAX, model_.NMIN);
        edit(QStringLiteral("Edit30"))->setText(QString::fromStdString(format_f0(model_.P_LEVEL)));
        show_level_on_scroll_bar();  // the thumb follows the level, not the step the bar took
        show_reference_curve();
    });
}

void TForm1::compute_mm_curve() {
    handle([&] {
        run_chain(mm_progress_, [this] {
            const FormInputs in = inputs();
            // The curve is drawn at the level the box shows, taken with "输入轴力" or not.
            const double level = in.real(Field::MmAxialLevel);
            const double band = in.real(Field::MmForceBand);  // refused before the long search
            auto work =
                std::make_shared<SectionModel>(chain_workspace(model_, SurfaceTables::Left));
            work->P_LEVEL = level;
            return [this, work, in, level, band, source = result_source(ResultKind::MmCurve, in)](
                       BackgroundTask& task) -> HandlerRunner::Commit {
                store_mm_curve(*work,
                               run_mm_chain(*work, read_column_input(in), level, task.progress()));
                return [this, work, level, band, source] {
                    const bool level_moved = level != model_.P_LEVEL;
                    commit_workspace(model_, std::move(*work), SurfaceTables::Left);
                    image(QStringLiteral("Image5"))
                        ->show_drawing([shown = picture_copy(model_), band](Canvas& c) {
                            const PlotBounds bounds = DRAW_MM_CURVE(c, *shown);
                            DRAW_MM_FORCE(c, *shown, bounds, band);
                            return bounds;
                        });
                    sources_[ResultKind::MmCurve] = source;
                    if (level_moved) {  // the level line and the scroll bar follow the curve
                        if (image(QStringLiteral("Image4"))->has_picture()) draw_reference();
                        show_level_on_scroll_bar();
                    }
                    mark_selected_combination();
                    warn_off_level(mm_level_warning(model_));
                };
            };
        });
    });
}

void TForm1::show_forces_on_mm_curve() {
    handle([&] {
        const double band = inputs().real(Field::MmForceBand);
        const auto forces = picture_copy(model_);
        image(QStringLiteral("Image5"))
            ->add_overlay([forces, band](Canvas& c, const PlotBounds& b) {
                DRAW_MM_FORCE(c, *forces, b, band);
            });
        image(QStringLiteral("Image4"))
            ->add_overlay([forces, ANG = reference_angle()](Canvas& c, const PlotBounds& b) {
                DRAW_PM_FORCE(c, *forces, ANG, b);
            });
    });
}

void TForm1::warn_off_level(const std::string& warning) {
    if (!warning.empty()) ui_services().show_message(this, QString::fromStdString(warning));
}

void TForm1::save_mm_picture() { save_picture(image(QStringLiteral("Image5"))); }

void TForm1::show_reference_readout(int x, int y) {
    show_pm_readout(QStringLiteral("Image4"), QStringLiteral("Label74"), PmReadout::M, x, y);
}

void TForm1::show_mm_readout(int x, int y) {
    handle([&] {
        const ImageBox* box = image(QStringLiteral("Image5"));
        named<QLabel>(QStringLiteral("Label73"))
            ->setText(QString::fromStdString(
                mm_readout_text(box->bounds(), x, y, box->picture_width(), box->picture_height())));
    });
}

}  // namespace zelqor
