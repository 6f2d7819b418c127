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
#include "ui/mm_page.h"
#include "ui/model_workspace.h"
#include "ui/pm_page.h"
#include "ui/ui_services.h"
#include "ui/unit1.h"

namespace zelqor {

namespace {

// An arrow moves the level by one position's share of the range (MmPage::kLevelPositions), a
// click beside the thumb by kLevelPage of them.
constexpr int kLevelPositions = MmPage::kLevelPositions;
// With kLevelPage at 10, a page step moves the level by ten single steps' worth of the range.
constexpr int kLevelPage = 10;

}  // namespace

// The reference is the P-M picture at the angle the Mx-My page has chosen.
ImageBox* TForm1::reference_source() const {
    return pm_page_->picture(mm_page_->reference_angle());
}

const PlotBounds& TForm1::mm_bounds() const { return mm_page_->curve()->bounds(); }

// The chosen P-M picture is copied as it stands, and the P-M result it came from is recorded for
// show_outdated to compare.
void TForm1::reference_curve_chosen() {
    handle([&] {
        mm_page_->reference()->show_drawing(reference_source()->drawing());
        reference_copied_from_ = sources_[ResultKind::PmCurves];
        mark_selected_combination();
    });
}

// The level comes from the box text, not from the scroll bar, and replaces model_.P_LEVEL. The
// axial line is drawn over the copied P-M picture with a freshly made SectionModel, so the overlay
// does not read the window's model.
void TForm1::draw_reference() {
    const double level = inputs().real(Field::MmAxialLevel);
    model_.P_LEVEL = level;
    ImageBox* reference = mm_page_->reference();
    reference->show_drawing(reference_source()->drawing());
    reference_copied_from_ = sources_[ResultKind::PmCurves];
    reference->add_overlay([level](Canvas& c, const PlotBounds& b) {
        SectionModel line;
        DRAW_AXIAL_LINE(c, line, b, level);
    });
    show_level_on_scroll_bar();
    mark_selected_combination();
}

// Out-of-date P-M curves are recomputed first. The drawing waits in runner_->then, so it runs
// after that chain and only if the curves are current by then.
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
        // The level is checked against the range from NMAX down to NMIN before it replaces
        // P_LEVEL.
        check_level_in_range(level, {model_.NMAX, model_.NMIN});
        model_.P_LEVEL = level;
        show_reference_curve();
    });
}

// Position 0 stands for NMAX and kLevelPositions for NMIN. With NMAX 1000, NMIN -200 and P_LEVEL
// 400, the thumb goes to (1000-400)/1200 = 0.5 of the positions. A range of zero or less puts it
// at 0, and the result is clamped and rounded to a whole position.
void TForm1::show_level_on_scroll_bar() {
    const double range = model_.NMAX - model_.NMIN;
    const double at = range > 0 ? (model_.NMAX - model_.P_LEVEL) / range * kLevelPositions : 0.0;
    mm_page_->show_level_position(
        static_cast<int>(std::nearbyint(std::clamp(at, 0.0, double(kLevelPositions)))));
}

// On a drag the level is derived from the thumb position, and the box is then rewritten to show
// it.
void TForm1::level_dragged() {
    handle([&] {
        model_.P_LEVEL = scroll_level(model_.NMAX, model_.NMIN, mm_page_->level_position());
        mm_page_->show_level(model_.P_LEVEL);
        show_reference_curve();
    });
}

void TForm1::level_stepped(int action) {
    handle([&] {
        // One step is the range divided by kLevelPositions. The add actions move the level down
        // towards NMIN and the sub actions up. ToMinimum gives NMAX because position 0 is NMAX.
        // Any other action returns without change.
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
        // The stepped level is clamped into the range before whole_level rounds it, so steps past
        // either end stop at NMIN or NMAX.
        model_.P_LEVEL =
            whole_level(std::clamp(level, model_.NMIN, model_.NMAX), model_.NMAX, model_.NMIN);
        mm_page_->show_level(model_.P_LEVEL);
        show_level_on_scroll_bar();  // the thumb follows the level, not the step the bar took
        show_reference_curve();
    });
}

// The inputs are read and a workspace is built before the task starts. The returned task runs the
// long search on that workspace, and its commit then updates the window.
void TForm1::compute_mm_curve() {
    handle([&] {
        run_chain(mm_page_->progress(), [this] {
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
                    // level_moved compares the level the chain used with model_.P_LEVEL, taken
                    // before commit_workspace replaces the model with the workspace.
                    const bool level_moved = level != model_.P_LEVEL;
                    commit_workspace(model_, std::move(*work), SurfaceTables::Left);
                    mm_page_->curve()->show_drawing(
                        [shown = picture_copy(model_), band](Canvas& c) {
                            const PlotBounds bounds = DRAW_MM_CURVE(c, *shown);
                            DRAW_MM_FORCE(c, *shown, bounds, band);
                            return bounds;
                        });
                    // The source is recorded only inside the commit. A chain that never commits
                    // leaves the previous source, and show_outdated still compares against that
                    // one.
                    sources_[ResultKind::MmCurve] = source;
                    if (level_moved) {  // the level line and the scroll bar follow the curve
                        if (mm_page_->reference()->has_picture()) draw_reference();
                        show_level_on_scroll_bar();
                    }
                    mark_selected_combination();
                    warn_off_level(mm_level_warning(model_));
                };
            };
        });
    });
}

// Overlays are added to the pictures already shown: the force points within band on the Mx-My
// curve, and the forces on the reference P-M picture at the reference angle read now.
void TForm1::show_forces_on_mm_curve() {
    handle([&] {
        const double band = inputs().real(Field::MmForceBand);
        const auto forces = picture_copy(model_);
        mm_page_->curve()->add_overlay(
            [forces, band](Canvas& c, const PlotBounds& b) { DRAW_MM_FORCE(c, *forces, b, band); });
        mm_page_->reference()->add_overlay(
            [forces, ANG = mm_page_->reference_angle()](Canvas& c, const PlotBounds& b) {
                DRAW_PM_FORCE(c, *forces, ANG, b);
            });
    });
}

// An empty warning shows no message.
void TForm1::warn_off_level(const std::string& warning) {
    if (!warning.empty()) ui_services().show_message(this, QString::fromStdString(warning));
}

}  // namespace zelqor
