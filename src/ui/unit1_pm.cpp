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

void TForm1::Button2Click() {
    handle([&] {
        run_chain(QStringLiteral("ProgressBar1"), QStringLiteral("Button26"), [this] {
            auto work =
                std::make_shared<SectionModel>(chain_workspace(model_, SurfaceTables::Left));
            const FormInputs in = inputs();
            return [this, work, in, section_source = result_source(ResultKind::Section, in),
                    curves_source = result_source(ResultKind::PmCurves, in)](
                       BackgroundTask& task) -> HandlerRunner::Commit {
                run_pm_chain(*work, read_column_input(in), task.progress());
                return [this, work, section_source, curves_source] {
                    BusyCursor busy;  // the picture of a fine mesh takes a moment
                    ImageBox* pictures[] = {image(QStringLiteral("Image1")),
                                            image(QStringLiteral("Image2")),
                                            image(QStringLiteral("Image3"))};
                    Canvas section = pictures[0]->blank_canvas();
                    DRAW_SECTION(section, *work, colours_);
                    Canvas about_x = pictures[1]->blank_canvas();
                    const PlotBounds x_bounds = DRAW_PM_CURVE(about_x, *work, 0);
                    Canvas about_y = pictures[2]->blank_canvas();
                    const PlotBounds y_bounds = DRAW_PM_CURVE(about_y, *work, 90);
                    commit_workspace(model_, std::move(*work), SurfaceTables::Left);
                    pictures[0]->set_canvas(section);
                    pictures[1]->set_canvas(about_x);
                    pictures[2]->set_canvas(about_y);
                    pm_x_bounds_ = x_bounds;
                    pm_y_bounds_ = y_bounds;
                    sources_[ResultKind::Section] = section_source;
                    sources_[ResultKind::PmCurves] = curves_source;
                    show_level_on_scroll_bar();  // the section's range
                    warn_off_level(pm_level_warning(model_));
                };
            };
        });
    });
}

void TForm1::Button9Click() {
    handle([&] {
        ImageBox* about_x = image(QStringLiteral("Image2"));
        ImageBox* about_y = image(QStringLiteral("Image3"));
        Canvas x = about_x->drawing_canvas();
        DRAW_PM_FORCE(x, model_, 0, pm_bounds(0));
        Canvas y = about_y->drawing_canvas();
        DRAW_PM_FORCE(y, model_, 90, pm_bounds(90));
        about_x->set_canvas(x);
        about_y->set_canvas(y);
    });
}

void TForm1::Button16Click() { save_picture(image(QStringLiteral("Image2"))); }
void TForm1::Button17Click() { save_picture(image(QStringLiteral("Image3"))); }

void TForm1::Image2MouseMove(int x, int y) {
    show_pm_readout(QStringLiteral("Image2"), QStringLiteral("Label68"), 0, PmReadout::MX, x, y);
}

void TForm1::Image3MouseMove(int x, int y) {
    show_pm_readout(QStringLiteral("Image3"), QStringLiteral("Label69"), 90, PmReadout::MY, x, y);
}

void TForm1::show_pm_readout(const QString& picture, const QString& label, double ANG,
                             PmReadout kind, int x, int y) {
    handle([&] {
        const ImageBox* box = image(picture);
        named<QLabel>(label)->setText(QString::fromStdString(pm_readout_text(
            pm_bounds(ANG), kind, x, y, box->picture_width(), box->picture_height())));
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
