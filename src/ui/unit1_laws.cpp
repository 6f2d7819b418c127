// Pages "混凝土本构" and "钢材本构": the law plots and the colour swatches.
#include "plots/law_plots.h"
#include "ui/colour_swatch.h"
#include "ui/image_box.h"
#include "ui/ui_services.h"
#include "ui/unit1.h"

namespace zelqor {

void TForm1::Button10Click() {
    handle([&] {
        const FormInputs in = inputs();
        const char* pictures[] = {"Image8", "Image9", "Image10"};
        std::vector<Canvas> curves;
        for (int group = 1; group <= 3; ++group) {
            curves.push_back(image(QString::fromLatin1(pictures[group - 1]))->blank_canvas());
            draw_concrete_group(curves.back(), in, group);
        }
        for (int k = 0; k < 3; ++k) image(QString::fromLatin1(pictures[k]))->set_canvas(curves[k]);
    });
}

void TForm1::Button11Click() {
    handle([&] {
        const FormInputs in = inputs();
        const char* pictures[] = {"Image6", "Image7"};
        std::vector<Canvas> curves;
        for (int group = 1; group <= 2; ++group) {
            curves.push_back(image(QString::fromLatin1(pictures[group - 1]))->blank_canvas());
            draw_steel_group(curves.back(), in, group);
        }
        for (int k = 0; k < 2; ++k) image(QString::fromLatin1(pictures[k]))->set_canvas(curves[k]);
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

void TForm1::Shape1MouseDown() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape1")), colours_.CLR_CONC0);
}
void TForm1::Shape2MouseDown() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape2")), colours_.CLR_CONC1);
}
void TForm1::Shape3MouseDown() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape3")), colours_.CLR_CONC2);
}
void TForm1::Shape4MouseDown() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape4")), colours_.CLR_BAR);
}
void TForm1::Shape5MouseDown() {
    choose_colour(named<ColourSwatch>(QStringLiteral("Shape5")), colours_.CLR_STEEL);
}

}  // namespace zelqor
