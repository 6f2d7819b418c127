// Pages "混凝土本构" and "钢材本构" in the window: their pictures drawn from the window's texts,
// the colour swatches of the section picture, and the notes the laws give as the texts are typed
// (derived values, the limit strains' warnings).
#include <QCoreApplication>
#include <QLabel>

#include "input/column_input.h"
#include "materials/material_zones.h"
#include "ui/colour_swatch.h"
#include "ui/law_notes.h"
#include "ui/law_page.h"
#include "ui/mm_page.h"
#include "ui/pm_page.h"
#include "ui/ui_services.h"
#include "ui/unit1.h"

namespace zelqor {

// Both law pages get the same snapshot of the window's texts, so the concrete and steel pictures
// follow one reading of the inputs.
void TForm1::follow_law_pictures() {
    const FormInputs in = inputs();
    for (LawPage* page : {concrete_page_, steel_page_}) page->follow_laws(in);
}

// The column input is read once and shared by both law pages and both searches. Each search's
// limit-strain check goes first to its own curve page (P-M or Mx-My), then to the concrete page
// behind a leading sentence.
void TForm1::show_law_notes() {
    const ColumnInput in = read_column_input(inputs());
    for (LawPage* page : {concrete_page_, steel_page_}) page->show_derived_values(in);
    for (const Search search : {Search::PM, Search::MM}) {
        const LimitStrainCheck check = check_limit_strain(in, search);
        if (search == Search::PM) {
            pm_page_->show_limit_strain_notes(check);
        } else {
            mm_page_->show_limit_strain_notes(check);
        }
        // On the concrete page each search names itself and its limit first.
        const Checked<SweepSettings>& sweep = search == Search::PM ? in.pm_sweep : in.mm_sweep;
        const bool pm = search == Search::PM;
        QString lead;
        // When the sweep settings parsed, the lead shows the limit strain with its sign flipped
        // (an ecu of -0.0033 reads 0.0033). Otherwise it says the input is wrong and shows no
        // number.
        if (sweep.ok()) {
            lead = (pm ? QCoreApplication::translate("TForm1", "PM曲线搜索极限应变 %1；")
                       : QCoreApplication::translate("TForm1", "MM曲线搜索极限应变 %1；"))
                       .arg(-sweep.get().ecu);
        } else {
            lead = pm ? QCoreApplication::translate("TForm1", "PM曲线搜索极限应变输入有误；")
                      : QCoreApplication::translate("TForm1", "MM曲线搜索极限应变输入有误；");
        }
        concrete_page_->show_limit_strain_notes(search, check, lead);
    }
}

void TForm1::draw_concrete_laws() {
    handle([&] { concrete_page_->draw_laws(inputs()); });
}

void TForm1::draw_steel_laws() {
    handle([&] { steel_page_->draw_laws(inputs()); });
}

// The swatch comes from the concrete page when zone k is of the concrete family and from the steel
// page for every other family. k must be a valid index into material_zones().
ColourSwatch* TForm1::zone_swatch(std::size_t k) const {
    const MaterialZone& zone = material_zones()[k];
    return (zone.family == MaterialFamily::Concrete ? concrete_page_ : steel_page_)->swatch(zone);
}

// Nothing changes unless the dialog returns a colour, so cancelling keeps the colour, the swatch
// and the title. On a choice the colour is written back through the reference, the swatch shows
// it, and the title is updated.
void TForm1::choose_colour(ColourSwatch* swatch, Colour& colour) {
    handle([&] {
        const auto chosen = ui_services().choose_colour(this, to_qcolor(colour));
        if (!chosen) return;
        colour = rgb(chosen->red(), chosen->green(), chosen->blue());
        swatch->set_colour(to_qcolor(colour));
        update_title();
    });
}

// Each chooser pairs a zone index (0 to 4) with its colour field. The indices must match the zone
// order of material_zones(), or a swatch and a colour of different zones would be paired.
void TForm1::choose_edge_concrete_colour() { choose_colour(zone_swatch(0), colours_.CLR_CONC0); }
void TForm1::choose_core_concrete1_colour() { choose_colour(zone_swatch(1), colours_.CLR_CONC1); }
void TForm1::choose_core_concrete2_colour() { choose_colour(zone_swatch(2), colours_.CLR_CONC2); }
void TForm1::choose_bar_colour() { choose_colour(zone_swatch(3), colours_.CLR_BAR); }
void TForm1::choose_steel_colour() { choose_colour(zone_swatch(4), colours_.CLR_STEEL); }

}  // namespace zelqor
