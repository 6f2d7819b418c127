// Results that no longer match the window: what each was computed from, and the grey "已过期"
// mark on the pictures, boxes and tables that show them.
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <limits>

#include "input/column_input.h"
#include "text/parse.h"
#include "ui/curvature_page.h"
#include "ui/image_box.h"
#include "ui/mm_page.h"
#include "ui/pm_page.h"
#include "ui/section_page.h"
#include "ui/surface_page.h"
#include "ui/unit1.h"

namespace zelqor {

TForm1::ResultSource TForm1::result_source(ResultKind kind, const FormInputs& in) const {
    ResultSource source;
    source.inputs = texts_read_by(kind, in);
    if (kind == ResultKind::MmCurve) {
        // The curve belongs to the level the box shows: a level typed and not yet computed, or
        // a text that is no level, leaves it out of date.
        double level = 0.0;
        source.P_LEVEL = try_parse_real(in.text(Field::MmAxialLevel), level)
                             ? level
                             : std::numeric_limits<double>::quiet_NaN();
    }
    if (kind == ResultKind::Surface) {
        source.force_imports = force_imports_;
        source.AMP_P = model_.AMP_P;
        source.AMP_MX = model_.AMP_MX;
        source.AMP_MY = model_.AMP_MY;
    }
    return source;
}

bool TForm1::outdated(ResultKind kind) const {
    const auto made = sources_.find(kind);
    return made != sources_.end() && !(made->second == result_source(kind, inputs()));
}

void TForm1::show_outdated() {
    const bool section = outdated(ResultKind::Section);
    section_page_->show_outdated(section);
    // The reference P-M picture is a copy: out of date too when the P-M pictures have since
    // shown another result (a chain after it computed new curves, or was refused).
    const auto pm_made = sources_.find(ResultKind::PmCurves);
    const bool reference_replaced =
        pm_made != sources_.end() && !(pm_made->second == reference_copied_from_);
    const bool pm_curves = outdated(ResultKind::PmCurves);
    pm_page_->show_outdated(pm_curves);
    mm_page_->show_outdated(pm_curves || reference_replaced, outdated(ResultKind::MmCurve));
    const bool surface = outdated(ResultKind::Surface);
    surface_page_->show_outdated(surface, surface && last_check_);
    curvature_page_->show_outdated(inputs());
}

}  // namespace zelqor
