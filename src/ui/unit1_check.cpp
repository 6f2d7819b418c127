// Page "PMM三维曲面", group "承载力验算": the demand/capacity ratio of every imported combination
// against the surface of the column, kept with the column, and the combination chosen in its
// table ringed on the curve pages.
#include <QCoreApplication>
#include <cmath>
#include <memory>

#include "forces/factor_note.h"
#include "plots/plot_frame.h"
#include "surface/capacity_check.h"
#include "text/input_error.h"
#include "ui/image_box.h"
#include "ui/mm_page.h"
#include "ui/pm_page.h"
#include "ui/surface_page.h"
#include "ui/unit1.h"
#include "verdicts/gb_column_check.h"

namespace zelqor {

std::optional<std::string> TForm1::surface_change() const {
    const auto made = sources_.find(ResultKind::Surface);
    if (made == sources_.end()) return std::nullopt;  // no surface: the check says so
    const ResultSource now = result_source(ResultKind::Surface, inputs());
    if (now.inputs != made->second.inputs) {
        return QCoreApplication::translate(
                   "TForm1",
                   "截面、材料或曲面设置在生成三维PMM曲面之后已修改：请先按“生成三维PMM曲面图”重新生成曲面，再做承载力验算。")
            .toStdString();
    }
    if (!(now == made->second)) {
        return QCoreApplication::translate(
                   "TForm1",
                   "内力组合或放大倍数在生成三维PMM曲面之后已修改：请先按“生成三维PMM曲面图”重新生成曲面，再做承载力验算。")
            .toStdString();
    }
    return std::nullopt;
}

const CapacityCheck* TForm1::current_check() const {
    // A check of a surface that no longer matches belongs to a column the window does not show.
    return last_check_ && !surface_change() ? last_check_.get() : nullptr;
}

void TForm1::check_forces_against_surface() {
    handle([&] {
        if (const auto change = surface_change()) throw InputError(*change);
        // The design check comes before anything changes: a bad setting leaves the last check
        // on show.
        const FormInputs in = inputs();
        auto check = std::make_shared<const CapacityCheck>(check_capacity(model_));
        std::optional<GbColumnDesign> design =
            gb_column_design(model_, in, load_case_names(force_labels_.get()));
        mark_exceeding(model_, *check);
        last_check_ = std::move(check);
        last_design_ =
            design ? std::make_shared<const GbColumnDesign>(std::move(*design)) : nullptr;
        show_capacity_check();
        surface_page_->redraw(false);
    });
}

void TForm1::show_capacity_check() {
    // A factor of 0 leaves a force out of every ratio: said where the ratios are shown.
    surface_page_->show_check(
        last_check_, force_labels_,
        last_check_ ? zero_factor_note(model_.AMP_P, model_.AMP_MX, model_.AMP_MY) : std::string(),
        last_check_ && last_design_
            ? std::shared_ptr<const design::GbMemberVerdict>(last_design_, &last_design_->verdict)
            : nullptr);
    mark_selected_combination();
}

void TForm1::mark_selected_combination() {
    const int number = surface_page_->selected_force();
    const bool chosen = current_check() != nullptr && number >= 1 && number <= model_.FORCE.size();
    if (!chosen) {
        for (ImageBox* picture : {pm_page_->picture(0.0), pm_page_->picture(90.0),
                                  mm_page_->reference(), mm_page_->curve()}) {
            picture->set_mark(std::nullopt);
        }
        return;
    }
    // The same combination on the P-M pictures, the reference P-M picture and the Mx-My picture.
    const TFORCE& f = model_.FORCE[number];
    const double P = f.P * model_.AMP_P, MX = f.MX * model_.AMP_MX, MY = f.MY * model_.AMP_MY;
    pm_page_->picture(0.0)->set_mark(PlotValue{std::fabs(MX), P});
    pm_page_->picture(90.0)->set_mark(PlotValue{std::fabs(MY), P});
    mm_page_->reference()->set_mark(
        PlotValue{mm_page_->reference_angle() == 0.0 ? std::fabs(MX) : std::fabs(MY), P});
    mm_page_->curve()->set_mark(PlotValue{MX, MY});
}

}  // namespace zelqor
