#pragma once
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/moment_curvature.h"
#include "model/form_inputs.h"
#include "plots/plot_frame.h"
#include "ui/ui_controls.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zelqor {

class HandlerRunner;
class ImageBox;
class StateWindow;
class StringGrid;

// The page "弯矩曲率": moment-curvature curves of the window's section at one or more axial
// levels and one bending direction, computed in one chain with progress and cancel; their
// picture with the first-yield, peak and ultimate points and the bilinear curves, the steps of
// the chosen curve as a table, its summary, and the export of the curves as text and CSV.
class CurvaturePage : public QWidget {
    Q_OBJECT
   public:
    // `inputs` gives the window's input texts, read when a chain starts.
    CurvaturePage(HandlerRunner* runner, std::function<FormInputs()> inputs,
                  QWidget* parent = nullptr);

    // The curves on show, in the order of their levels (none before the first run).
    const std::vector<MomentCurvature>& curves() const { return curves_; }
    // Greys the curves, their table and summary when the texts their chain read differ in `now`
    // (the section, its materials, the limit strain), and marks the summary "已过期".
    void show_outdated(const FormInputs& now);
    bool outdated() const { return outdated_; }
    // The bounds the picture was last drawn with.
    const PlotBounds& bounds() const;

   public slots:
    void fill_levels_from_capacity();  // 按 0.1、0.3、0.5 NMAX 填入
    void compute_curves();             // 计算
    void cancel_curves();              // 取消
    void export_text();                // 导出文本…
    void export_csv();                 // 导出CSV…
    void curve_chosen();
    // A row of the table double-clicked: the state of the section at that step of the chosen
    // curve in the window "截面状态" (Form4).
    void show_step_state(int row);

   private:
    QWidget* build_input_group();
    QWidget* build_table_group();
    void handle(const std::function<void()>& body);
    // The file the curves are exported to, asked with this filter and suggested name; refused
    // while there are no curves, nothing when the person cancels.
    std::optional<QString> export_path(const QString& filter, const QString& name,
                                       const QString& suffix);
    void show_curves(std::vector<MomentCurvature> curves,
                     std::shared_ptr<const SectionModel> section,
                     std::map<Field, std::string> source);
    void show_selected();

    HandlerRunner* runner_;
    ProgressRow progress_;  // the bar and cancel button of the chain
    std::function<FormInputs()> inputs_;
    std::vector<MomentCurvature> curves_;
    std::shared_ptr<const SectionModel> section_;  // the fibers the curves were computed on
    std::map<Field, std::string> source_;          // the texts their chain read
    bool outdated_ = false;
    StateWindow* state_window_ = nullptr;  // created when first needed
    QLineEdit* levels_ = nullptr;
    QLineEdit* angle_ = nullptr;
    QLineEdit* steps_ = nullptr;
    QLabel* summary_ = nullptr;
    QComboBox* chosen_ = nullptr;
    StringGrid* table_ = nullptr;
    ImageBox* picture_ = nullptr;
};

}  // namespace zelqor
