#include "ui/curvature_page.h"

#include <QComboBox>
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
#include "input/section_build.h"
#include "plots/curvature_plot.h"
#include "plots/section_state.h"
#include "text/file_io.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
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
const char* const kStepColumns[] = {"步",     "φ (1/m)",        "ε0", "M (kN·m)", "M⊥ (kN·m)",
                                    "P (kN)", "中和轴深度 (mm)"};

const char* limit_caption(CurvatureLimit limit) {
    switch (limit) {
        case CurvatureLimit::Concrete: return "混凝土达到极限应变";
        case CurvatureLimit::Steel: return "钢筋达到极限应变";
        default: return "轴力无法平衡";
    }
}

std::string point_text(const char* phi, const char* m, const CurvaturePoint& p) {
    return std::string(phi) + " = " + format_sci5(p.phi) + " 1/m，" + m + " = " + format_f2(p.M) +
           " kN·m";
}

}  // namespace

std::vector<double> parse_curvature_levels(const std::string& text) {
    // The Chinese comma, the semicolons and 、 separate like the comma.
    const std::string_view separators[] = {"，", "；", "、", ";"};
    std::string spaced;
    for (size_t i = 0; i < text.size();) {
        size_t taken = 0;
        for (const std::string_view sep : separators) {
            if (text.compare(i, sep.size(), sep) == 0) taken = sep.size();
        }
        if (taken > 0) {
            spaced += ',';
            i += taken;
        } else {
            spaced += text[i++];
        }
    }
    std::vector<double> levels;
    size_t start = 0;
    while (start <= spaced.size()) {
        const size_t end = std::min(spaced.find(',', start), spaced.size());
        const std::string_view piece =
            trim_blanks(std::string_view(spaced).substr(start, end - start));
        if (!piece.empty()) {
            double v = 0;
            if (!try_parse_real(piece, v)) {
                throw InputError("“轴力 P”中的“" + std::string(piece) + "”不是数：应为一个或几个" +
                                 "以逗号分隔的轴力（kN，受压为正），如“1200, 3600”。");
            }
            levels.push_back(v);
        }
        start = end + 1;
    }
    if (levels.empty()) {
        throw InputError("“轴力 P”为“" + std::string(trim_blanks(text)) +
                         "”：应为一个或几个以逗号分隔的轴力（kN，受压为正），如“1200, 3600”。");
    }
    if (levels.size() > kMaxCurvatureLevels) {
        throw InputError("“轴力 P”为“" + std::string(trim_blanks(text)) + "”，有 " +
                         format_int(static_cast<long long>(levels.size())) + " 个轴力：最多 " +
                         format_int(kMaxCurvatureLevels) + " 个。");
    }
    return levels;
}

CurvaturePage::CurvaturePage(HandlerRunner* runner, std::function<FormInputs()> inputs,
                             QWidget* parent)
    : QWidget(parent), runner_(runner), inputs_(std::move(inputs)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);
    grid->addWidget(build_input_group(), 0, 0);
    grid->addWidget(
        make_picture_panel(this, picture_, QStringLiteral("Image14"), CURVATURE_PICTURE), 0, 1,
        Qt::AlignTop);
    grid->addWidget(build_table_group(), 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    Canvas blank = picture_->blank_canvas();
    DRAW_CURVATURE_CURVES(blank, {});
    picture_->set_canvas(blank);

    const std::pair<const char*, void (CurvaturePage::*)()> buttons[] = {
        {"Button40", &CurvaturePage::Button40Click},
        {"Button41", &CurvaturePage::Button41Click},
        {"Button42", &CurvaturePage::Button42Click},
        {"Button43", &CurvaturePage::Button43Click},
        {"Button44", &CurvaturePage::Button44Click}};
    for (const auto& [name, handler] : buttons) {
        connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this,
                handler);
    }
    connect(chosen_, &QComboBox::activated, this, &CurvaturePage::ComboBox20Change);
    connect(table_, &StringGrid::doubleClicked, this,
            [this](const QModelIndex& index) { StringGrid6DblClick(index.row()); });
}

QWidget* CurvaturePage::build_input_group() {
    QGroupBox* group = make_group(this, QStringLiteral("弯矩-曲率分析"));
    auto* box = new QVBoxLayout(group);
    auto* form = new QGridLayout;
    form->addWidget(make_label(group, QStringLiteral("轴力 P (kN)"), QStringLiteral("Label108")), 0,
                    0);
    levels_ = new QLineEdit(QStringLiteral("0"), group);
    levels_->setObjectName(QStringLiteral("Edit91"));
    levels_->setToolTip(QStringLiteral(
        "轴力 P：kN，受压为正；一个或几个以逗号分隔的轴力，每个轴力一条曲线（最多 6 条），"
        "须在 NMIN 与 NMAX 之间。"));
    form->addWidget(levels_, 0, 1);
    form->addWidget(make_button(group, QStringLiteral("Button40"),
                                QStringLiteral("按 0.1、0.3、0.5 NMAX 填入")),
                    1, 1);
    form->addWidget(make_label(group, QStringLiteral("弯矩方向角 (°)"), QStringLiteral("Label109")),
                    2, 0);
    angle_ = new QLineEdit(QStringLiteral("0"), group);
    angle_->setObjectName(QStringLiteral("Edit92"));
    angle_->setToolTip(
        QStringLiteral("弯矩方向角：度，-360 到 360；0 为绕X轴（Mx），90 为绕Y轴（My）。"));
    form->addWidget(angle_, 2, 1);
    form->addWidget(make_label(group, QStringLiteral("曲率步数"), QStringLiteral("Label110")), 3,
                    0);
    steps_ = new QLineEdit(QStringLiteral("100"), group);
    steps_->setObjectName(QStringLiteral("Edit93"));
    steps_->setToolTip(QStringLiteral("曲率步数：从 0 到极限曲率的步数，1 到 100000 的整数。"));
    form->addWidget(steps_, 3, 1);
    box->addLayout(form);
    box->addWidget(make_button(group, QStringLiteral("Button41"), QStringLiteral("计算")));
    box->addLayout(
        make_progress_row(group, QStringLiteral("ProgressBar5"), QStringLiteral("Button42")));
    summary_ = make_label(group, QStringLiteral("尚未计算。"), QStringLiteral("Label111"));
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->addWidget(summary_, 1);
    return group;
}

QWidget* CurvaturePage::build_table_group() {
    QGroupBox* group = make_group(this, QStringLiteral("曲线的各步（双击一行查看截面状态）"));
    auto* box = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    row->addWidget(make_label(group, QStringLiteral("曲线"), QStringLiteral("Label112")));
    chosen_ = new QComboBox(group);
    chosen_->setObjectName(QStringLiteral("ComboBox20"));
    chosen_->setMinimumWidth(160);
    row->addWidget(chosen_);
    row->addStretch(1);
    row->addWidget(make_button(group, QStringLiteral("Button43"), QStringLiteral("导出文本…")));
    row->addWidget(make_button(group, QStringLiteral("Button44"), QStringLiteral("导出CSV…")));
    box->addLayout(row);
    table_ = new StringGrid(QStringLiteral("StringGrid6"), 7, 1, group);
    table_->set_column_widths({48, 110, 110, 110, 110, 110, 130});
    table_->set_table(
        1, [](int r, int c) { return r == 0 ? QString::fromUtf8(kStepColumns[c]) : QString(); });
    box->addWidget(table_, 1);
    return group;
}

void CurvaturePage::handle(const std::function<void()>& body) { runner_->run(body); }

void CurvaturePage::Button40Click() {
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

void CurvaturePage::Button41Click() {
    handle([&] {
        runner_->run_in_background(
            findChild<QProgressBar*>(QStringLiteral("ProgressBar5")),
            findChild<QPushButton*>(QStringLiteral("Button42")), [this] {
                // Every text is read and converted before the work starts.
                const std::vector<double> levels =
                    parse_curvature_levels(levels_->text().toStdString());
                const double angle = parse_real(angle_->text().toStdString(), "弯矩方向角");
                const int steps = parse_int(steps_->text().toStdString(), "曲率步数");
                const FormInputs texts = inputs_();
                const ColumnInput in = read_column_input(texts);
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
                            const int overall = (k * 100 + percent) / n;
                            if (overall > shown) {
                                shown = overall;
                                task.progress().report(overall);
                            }
                            if (task.progress().cancelled() && inner_ptr) inner_ptr->cancel();
                        });
                        inner_ptr = &inner;
                        task.progress().throw_if_cancelled();
                        SectionModel work;
                        curves->push_back(run_curvature_chain(
                            work, in, levels[static_cast<size_t>(k)], angle, steps, inner));
                        if (k == 0) *section = std::move(work);
                    }
                    task.progress().throw_if_cancelled();
                    return [this, curves, section, source] {
                        show_curves(std::move(*curves), section, source);
                    };
                };
            });
    });
}

void CurvaturePage::Button42Click() { runner_->cancel(); }

void CurvaturePage::show_curves(std::vector<MomentCurvature> curves,
                                std::shared_ptr<const SectionModel> section,
                                std::map<std::string, std::string> source) {
    curves_ = std::move(curves);
    section_ = std::move(section);
    source_ = std::move(source);
    outdated_ = false;
    picture_->set_outdated(false);
    table_->setEnabled(true);
    Canvas canvas = picture_->blank_canvas();
    bounds_ = DRAW_CURVATURE_CURVES(canvas, curves_);
    picture_->set_canvas(canvas);
    chosen_->clear();
    for (const MomentCurvature& c : curves_) {
        chosen_->addItem(
            QStringLiteral("P = %1 kN").arg(QString::fromStdString(format_f0(c.settings.level))));
    }
    chosen_->setCurrentIndex(curves_.empty() ? -1 : 0);
    show_selected();
}

void CurvaturePage::ComboBox20Change() { show_selected(); }

void CurvaturePage::show_outdated(const FormInputs& now) {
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
    table_->set_table(static_cast<int>(c.steps.size()) + 1, [&c](int r, int col) {
        if (r == 0) return QString::fromUtf8(kStepColumns[col]);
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
    std::string text = outdated_ ? "已过期：截面或材料在计算之后已修改，请重新计算。\n" : "";
    text += "P = " + format_f2(c.settings.level) + " kN，方向角 " +
            format_significant(c.settings.angle, 6) + "°\n控制极限：" + limit_caption(c.limit) +
            "\n";
    if (c.first_yield) {
        text += "首次屈服：" + point_text("φy", "My", *c.first_yield) + "\n";
    } else {
        text += "首次屈服：" + first_yield_note(c.yield) + "\n";
    }
    text += "峰值：" + point_text("φ", "M", c.peak) + "\n";
    text += "极限：" + point_text("φu", "Mu", c.ultimate) + "\n";
    if (c.ductility) text += "曲率延性系数 φu/φy = " + format_f3(*c.ductility) + "\n";
    if (c.idealised_yield) {
        text += "双折线屈服点：" + point_text("φy'", "My'", *c.idealised_yield);
    } else if (c.first_yield) {
        text += "双折线：无解（曲线下面积大于弹性线下面积）";
    }
    summary_->setText(QString::fromStdString(text));
}

void CurvaturePage::StringGrid6DblClick(int row) {
    handle([&] {
        const int k = chosen_->currentIndex();
        if (k < 0 || k >= static_cast<int>(curves_.size()) || !section_) return;
        const MomentCurvature& c = curves_[static_cast<size_t>(k)];
        if (row < 1 || row > static_cast<int>(c.steps.size())) return;
        const CurvatureStep& s = c.steps[static_cast<size_t>(row - 1)];
        const SectionState state = fiber_state(*section_, s.eps0, s.phi, c.settings.angle);
        const std::string caption = "轴力 " + format_f0(c.settings.level) + " kN，第 " +
                                    format_int(row) + " / " + format_int(c.settings.steps) + " 步";
        Canvas canvas(STATE_PICTURE_WIDTH, STATE_PICTURE_HEIGHT);
        DRAW_SECTION_STATE(canvas, *section_, state, caption);
        if (!state_window_) state_window_ = new StateWindow(this);
        state_window_->show_state(canvas.image(), QString::fromStdString(caption));
    });
}

void CurvaturePage::Button43Click() {
    handle([&] {
        if (curves_.empty()) throw InputError("还没有弯矩-曲率曲线：请先按“计算”。");
        const auto path = ui_services().save_file(
            this, QStringLiteral("导出弯矩-曲率曲线"), QStringLiteral("文本文件 (*.txt)"),
            QStringLiteral("弯矩曲率.txt"), QStringLiteral("txt"));
        if (!path) return;
        std::string text;
        for (const MomentCurvature& c : curves_) {
            if (!text.empty()) text += "\n";
            text += curvature_report_text(c);
        }
        write_file_atomically(path->toStdString(), text);
    });
}

void CurvaturePage::Button44Click() {
    handle([&] {
        if (curves_.empty()) throw InputError("还没有弯矩-曲率曲线：请先按“计算”。");
        const auto path = ui_services().save_file(
            this, QStringLiteral("导出弯矩-曲率曲线"), QStringLiteral("CSV文件 (*.csv)"),
            QStringLiteral("弯矩曲率.csv"), QStringLiteral("csv"));
        if (!path) return;
        write_file_atomically(path->toStdString(), curvature_csv_text(curves_));
    });
}

}  // namespace zelqor
