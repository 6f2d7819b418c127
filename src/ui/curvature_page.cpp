/*
 * Runs moment-curvature analyses of the column section on the form and shows their results.
 * compute_curves reads the axial levels, the angle and the step count, then runs one curvature
 * chain per level in the background. It returns a commit that passes the curves, the first level's
 * section model and the form texts read to show_curves. show_selected fills the step table and the
 * summary for the curve chosen in the combo box. show_outdated compares the current form texts
 * with the stored ones to mark results stale. Double-clicking a step recomputes that step's fibre
 * state for the state window, and the curves can be exported as text or CSV.
 */
#include "ui/curvature_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "analysis/capacity.h"
#include "analysis/chains.h"
#include "analysis/section_state.h"
#include "export/curvature_report.h"
#include "input/column_input.h"
#include "input/level_list.h"
#include "input/section_build.h"
#include "model/field_ranges.h"
#include "plots/curvature_plot.h"
#include "plots/section_state.h"
#include "text/file_io.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/translate.h"
#include "ui/handler_runner.h"
#include "ui/image_box.h"
#include "ui/result_sources.h"
#include "ui/state_window.h"
#include "ui/string_grid.h"
#include "ui/ui_controls.h"
#include "ui/ui_services.h"

namespace zelqor {

namespace {

// The most curves one run draws: one colour each.
constexpr size_t kMaxCurvatureLevels = 6;
// The fractions of NMAX the fill button writes.
constexpr double kLevelFractions[] = {0.1, 0.3, 0.5};
// Seven captions, one per column of the step table. QT_TRANSLATE_NOOP only marks the Chinese
// captions for translation, and they are translated when used. The symbol captions stay as
// written.
const char* const kStepColumns[] = {QT_TRANSLATE_NOOP("CurvaturePage", "步"),
                                    "φ (1/m)",
                                    "ε0",
                                    "M (kN·m)",
                                    "M⊥ (kN·m)",
                                    "P (kN)",
                                    QT_TRANSLATE_NOOP("CurvaturePage", "中和轴深度 (mm)")};

// The caption of a column of the table of steps, in the language in use.
QString step_column(int column) {
    // column must be 0 to 6.
    return QCoreApplication::translate("CurvaturePage", kStepColumns[column]);
}

std::string limit_caption(CurvatureLimit limit) {
    switch (limit) {
        case CurvatureLimit::Concrete:
            return QCoreApplication::translate("CurvaturePage", "混凝土达到极限应变").toStdString();
        case CurvatureLimit::Steel:
            return QCoreApplication::translate("CurvaturePage", "钢筋达到极限应变").toStdString();
        // Any limit other than concrete or steel reaching its ultimate strain is reported as an
        // axial force that cannot be balanced.
        default: return QCoreApplication::translate("CurvaturePage", "轴力无法平衡").toStdString();
    }
}

// phi and m are the symbols placed before the curvature and the moment, for example φu and Mu.
std::string point_text(const char* phi, const char* m, const CurvaturePoint& p) {
    return text::fill(
        QCoreApplication::translate("CurvaturePage", "%1 = %2 1/m，%3 = %4 kN·m").toStdString(),
        {phi, format_sci5(p.phi), m, format_f2(p.M)});
}

}  // namespace

CurvaturePage::CurvaturePage(HandlerRunner* runner, std::function<FormInputs()> inputs,
                             QWidget* parent)
    : QWidget(parent), runner_(runner), inputs_(std::move(inputs)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);
    grid->addWidget(build_input_group(), 0, 0);
    grid->addWidget(
        make_picture_panel(this, picture_, QStringLiteral("CurvaturePicture"), CURVATURE_PICTURE),
        0, 1, Qt::AlignTop);
    grid->addWidget(build_table_group(), 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    // Until the first run the picture shows the curve drawing with no curves.
    picture_->show_drawing([](Canvas& c) { return DRAW_CURVATURE_CURVES(c, {}); });

    connect(chosen_, &QComboBox::activated, this, &CurvaturePage::curve_chosen);
    connect(table_, &StringGrid::doubleClicked, this,
            [this](const QModelIndex& index) { show_step_state(index.row() + 1); });
}

QWidget* CurvaturePage::build_input_group() {
    QGroupBox* group =
        make_group(this, QCoreApplication::translate("CurvaturePage", "弯矩-曲率分析"));
    auto* box = new QVBoxLayout(group);
    auto* form = new QGridLayout;
    form->addWidget(make_label(group, QCoreApplication::translate("CurvaturePage", "轴力 P (kN)"),
                               QStringLiteral("CurvatureLevelsLabel")),
                    0, 0);
    levels_ = new QLineEdit(QStringLiteral("0"), group);
    levels_->setObjectName(QStringLiteral("CurvatureLevelsEdit"));
    levels_->setToolTip(QCoreApplication::translate(
        "CurvaturePage",
        "轴力 P：kN，受压为正；一个或几个以逗号分隔的轴力，每个轴力一条曲线（最多 6 条），须在 NMIN 与 NMAX 之间。"));
    form->addWidget(levels_, 0, 1);
    form->addWidget(
        make_button(group, QStringLiteral("FillLevelsButton"),
                    QCoreApplication::translate("CurvaturePage", "按 0.1、0.3、0.5 NMAX 填入"),
                    this, &CurvaturePage::fill_levels_from_capacity),
        1, 1);
    form->addWidget(
        make_label(group, QCoreApplication::translate("CurvaturePage", "弯矩方向角 (°)"),
                   QStringLiteral("CurvatureAngleLabel")),
        2, 0);
    angle_ = new QLineEdit(QStringLiteral("0"), group);
    angle_->setObjectName(QStringLiteral("CurvatureAngleEdit"));
    angle_->setToolTip(QCoreApplication::translate(
        "CurvaturePage", "弯矩方向角：度，-360 到 360；0 为绕X轴（Mx），90 为绕Y轴（My）。"));
    form->addWidget(angle_, 2, 1);
    form->addWidget(make_label(group, QCoreApplication::translate("CurvaturePage", "曲率步数"),
                               QStringLiteral("CurvatureStepsLabel")),
                    3, 0);
    steps_ = new QLineEdit(QStringLiteral("100"), group);
    steps_->setObjectName(QStringLiteral("CurvatureStepsEdit"));
    steps_->setToolTip(QCoreApplication::translate(
        "CurvaturePage", "曲率步数：从 0 到极限曲率的步数，1 到 100000 的整数。"));
    form->addWidget(steps_, 3, 1);
    box->addLayout(form);
    box->addWidget(make_button(group, QStringLiteral("ComputeCurvatureButton"),
                               QCoreApplication::translate("CurvaturePage", "计算"), this,
                               &CurvaturePage::compute_curves));
    box->addLayout(make_progress_row(group, QStringLiteral("CurvatureProgressBar"),
                                     QStringLiteral("CancelCurvatureButton"), &progress_));
    connect(progress_.cancel, &QPushButton::clicked, this, &CurvaturePage::cancel_curves);
    summary_ = make_label(group, QCoreApplication::translate("CurvaturePage", "尚未计算。"),
                          QStringLiteral("CurvatureSummaryLabel"));
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->addWidget(summary_, 1);
    return group;
}

QWidget* CurvaturePage::build_table_group() {
    QGroupBox* group = make_group(
        this, QCoreApplication::translate("CurvaturePage", "曲线的各步（双击一行查看截面状态）"));
    auto* box = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    row->addWidget(make_label(group, QCoreApplication::translate("CurvaturePage", "曲线"),
                              QStringLiteral("CurveChooserLabel")));
    chosen_ = new QComboBox(group);
    chosen_->setObjectName(QStringLiteral("CurveChooser"));
    chosen_->setMinimumWidth(160);
    row->addWidget(chosen_);
    row->addStretch(1);
    row->addWidget(make_button(group, QStringLiteral("ExportCurvatureTextButton"),
                               QCoreApplication::translate("CurvaturePage", "导出文本…"), this,
                               &CurvaturePage::export_text));
    row->addWidget(make_button(group, QStringLiteral("ExportCurvatureCsvButton"),
                               QCoreApplication::translate("CurvaturePage", "导出CSV…"), this,
                               &CurvaturePage::export_csv));
    box->addLayout(row);
    // Seven columns and one row, the caption row, until a curve is shown.
    table_ = new StringGrid(QStringLiteral("CurvatureStepsTable"), 7, 1, group);
    table_->set_column_widths({48, 110, 110, 110, 110, 110, 130});
    table_->set_table(1, [](int r, int c) { return r == 0 ? step_column(c) : QString(); });
    box->addWidget(table_, 1);
    return group;
}

const PlotBounds& CurvaturePage::bounds() const { return picture_->bounds(); }

void CurvaturePage::handle(const std::function<void()>& body) { runner_->run(body); }

void CurvaturePage::fill_levels_from_capacity() {
    // Builds the section from the current form and computes its NMAX with the ultimate concrete
    // strain of the P-M sweep. The levels are the three fractions, formatted with no decimals; for
    // example, NMAX = 8000 gives "800, 2400, 4000".
    handle([&] {
        const ColumnInput in = read_column_input(inputs_());
        SectionModel work;
        build_section(work, in);
        CALC_NMAX(work, in.pm_sweep.get().ecu);
        QStringList texts;
        for (const double f : kLevelFractions) {
            texts << QString::fromStdString(format_f0(f * work.NMAX));
        }
        levels_->setText(texts.join(QStringLiteral(", ")));
    });
}

void CurvaturePage::compute_curves() {
    handle([&] {
        // The outer lambda reads and parses every text, so a bad entry raises InputError before
        // any curve is run. It returns the background task, and the task returns the commit that
        // puts the results on the page.
        runner_->run_in_background(progress_.bar, progress_.cancel, [this] {
            // Every text is read and converted before the work starts.
            const std::vector<double> levels = parse_level_list(
                levels_->text().toStdString(),
                QCoreApplication::translate("CurvaturePage", "轴力 P").toStdString(),
                *field_range(Field::MmAxialLevel), kMaxCurvatureLevels);
            const double angle = parse_real(
                angle_->text().toStdString(),
                QCoreApplication::translate("CurvaturePage", "弯矩方向角").toStdString());
            const int steps =
                parse_int(steps_->text().toStdString(),
                          QCoreApplication::translate("CurvaturePage", "曲率步数").toStdString());
            const FormInputs texts = inputs_();
            const ColumnInput in = read_column_input(texts);
            // The task gets its own copies of the parsed values and of the form texts read, which
            // show_outdated later compares against.
            return [this, levels, angle, steps, in,
                    source = texts_read_by(ResultKind::Curvature, texts)](
                       BackgroundTask& task) -> HandlerRunner::Commit {
                auto curves = std::make_shared<std::vector<MomentCurvature>>();
                auto section = std::make_shared<SectionModel>();
                const int n = static_cast<int>(levels.size());
                int shown = 0;
                for (int k = 0; k < n; ++k) {
                    Progress* inner_ptr = nullptr;
                    Progress inner([&, k](int percent) {
                        // The overall percentage spreads the levels evenly. For example, with n =
                        // 3, k = 1 and 50 % of the second curve, overall = (100 + 50) / 3 = 50. It
                        // is reported only when it rises, so the bar never moves back.
                        const int overall = (k * 100 + percent) / n;
                        if (overall > shown) {
                            shown = overall;
                            task.progress().report(overall);
                        }
                        // The page's cancel is forwarded into the inner Progress. inner_ptr is
                        // filled in only after inner exists, because the lambda cannot name inner
                        // while it is being built; the null check covers calls made before that.
                        if (task.progress().cancelled() && inner_ptr) inner_ptr->cancel();
                    });
                    inner_ptr = &inner;
                    // Checked before each level, so a cancel stops at the next curve.
                    task.progress().throw_if_cancelled();
                    SectionModel work;
                    curves->push_back(run_curvature_chain(work, in, levels[static_cast<size_t>(k)],
                                                          angle, steps, inner));
                    // Only the first level's section model is kept, and show_step_state uses it
                    // for the steps of whichever curve is chosen.
                    if (k == 0) *section = std::move(work);
                }
                // A cancel that arrives after the last curve still discards the whole run.
                task.progress().throw_if_cancelled();
                return [this, curves, section, source] {
                    show_curves(std::move(*curves), section, source);
                };
            };
        });
    });
}

void CurvaturePage::cancel_curves() { runner_->cancel(); }

void CurvaturePage::show_curves(std::vector<MomentCurvature> curves,
                                std::shared_ptr<const SectionModel> section,
                                std::map<Field, std::string> source) {
    curves_ = std::move(curves);
    section_ = std::move(section);
    source_ = std::move(source);
    outdated_ = false;
    picture_->set_outdated(false);
    table_->setEnabled(true);
    // The drawing holds its own shared copy of the curves, so later changes to curves_ do not
    // change it.
    picture_->show_drawing([shown = std::make_shared<const std::vector<MomentCurvature>>(curves_)](
                               Canvas& c) { return DRAW_CURVATURE_CURVES(c, *shown); });
    chosen_->clear();
    for (const MomentCurvature& c : curves_) {
        chosen_->addItem(
            QStringLiteral("P = %1 kN").arg(QString::fromStdString(format_f0(c.settings.level))));
    }
    // Index −1 for no curves makes show_selected leave the table and summary unchanged.
    chosen_->setCurrentIndex(curves_.empty() ? -1 : 0);
    show_selected();
}

void CurvaturePage::curve_chosen() { show_selected(); }

void CurvaturePage::show_outdated(const FormInputs& now) {
    // Results are stale only when curves exist and the texts a curvature run reads have changed.
    // Acting only when the state flips avoids rebuilding the table on every edit. The table is
    // disabled while stale, because its steps belong to the old section.
    const bool old = !curves_.empty() && texts_read_by(ResultKind::Curvature, now) != source_;
    if (old == outdated_) return;
    outdated_ = old;
    picture_->set_outdated(old);
    table_->setEnabled(!old);
    show_selected();
}

void CurvaturePage::show_selected() {
    const int k = chosen_->currentIndex();
    if (k < 0 || k >= static_cast<int>(curves_.size())) return;
    const MomentCurvature& c = curves_[static_cast<size_t>(k)];
    // Row 0 holds the captions, so row r shows step r−1 numbered r.
    table_->set_table(static_cast<int>(c.steps.size()) + 1, [&c](int r, int col) {
        if (r == 0) return step_column(col);
        const CurvatureStep& s = c.steps[static_cast<size_t>(r - 1)];
        switch (col) {
            case 0: return QString::number(r);
            case 1: return QString::fromStdString(format_sci5(s.phi));
            case 2: return QString::fromStdString(format_sci5(s.eps0));
            case 3: return QString::fromStdString(format_f2(s.M));
            case 4: return QString::fromStdString(format_f2(s.M_perp));
            case 5: return QString::fromStdString(format_f2(s.P));
            default: return QString::fromStdString(format_f2(s.depth));
        }
    });
    std::string text =
        outdated_ ? QCoreApplication::translate(
                        "CurvaturePage", "已过期：截面或材料在计算之后已修改，请重新计算。\n")
                        .toStdString()
                  : "";
    text += text::fill(
                QCoreApplication::translate("CurvaturePage", "P = %1 kN，方向角 %2°").toStdString(),
                {format_f2(c.settings.level), format_significant(c.settings.angle, 6)}) +
            "\n";
    text += text::fill(QCoreApplication::translate("CurvaturePage", "控制极限：%1").toStdString(),
                       {limit_caption(c.limit)}) +
            "\n";
    const std::string first_yield =
        c.first_yield ? point_text("φy", "My", *c.first_yield) : first_yield_note(c.yield);
    text += text::fill(QCoreApplication::translate("CurvaturePage", "首次屈服：%1").toStdString(),
                       {first_yield}) +
            "\n";
    text += text::fill(QCoreApplication::translate("CurvaturePage", "峰值：%1").toStdString(),
                       {point_text("φ", "M", c.peak)}) +
            "\n";
    text += text::fill(QCoreApplication::translate("CurvaturePage", "极限：%1").toStdString(),
                       {point_text("φu", "Mu", c.ultimate)}) +
            "\n";
    if (c.ductility) {
        text += text::fill(QCoreApplication::translate("CurvaturePage", "曲率延性系数 φu/φy = %1")
                               .toStdString(),
                           {format_f3(*c.ductility)}) +
                "\n";
    }
    // The bilinear yield point is shown when it exists. With a first yield but no bilinear point,
    // the no-solution line is shown, and with neither nothing is added.
    if (c.idealised_yield) {
        text += text::fill(
            QCoreApplication::translate("CurvaturePage", "双折线屈服点：%1").toStdString(),
            {point_text("φy'", "My'", *c.idealised_yield)});
    } else if (c.first_yield) {
        text += QCoreApplication::translate("CurvaturePage",
                                            "双折线：无解（曲线下面积大于弹性线下面积）")
                    .toStdString();
    }
    summary_->setText(QString::fromStdString(text));
}

void CurvaturePage::show_step_state(int row) {
    handle([&] {
        const int k = chosen_->currentIndex();
        // Returns quietly when no curve is chosen, no section is kept or the row is out of range.
        if (k < 0 || k >= static_cast<int>(curves_.size()) || !section_) return;
        const MomentCurvature& c = curves_[static_cast<size_t>(k)];
        if (row < 1 || row > static_cast<int>(c.steps.size())) return;
        const CurvatureStep& s = c.steps[static_cast<size_t>(row - 1)];
        // The fibre state is recomputed from the step's ε0 and φ at the curve's angle rather than
        // stored with the step.
        const SectionState state = fiber_state(*section_, s.eps0, s.phi, c.settings.angle);
        const std::string caption = text::fill(
            QCoreApplication::translate("CurvaturePage", "轴力 %1 kN，第 %2 / %3 步").toStdString(),
            {format_f0(c.settings.level), format_int(row), format_int(c.settings.steps)});
        Canvas canvas(STATE_PICTURE_WIDTH, STATE_PICTURE_HEIGHT);
        DRAW_SECTION_STATE(canvas, *section_, state, caption);
        // One state window is created on first use and reused for every later step.
        if (!state_window_) state_window_ = new StateWindow(this);
        state_window_->show_state(canvas.image(), QString::fromStdString(caption));
    });
}

std::optional<QString> CurvaturePage::export_path(const QString& filter, const QString& name,
                                                  const QString& suffix) {
    // Both exports refuse to run before any curves exist. When the save dialog gives no path, the
    // callers stop without writing.
    if (curves_.empty())
        throw InputError(
            QCoreApplication::translate("CurvaturePage", "还没有弯矩-曲率曲线：请先按“计算”。")
                .toStdString());
    return ui_services().save_file(
        this, QCoreApplication::translate("CurvaturePage", "导出弯矩-曲率曲线"), filter, name,
        suffix);
}

void CurvaturePage::export_text() {
    handle([&] {
        const auto path = export_path(
            QCoreApplication::translate("CurvaturePage", "文本文件 (*.txt)"),
            QCoreApplication::translate("CurvaturePage", "弯矩曲率.txt"), QStringLiteral("txt"));
        if (!path) return;
        std::string text;
        for (const MomentCurvature& c : curves_) {
            // Curves are written in level order, with a blank line between their reports.
            if (!text.empty()) text += "\n";
            text += curvature_report_text(c);
        }
        // Written atomically, so an existing file is not left half overwritten.
        write_file_atomically(path->toStdString(), text);
    });
}

void CurvaturePage::export_csv() {
    handle([&] {
        const auto path = export_path(
            QCoreApplication::translate("CurvaturePage", "CSV文件 (*.csv)"),
            QCoreApplication::translate("CurvaturePage", "弯矩曲率.csv"), QStringLiteral("csv"));
        if (!path) return;
        write_file_atomically(path->toStdString(), curvature_csv_text(curves_));
    });
}

}  // namespace zelqor
