// Page "PM曲线": the P-M chain, the force points, the read-outs and the picture files.
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <memory>

#include "analysis/chains.h"
#include "analysis/level_check.h"
#include "plots/jpeg_writer.h"
#include "plots/pm_plot.h"
#include "plots/section_plot.h"
#include "ui/busy_cursor.h"
#include "ui/handler_runner.h"
#include "ui/image_box.h"
#include "ui/model_workspace.h"
#include "ui/pm_page.h"
#include "ui/ui_services.h"
#include "ui/unit1.h"

namespace zelqor {

void TForm1::compute_pm_curves() {
    handle([&] {
        // The outer lambda prepares a private workspace and a copy of the inputs. The task it
        // returns computes only on that copy, and the Commit that the task returns is the only
        // step that changes model_ and the page.
        run_chain(pm_page_->progress(), [this] {
            auto work =
                std::make_shared<SectionModel>(chain_workspace(model_, SurfaceTables::Left));
            const FormInputs in = inputs();
            // The result sources are taken from the inputs at start, so they record the inputs the
            // curves came from even if the form is edited while the chain runs.
            return [this, work, in, section_source = result_source(ResultKind::Section, in),
                    curves_source = result_source(ResultKind::PmCurves, in)](
                       BackgroundTask& task) -> HandlerRunner::Commit {
                store_pm_curves(*work, run_pm_chain(*work, read_column_input(in), task.progress()));
                return [this, work, section_source, curves_source] {
                    BusyCursor busy;  // the picture of a fine mesh takes a moment
                    // The pictures keep what they show, to draw it again at another size.
                    auto shown = std::make_shared<const SectionModel>(*work);
                    commit_workspace(model_, std::move(*work), SurfaceTables::Left);
                    show_section_picture(shown);
                    pm_page_->show_curves(shown);
                    // Both sources are recorded only after the commit, alongside the results they
                    // describe.
                    sources_[ResultKind::Section] = section_source;
                    sources_[ResultKind::PmCurves] = curves_source;
                    show_level_on_scroll_bar();  // the section's range
                    mark_selected_combination();
                    warn_off_level(pm_level_warning(model_));
                };
            };
        });
    });
}

void TForm1::show_forces_on_pm_curves() {
    handle([&] { pm_page_->show_forces(picture_copy(model_)); });
}

// The bounds of the picture for angle ANG, which map its pixels to plot values.
const PlotBounds& TForm1::pm_bounds(double ANG) const { return pm_page_->picture(ANG)->bounds(); }

void TForm1::save_picture(ImageBox* picture) {
    handle([&] {
        const auto path =
            ui_services().save_file(this, QCoreApplication::translate("TForm1", "保存图片"),
                                    QCoreApplication::translate("TForm1", "JPG图片 (*.jpg)"),
                                    last_picture_file_, QStringLiteral("jpg"));
        // A cancelled dialog writes nothing, and the name offered next time stays as it was.
        if (!path) return;
        last_picture_file_ = *path;
        write_jpeg(picture->picture(), path->toStdString());
    });
}

}  // namespace zelqor
