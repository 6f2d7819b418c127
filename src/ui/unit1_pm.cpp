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
#include "ui/ui_services.h"
#include "ui/unit1.h"

namespace zelqor {

void TForm1::compute_pm_curves() {
    handle([&] {
        run_chain(pm_progress_, [this] {
            auto work =
                std::make_shared<SectionModel>(chain_workspace(model_, SurfaceTables::Left));
            const FormInputs in = inputs();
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
                    for (const double ANG : {0.0, 90.0}) {
                        pm_picture(ANG)->show_drawing(
                            [shown, ANG](Canvas& c) { return DRAW_PM_CURVE(c, *shown, ANG); });
                    }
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
    handle([&] {
        const auto forces = picture_copy(model_);
        for (const double ANG : {0.0, 90.0}) {
            pm_picture(ANG)->add_overlay([forces, ANG](Canvas& c, const PlotBounds& b) {
                DRAW_PM_FORCE(c, *forces, ANG, b);
            });
        }
    });
}

ImageBox* TForm1::pm_picture(double ANG) const {
    return image(ANG == 90 ? QStringLiteral("Image3") : QStringLiteral("Image2"));
}

const PlotBounds& TForm1::pm_bounds(double ANG) const { return pm_picture(ANG)->bounds(); }

void TForm1::save_pm_x_picture() { save_picture(image(QStringLiteral("Image2"))); }
void TForm1::save_pm_y_picture() { save_picture(image(QStringLiteral("Image3"))); }

void TForm1::show_pm_x_readout(int x, int y) {
    show_pm_readout(QStringLiteral("Image2"), QStringLiteral("Label68"), PmReadout::MX, x, y);
}

void TForm1::show_pm_y_readout(int x, int y) {
    show_pm_readout(QStringLiteral("Image3"), QStringLiteral("Label69"), PmReadout::MY, x, y);
}

void TForm1::show_pm_readout(const QString& picture, const QString& label, PmReadout kind, int x,
                             int y) {
    handle([&] {
        const ImageBox* box = image(picture);
        named<QLabel>(label)->setText(QString::fromStdString(pm_readout_text(
            box->bounds(), kind, x, y, box->picture_width(), box->picture_height())));
    });
}

void TForm1::save_picture(ImageBox* picture) {
    handle([&] {
        const auto path =
            ui_services().save_file(this, QCoreApplication::translate("TForm1", "保存图片"),
                                    QCoreApplication::translate("TForm1", "JPG图片 (*.jpg)"),
                                    last_picture_file_, QStringLiteral("jpg"));
        if (!path) return;
        last_picture_file_ = *path;
        write_jpeg(picture->picture(), path->toStdString());
    });
}

}  // namespace zelqor
