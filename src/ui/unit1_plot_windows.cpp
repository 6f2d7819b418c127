// Any picture double-clicked opens in a resizable window of its own (PlotWindow).
#include <QCoreApplication>
#include <memory>

#include "input/column_input.h"
#include "materials/material_zones.h"
#include "plots/law_plots.h"
#include "plots/mm_plot.h"
#include "plots/pm_plot.h"
#include "plots/section_plot.h"
#include "plots/surface_plot.h"
#include "text/format.h"
#include "text/translate.h"
#include "ui/image_box.h"
#include "ui/plot_window.h"
#include "ui/unit1.h"

namespace zelqor {

void TForm1::open_plot_window(const QString& picture) {
    handle([&] {
        auto m = std::make_shared<const SectionModel>(model_);
        const std::string level = format_f2(model_.P_LEVEL);
        PlotWindow* window = nullptr;
        const auto pm = [m](double ANG) {
            return [m, ANG](Canvas& c) {
                const PlotBounds b = DRAW_PM_CURVE(c, *m, ANG);
                if (!m->FORCE.empty()) DRAW_PM_FORCE(c, *m, ANG, b);
            };
        };
        if (picture == QStringLiteral("Image1")) {
            window = new PlotWindow(
                QCoreApplication::translate("TForm1", "截面图"),
                [m, colours = colours_](Canvas& c) { DRAW_SECTION(c, *m, colours); }, {}, {}, this);
        } else if (picture == QStringLiteral("Image2")) {
            window = new PlotWindow(QCoreApplication::translate("TForm1", "X方向PM曲线(角度=0度)"),
                                    pm(0), {QStringLiteral("Mx (kN·m)"), QStringLiteral("P (kN)")},
                                    {}, this);
        } else if (picture == QStringLiteral("Image3")) {
            window = new PlotWindow(QCoreApplication::translate("TForm1", "Y方向PM曲线(角度=90度)"),
                                    pm(90), {QStringLiteral("My (kN·m)"), QStringLiteral("P (kN)")},
                                    {}, this);
        } else if (picture == QStringLiteral("Image5")) {
            const double band = inputs().real(kLevelBandControl);
            const auto mm = [m, band](bool equal) {
                return [m, band, equal](Canvas& c) {
                    const PlotBounds b = equal ? DRAW_MM_CURVE_EQUAL(c, *m) : DRAW_MM_CURVE(c, *m);
                    DRAW_MM_FORCE(c, *m, b, band);
                };
            };
            window = new PlotWindow(QCoreApplication::translate("TForm1", "Mx-My曲线 (P = %1 kN)")
                                        .arg(QString::fromStdString(level)),
                                    mm(false),
                                    {QStringLiteral("Mx (kN·m)"), QStringLiteral("My (kN·m)")},
                                    mm(true), this);
        } else if (picture == QStringLiteral("Image12")) {
            window = new PlotWindow(
                QCoreApplication::translate("TForm1", "PMM三维曲面"),
                [m, view = view_](Canvas& c) {
                    SurfaceView v = view;
                    ZOOM_ALL(c, *m, v);  // projects at this size
                    ZOOM_ALL(c, *m, v);  // and fits
                },
                {}, {}, this);
        } else {
            for (const MaterialZone& zone : material_zones()) {
                if (picture != QString::fromLatin1(zone.picture)) continue;
                window = new PlotWindow(
                    QCoreApplication::translate("TForm1", "%1：本构曲线")
                        .arg(QString::fromStdString(text::tr_text("materials", zone.caption))),
                    [in = inputs(), &zone](Canvas& c) { draw_zone_law(c, in, zone); },
                    {QStringLiteral("ε"), QStringLiteral("σ (MPa)")}, {}, this);
            }
        }
        if (window) window->show();
    });
}

}  // namespace zelqor
