// The section's state at capacity, opened from a point of the P-M or Mx-My picture (right
// click) or from a row of the capacity check (double click): the ultimate step of the
// moment-curvature curve at that axial force, bent in that direction.
#include <QCoreApplication>
#include <QTableView>
#include <cmath>

#include "analysis/chains.h"
#include "analysis/section_state.h"
#include "plots/plot_frame.h"
#include "plots/section_state.h"
#include "text/format.h"
#include "ui/busy_cursor.h"
#include "ui/image_box.h"
#include "ui/mm_page.h"
#include "ui/pm_page.h"
#include "ui/state_window.h"
#include "ui/unit1.h"

namespace zelqor {

namespace {

constexpr int kStateSteps = 40;  // the ultimate step is the state shown; the others are not
// 180/π, which turns the radians from atan2 into degrees.
constexpr double kDegrees = 57.29577951308232;

}  // namespace

// Runs the moment-curvature chain on a fresh workspace, so model_ is left untouched. The last step
// is taken as the ultimate one, and the fibre state at its strain and curvature is drawn on a
// fixed-size canvas. The picture is then shown in a single StateWindow that is reused.
void TForm1::show_capacity_state(double P, double angle, const std::string& what) {
    BusyCursor busy;
    SectionModel work;
    Progress progress;
    const MomentCurvature c =
        run_curvature_chain(work, read_column_input(inputs()), P, angle, kStateSteps, progress);
    // This relies on the chain returning at least one step.
    const CurvatureStep& u = c.steps.back();
    const SectionState state = fiber_state(work, u.eps0, u.phi, angle);
    const std::string caption =
        QCoreApplication::translate("TForm1",
                                    "%1：P = %2 kN，弯矩方向角 %3°，承载力状态（M = %4 kN·m）")
            .arg(QString::fromStdString(what), QString::fromStdString(format_f0(P)),
                 QString::fromStdString(format_f2(angle)), QString::fromStdString(format_f2(u.M)))
            .toStdString();
    Canvas canvas(STATE_PICTURE_WIDTH, STATE_PICTURE_HEIGHT);
    DRAW_SECTION_STATE(canvas, work, state, caption);
    // The window is created on first use, with this form as its parent, and is reused for every
    // later state.
    if (!state_window_) state_window_ = new StateWindow(this);
    state_window_->show_state(canvas.image(), QString::fromStdString(caption));
}

void TForm1::show_state_at_mm_picture(int x, int y) {
    handle([&] {
        const ImageBox* box = mm_page_->curve();
        // A click before any curve is drawn, or on a picture whose bounds cannot map pixels, does
        // nothing.
        if (!box->has_picture()) return;
        const PlotBounds& b = box->bounds();
        if (!bounds_usable(b)) return;
        const PlotValue v = plot_value_at(b, x, y, box->picture_width(), box->picture_height());
        // The clicked point's moments give the bending direction: Mx = 100 and My = 100 give
        // atan2(100, 100) = 45°. The axial force is the current P level.
        show_capacity_state(model_.P_LEVEL, std::atan2(v.y, v.x) * kDegrees,
                            QCoreApplication::translate("TForm1", "MM曲线上的点").toStdString());
    });
}

void TForm1::show_state_at_pm_picture(double ANG, int x, int y) {
    handle([&] {
        const ImageBox* box = pm_page_->picture(ANG);
        if (!box->has_picture()) return;
        const PlotBounds& b = box->bounds();
        if (!bounds_usable(b)) return;
        const PlotValue v = plot_value_at(b, x, y, box->picture_width(), box->picture_height());
        // On a P-M picture the vertical value is taken as the axial force, and the direction is
        // the picture's own angle, 0 or 90.
        show_capacity_state(v.y, ANG,
                            (ANG == 0 ? QCoreApplication::translate("TForm1", "X方向PM曲线上的点")
                                      : QCoreApplication::translate("TForm1", "Y方向PM曲线上的点"))
                                .toStdString());
    });
}

void TForm1::show_check_row_state(int row) {
    handle([&] {
        const CapacityCheck* check = current_check();
        // row is one-based: row 1 reads rows[0]. Row 0, a row past the end, or no current check
        // does nothing.
        if (check == nullptr || row < 1 || static_cast<size_t>(row) > check->rows.size()) return;
        const CapacityRow& r = check->rows[static_cast<size_t>(row - 1)];
        // Zero moments give direction 0 by choice; MX = 0 and MY = 50 give 90°.
        const double angle = r.MX == 0.0 && r.MY == 0.0 ? 0.0 : std::atan2(r.MY, r.MX) * kDegrees;
        show_capacity_state(r.P, angle,
                            QCoreApplication::translate("TForm1", "组合 %1 方向上")
                                .arg(QString::fromStdString(format_int(r.number)))
                                .toStdString());
    });
}

}  // namespace zelqor
