// Page "截面输入": the section type, the panel and the input-section chain.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "analysis/chains.h"
#include "input/section_build.h"
#include "model/field_tooltips.h"
#include "model/statistics.h"
#include "names/field_controls.h"
#include "plots/section_plot.h"
#include "ui/busy_cursor.h"
#include "ui/image_box.h"
#include "ui/section_page.h"
#include "ui/unit1.h"

namespace zelqor {

void TForm1::relabel_section_panel() {
    const int index = section_page_->type_index();
    const SectionKind* kind = selector_kind(index);
    // An index with no section kind leaves the labels and tooltips as they were.
    if (kind == nullptr) return;
    section_page_->relabel(*kind);
    for (const FormField& field : form_fields()) {
        named<QWidget>(QString::fromStdString(control_name(field.field)))
            ->setToolTip(QString::fromStdString(field_tooltip(field.field, index + 1)));
    }
}

void TForm1::show_section_picture(std::shared_ptr<const SectionModel> section) {
    section_page_->show_section(std::move(section), colours_);
}

void TForm1::section_type_chosen() {
    handle([&] {
        // The panel is relabelled for the new type before the section is rebuilt from its fields.
        relabel_section_panel();
        input_section();
    });
}

void TForm1::input_section() {
    handle([&] {
        const FormInputs in = inputs();
        SectionModel next = section_workspace(model_);
        BusyCursor busy;  // a fine mesh takes a moment to build and draw
        build_section(next, read_column_input(in));
        const auto texts = stats_texts(CALC_RATIO(next));
        // A separate snapshot for the picture, so the picture does not share model_'s section.
        auto shown = std::make_shared<const SectionModel>(next);

        commit_section(model_, next);
        show_section_picture(std::move(shown));
        section_page_->show_statistics(texts);
        // Recorded last, only after the build, the commit and the display have all run.
        sources_[ResultKind::Section] = result_source(ResultKind::Section, in);
    });
}

}  // namespace zelqor
