// Page "截面输入": the section type, the panel and the input-section chain.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "materials/section_build.h"
#include "model/statistics.h"
#include "plots/section_plot.h"
#include "ui/image_box.h"
#include "ui/section_panel.h"
#include "ui/unit1.h"

namespace zelqor {

void TForm1::relabel_section_panel() {
    const int index = named<QComboBox>(QStringLiteral("ComboBox1"))->currentIndex();
    const SectionPanel panel = section_panel(index + 1);
    for (const auto& [name, text] : panel.labels) named<QLabel>(name)->setText(text);
    for (const auto& [name, shown] : panel.shown) named<QWidget>(name)->setVisible(shown);
}

void TForm1::ComboBox1Change() {
    handle([&] {
        relabel_section_panel();
        Button1Click();
    });
}

void TForm1::Button1Click() {
    handle([&] {
        SectionModel next;
        static_cast<SectionVars&>(next) = model_;
        build_section(next, inputs());
        next.CLR_CONC0 = model_.CLR_CONC0;
        next.CLR_CONC1 = model_.CLR_CONC1;
        next.CLR_CONC2 = model_.CLR_CONC2;
        next.CLR_BAR = model_.CLR_BAR;
        next.CLR_STEEL = model_.CLR_STEEL;
        ImageBox* picture = image(QStringLiteral("Image1"));
        Canvas section = picture->blank_canvas();
        DRAW_SECTION(section, next);
        const auto texts = stats_texts(CALC_RATIO(next));

        static_cast<SectionVars&>(model_) = next;
        model_.FIB = std::move(next.FIB);
        model_.NFIB = next.NFIB;
        picture->set_canvas(section);
        const char* boxes[] = {"Edit36", "Edit31", "Edit37", "Edit38", "Edit39", "Edit40"};
        for (int k = 0; k < 6; ++k) {
            edit(QString::fromLatin1(boxes[k]))->setText(QString::fromStdString(texts[k]));
        }
    });
}

}  // namespace zelqor
