// Any picture double-clicked opens in a resizable window of its own (PlotWindow).
#include <QCoreApplication>
#include <memory>
#include <optional>

#include "input/column_input.h"
#include "materials/material_zones.h"
#include "materials/matpro.h"
#include "plots/law_plots.h"
#include "plots/mm_plot.h"
#include "plots/pm_plot.h"
#include "plots/section_plot.h"
#include "plots/surface_plot.h"
#include "text/format.h"
#include "text/translate.h"
#include "ui/image_box.h"
#include "ui/plot_window.h"
#include "ui/surface_page.h"
#include "ui/unit1.h"

namespace zelqor {

void TForm1::open_plot_window(const QString& picture) {
    handle([&] {
        // The shared const copy is captured by each plot's draw function, so every window keeps
        // drawing the model as it was when it opened, even after model_ changes.
        auto m = std::make_shared<const SectionModel>(model_);
        const std::string level = format_f2(model_.P_LEVEL);
        PlotWindow* window = nullptr;
        if (picture == QStringLiteral("Image1")) {
            // Maps a pixel (x, y) in a W × H picture to section coordinates in whole millimetres;
            // it gives an empty string where section_point_at finds no point.
            const auto readout = [m](int W, int H, double x, double y) {
                const std::optional<PlotValue> p = section_point_at(*m, W, H, x, y);
                if (!p) return QString();
                return QStringLiteral("X = %1 mm   Y = %2 mm")
                    .arg(QString::fromStdString(format_f0(p->x)),
                         QString::fromStdString(format_f0(p->y)));
            };
            window = new PlotWindow(
                QCoreApplication::translate("TForm1", "截面图"),
                [m, colours = colours_](Canvas& c) { DRAW_SECTION(c, *m, colours); }, readout,
                this);
        } else if (picture == QStringLiteral("Image2")) {
            window = new PlotWindow(QCoreApplication::translate("TForm1", "X方向PM曲线(角度=0度)"),
                                    pm_axis_plot(m, 0), false, this);
        } else if (picture == QStringLiteral("Image3")) {
            window = new PlotWindow(QCoreApplication::translate("TForm1", "Y方向PM曲线(角度=90度)"),
                                    pm_axis_plot(m, 90), false, this);
        } else if (picture == QStringLiteral("Image5")) {
            // The band field is read only when the model has forces; with no FORCE entries the
            // band is 0.0 and the field is not read at all.
            const double band = m->FORCE.empty() ? 0.0 : inputs().real(Field::MmForceBand);
            window = new PlotWindow(QCoreApplication::translate("TForm1", "Mx-My曲线 (P = %1 kN)")
                                        .arg(QString::fromStdString(level)),
                                    mm_axis_plot(m, band), true, this);
        } else if (picture == QStringLiteral("Image12")) {
            window = new PlotWindow(
                QCoreApplication::translate("TForm1", "PMM三维曲面"),
                [m, view = surface_page_->view()](Canvas& c) {
                    // The view is copied on each draw, so every redraw starts from the page's view
                    // as it was at opening rather than from the last zoom.
                    SurfaceView v = view;
                    ZOOM_ALL(c, *m, v);  // projects at this size
                    ZOOM_ALL(c, *m, v);  // and fits
                },
                {}, this);
        } else {
            // Any other name is looked up among the material zones by the picture each zone draws
            // into.
            for (const MaterialZone& zone : material_zones()) {
                if (picture != QString::fromLatin1(zone.picture)) continue;
                window = new PlotWindow(
                    QCoreApplication::translate("TForm1", "%1：本构曲线")
                        .arg(QString::fromStdString(text::tr_text("materials", zone.caption))),
                    law_axis_plot(
                        material_law_curve(zone.family, read_zone_material(inputs(), zone))),
                    false, this);
            }
        }
        // A name that matched no case and no zone leaves window null, so nothing opens.
        if (window) window->show();
    });
}

}  // namespace zelqor
