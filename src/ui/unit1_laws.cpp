// Pages "混凝土本构" and "钢材本构": the law plots and the colour swatches; the notes the laws
// give as the texts are typed (derived values, the limit strains' warnings).
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "materials/grade_presets.h"
#include "materials/material_zones.h"
#include "materials/matpro.h"
#include "plots/law_plots.h"
#include "text/input_error.h"
#include "ui/colour_swatch.h"
#include "ui/form_captions.h"
#include "ui/image_box.h"
#include "ui/law_notes.h"
#include "ui/ui_controls.h"
#include "ui/ui_services.h"
#include "ui/unit1.h"

namespace zelqor {

namespace {

// The law picture of `zone` from the texts `in`, which its zone's law takes.
ImageBox::Drawing law_drawing(const FormInputs& in, const MaterialZone& zone) {
    return [in, &zone](Canvas& c) {
        draw_zone_law(c, in, zone);
        return PlotBounds{};
    };
}

}  // namespace

void TForm1::redraw_laws(MaterialFamily family) {
    const FormInputs in = inputs();
    for (const MaterialZone& zone : material_zones()) {
        if (zone.family == family) read_zone_material(in, zone);  // refused before any drawing
    }
    for (const MaterialZone& zone : material_zones()) {
        if (zone.family != family) continue;
        ImageBox* picture = image(QString::fromLatin1(zone.picture));
        picture->show_drawing(law_drawing(in, zone));
        picture->set_outdated(false);
    }
}

void TForm1::follow_law_pictures() {
    const FormInputs in = inputs();
    for (const MaterialZone& zone : material_zones()) {
        ImageBox* picture = image(QString::fromLatin1(zone.picture));
        if (!picture->has_picture()) continue;  // drawn when its page is first shown
        try {
            read_zone_material(in, zone);
        } catch (const InputError&) {
            picture->set_outdated(true);  // the curve of texts no longer typed
            continue;
        }
        picture->show_drawing(law_drawing(in, zone));
        picture->set_outdated(false);
    }
}

void TForm1::show_law_notes() {
    const ColumnInput in = read_column_input(inputs());
    for (const MaterialZone& zone : material_zones())
        show_derived_values(named<QLabel>(derived_label_name(zone)), zone, in);
    for (const Search search : {Search::PM, Search::MM}) {
        const LimitStrainCheck check = check_limit_strain(in, search);
        show_limit_strain_check(named<QLabel>(law_ends_label_name(search)),
                                named<QLabel>(limit_warning_label_name(search)), check);
        // On the concrete page each search names itself and its limit first.
        const Checked<SweepSettings>& sweep = search == Search::PM ? in.pm_sweep : in.mm_sweep;
        const bool pm = search == Search::PM;
        QString lead;
        if (sweep.ok()) {
            lead = (pm ? QCoreApplication::translate("TForm1", "PM曲线搜索极限应变 %1；")
                       : QCoreApplication::translate("TForm1", "MM曲线搜索极限应变 %1；"))
                       .arg(-sweep.get().ecu);
        } else {
            lead = pm ? QCoreApplication::translate("TForm1", "PM曲线搜索极限应变输入有误；")
                      : QCoreApplication::translate("TForm1", "MM曲线搜索极限应变输入有误；");
        }
        show_limit_strain_check(
            named<QLabel>(law_ends_label_name(search, NotesPlace::ConcretePage)),
            named<QLabel>(limit_warning_label_name(search, NotesPlace::ConcretePage)), check, lead);
    }
}

void TForm1::draw_concrete_laws() {
    handle([&] { redraw_laws(MaterialFamily::Concrete); });
}

void TForm1::draw_steel_laws() {
    handle([&] { redraw_laws(MaterialFamily::Steel); });
}

void TForm1::choose_grade(const MaterialZone& zone, QComboBox* selector) {
    handle([this, &zone, selector] {
        try {
            for (const auto& [field, text] : preset_texts(zone, inputs()))
                edit(object_name(field))->setText(QString::fromStdString(text));
        } catch (...) {
            revert_choice(selector);
            throw;
        }
    });
}

void TForm1::choose_colour(ColourSwatch* swatch, Colour& colour) {
    handle([&] {
        const auto chosen = ui_services().choose_colour(this, to_qcolor(colour));
        if (!chosen) return;
        colour = rgb(chosen->red(), chosen->green(), chosen->blue());
        swatch->set_colour(to_qcolor(colour));
        update_title();
    });
}

void TForm1::choose_edge_concrete_colour() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape1")), colours_.CLR_CONC0);
}
void TForm1::choose_core_concrete1_colour() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape2")), colours_.CLR_CONC1);
}
void TForm1::choose_core_concrete2_colour() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape3")), colours_.CLR_CONC2);
}
void TForm1::choose_bar_colour() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape4")), colours_.CLR_BAR);
}
void TForm1::choose_steel_colour() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape5")), colours_.CLR_STEEL);
}

}  // namespace zelqor
