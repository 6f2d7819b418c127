#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/gb_column_verdict.h"
#include "forces/column_forces.h"
#include "model/form_inputs.h"
#include "model/section_model.h"
#include "plots/picture_sizes.h"
#include "surface/capacity_check.h"
#include "surface/view.h"
#include "ui/ui_controls.h"

class QFormLayout;
class QGroupBox;
class QLabel;

namespace zelqor {

class ImageBox;
class StringGrid;

// The page "PMM三维曲面": the P-M-M surface of the window's column in a 3D view (Image12) the mouse
// turns, moves and zooms, its axis scales (the input fields Edit65 … Edit67, taken by Button24),
// the buttons that draw it again (Button19) and compute it (Button18) with the chain's progress
// (ProgressBar3, CancelSurfaceButton), and the group "承载力验算" (GroupBox20): the buttons that
// check the imported forces (CheckForcesButton) and export the check (ExportCheckCsvButton), its
// summary (CheckSummaryLabel) and its table (CheckTable).
// The page keeps how the surface is shown (its SurfaceView). The surface, the forces and the
// check belong to the window's column: `column` gives the column the view draws, `inputs` the
// window's input texts, `current_check` the last check while it belongs to the surface and input
// on show (nullptr otherwise), and `handle` runs a handler inside the window's error boundary.
// The page asks the window for a new surface, a check and a combination's state by its signals.
class SurfacePage : public QWidget {
    Q_OBJECT
   public:
    using Handle = std::function<void(const std::function<void()>&)>;
    SurfacePage(Handle handle, std::function<const SectionModel&()> column,
                std::function<FormInputs()> inputs,
                std::function<const CapacityCheck*()> current_check, QWidget* parent = nullptr);

    const SurfaceView& view() const { return view_; }
    ImageBox* picture() const { return picture_; }
    // The bar and cancel button of the surface chain.
    const ProgressRow& progress() const { return progress_; }
    // The combination ringed in the view (1..), 0 for none.
    int selected_force() const { return view_.selected_force; }

    // The axis scales of the view back to 1.
    void reset_axis_scales();
    // A surface just computed, before the window's column takes it: the view shows it, fitted.
    void show_new_surface(const SectionModel& surface);
    // Draws the view of the column's surface again, fitted to the picture first when `fit`
    // (nothing to fit before the first surface).
    void redraw(bool fit);
    // Shows `check` in the group, with the story, column and load case of each combination from
    // `labels` (none: empty) and `note` under the summary; no check: the table's titles and how
    // to get one. No combination stays ringed.
    void show_check(std::shared_ptr<const CapacityCheck> check,
                    std::shared_ptr<const std::vector<CombinationLabel>> labels,
                    const std::string& note,
                    std::shared_ptr<const design::GbMemberVerdict> verdict = nullptr);
    // Greys the view when the surface no longer matches the window, and the check group, marked
    // "已过期", when its check does not.
    void show_outdated(bool surface, bool check);
    // Wheel steps (in Qt's eighths of a degree) no control took: each whole step zooms the view.
    void turn_wheel(int delta);

   signals:
    void compute_surface_asked();
    void check_asked();
    // The combination ringed in the view changed (selected_force).
    void combination_selected();
    // A row of the check table (1.. under the titles) double-clicked: the window shows the
    // section's state at capacity in that combination's direction.
    void check_row_state_asked(int row);

   public slots:
    void redraw_surface();    // 绘制PMM曲面
    void take_axis_scales();  // 输入比例
    void export_check_csv();  // 导出CSV…
    // A row of the check table (1.. under the titles) clicked: its combination is ringed.
    void select_check_row(int row);

   protected:
    // The view resized: drawn again, showing as much as before.
    bool eventFilter(QObject* watched, QEvent* event) override;

   private:
    QGroupBox* build_check_group();
    QFormLayout* build_design_rows();
    void view_pressed(Qt::MouseButton button, int x, int y);
    void view_dragged(int x, int y);
    void view_released(Qt::MouseButton button, int x, int y);
    void follow_view_size(PictureSize before);

    Handle handle_;
    std::function<const SectionModel&()> column_;
    std::function<FormInputs()> inputs_;
    std::function<const CapacityCheck*()> current_check_;
    SurfaceView view_;
    int wheel_delta_ = 0;
    // The story, column and load case of the combinations of the check on show.
    std::shared_ptr<const std::vector<CombinationLabel>> labels_;
    // The design code's verdict of the check on show (none without a code).
    std::shared_ptr<const design::GbMemberVerdict> verdict_;
    ImageBox* picture_ = nullptr;
    ProgressRow progress_;
    QGroupBox* check_group_ = nullptr;
    QLabel* summary_ = nullptr;
    StringGrid* table_ = nullptr;
};

}  // namespace zelqor
