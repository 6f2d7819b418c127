#include "ui/surface_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

#include "building/building_table.h"
#include "design/gb_seismic.h"
#include "plots/surface_plot.h"
#include "text/file_io.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/spreadsheet_csv.h"
#include "text/translate.h"
#include "ui/form_captions.h"
#include "ui/image_box.h"
#include "ui/string_grid.h"
#include "ui/ui_controls.h"
#include "ui/ui_services.h"

namespace zelqor {

namespace {

// One step of the mouse wheel in the units Qt reports (eighths of a degree).
constexpr int kSurfaceWheelStep = 120;

const char* const kCheckTitles[] = {QT_TRANSLATE_NOOP("SurfacePage", "编号"),
                                    "P",
                                    "MX",
                                    "MY",
                                    QT_TRANSLATE_NOOP("SurfacePage", "比值"),
                                    QT_TRANSLATE_NOOP("SurfacePage", "楼层"),
                                    QT_TRANSLATE_NOOP("SurfacePage", "柱号"),
                                    QT_TRANSLATE_NOOP("SurfacePage", "荷载组合")};

// The title of a column of the check table, in the language in use.
QString check_title(int column) {
    return QCoreApplication::translate("SurfacePage", kCheckTitles[column]);
}
// The lines a check's summary gains with a design code: the verdict, the governing check and
// what could not be checked.
std::vector<std::string> verdict_summary(const design::GbMemberVerdict& v) {
    std::vector<std::string> lines;
    std::string line =
        text::fill(QCoreApplication::translate("SurfacePage", "按 GB 50010 / GB 50011 验算：%1。")
                       .toStdString(),
                   {design::verdict_text(v.verdict)});
    if (v.governing) {
        line += text::fill(
            QCoreApplication::translate("SurfacePage", "控制验算：%1（%2），利用率 %3。")
                .toStdString(),
            {v.governing->name,
             v.governing_combination.empty()
                 ? QCoreApplication::translate("SurfacePage", "截面").toStdString()
                 : v.governing_combination,
             design::utilisation(*v.governing)
                 ? format_f3(*design::utilisation(*v.governing))
                 : QCoreApplication::translate("SurfacePage", "超出承载力").toStdString()});
    }
    lines.push_back(line);
    lines.insert(lines.end(), v.messages.begin(), v.messages.end());
    return lines;
}

// The name of the check of `key` in a verdict.
std::string check_name(const design::GbMemberVerdict& v, std::string_view key) {
    std::string name;
    design::for_each_check(v, [&](const design::CheckResult& c, const std::string&) {
        if (name.empty() && c.key == key) name = c.name;
    });
    return name.empty() ? std::string(key) : name;
}

constexpr int kCheckColumns = 5;     // without the labels
constexpr int kLabelledColumns = 8;  // with the story, column and load case of the file

// The texts of one row of the check table (column 0 the combination's number).
QString check_cell(const CapacityRow& r, const std::vector<CombinationLabel>* labels, int column) {
    const CombinationLabel* label =
        labels && r.number >= 1 && static_cast<size_t>(r.number) <= labels->size()
            ? &(*labels)[static_cast<size_t>(r.number - 1)]
            : nullptr;
    switch (column) {
        case 0: return QString::number(r.number);
        case 1: return QString::fromStdString(format_f0(r.P));
        case 2: return QString::fromStdString(format_f0(r.MX));
        case 3: return QString::fromStdString(format_f0(r.MY));
        case 4: return QString::fromStdString(ratio_text(r));
        case 5: return label ? QString::fromStdString(label->story) : QString();
        case 6: return label ? QString::fromStdString(label->column) : QString();
        default: return label ? QString::fromStdString(label->load_case) : QString();
    }
}

std::optional<ViewButton> view_button(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return ViewButton::Left;
        case Qt::MiddleButton: return ViewButton::Middle;
        case Qt::RightButton: return ViewButton::Right;
        default: return std::nullopt;
    }
}

}  // namespace

SurfacePage::SurfacePage(Handle handle, std::function<const SectionModel&()> column,
                         std::function<FormInputs()> inputs,
                         std::function<const CapacityCheck*()> current_check, QWidget* parent)
    : QWidget(parent),
      handle_(std::move(handle)),
      column_(std::move(column)),
      inputs_(std::move(inputs)),
      current_check_(std::move(current_check)) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->setSpacing(10);
    columns->addWidget(
        make_picture_panel(this, picture_, QStringLiteral("Image12"), SURFACE_PICTURE), 0,
        Qt::AlignTop);

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(make_button(this, QStringLiteral("Button19"),
                                 QCoreApplication::translate("SurfacePage", "绘制PMM曲面"), this,
                                 &SurfacePage::redraw_surface));
    auto* group = make_group(this, group_caption(QStringLiteral("Edit65")));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(3);
    int r = 0;
    for (const QString& name :
         {QStringLiteral("Edit65"), QStringLiteral("Edit66"), QStringLiteral("Edit67")}) {
        grid->addWidget(make_label(group, row_caption(name)), r, 0);
        grid->addWidget(make_edit(group, name, 70), r, 1);
        ++r;
    }
    grid->addWidget(make_button(group, QStringLiteral("Button24"),
                                QCoreApplication::translate("SurfacePage", "输入比例"), this,
                                &SurfacePage::take_axis_scales),
                    r, 0, 1, 2);
    right->addWidget(group);
    right->addWidget(make_button(this, QStringLiteral("Button18"),
                                 QCoreApplication::translate("SurfacePage", "生成三维PMM曲面图"),
                                 this, &SurfacePage::compute_surface_asked));
    right->addLayout(make_progress_row(this, QStringLiteral("ProgressBar3"),
                                       QStringLiteral("CancelSurfaceButton"), &progress_));
    right->addWidget(build_check_group(), 1);
    columns->addLayout(right, 1);

    connect(picture_, &ImageBox::mouse_pressed, this, &SurfacePage::view_pressed);
    connect(picture_, &ImageBox::mouse_moved, this, &SurfacePage::view_dragged);
    connect(picture_, &ImageBox::mouse_released, this, &SurfacePage::view_released);
    picture_->installEventFilter(this);
}

QGroupBox* SurfacePage::build_check_group() {
    check_group_ = make_group(this, QCoreApplication::translate("SurfacePage", "承载力验算"),
                              QStringLiteral("GroupBox20"));
    auto* column = new QVBoxLayout(check_group_);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(make_button(check_group_, QStringLiteral("CheckForcesButton"),
                                   QCoreApplication::translate("SurfacePage", "验算内力组合"), this,
                                   &SurfacePage::check_asked),
                       1);
    buttons->addWidget(make_button(check_group_, QStringLiteral("ExportCheckCsvButton"),
                                   QCoreApplication::translate("SurfacePage", "导出CSV…"), this,
                                   &SurfacePage::export_check_csv));
    column->addLayout(buttons);
    column->addLayout(build_design_rows());
    summary_ = make_label(check_group_, QString(), QStringLiteral("CheckSummaryLabel"));
    summary_->setWordWrap(true);
    column->addWidget(summary_);
    table_ = new StringGrid(QStringLiteral("CheckTable"), 5, 1, check_group_);
    QFont small = table_->font();  // five columns in the width of the buttons
    small.setPixelSize(10);
    table_->setFont(small);
    table_->set_column_widths({34, 46, 46, 46});
    table_->horizontalHeader()->setStretchLastSection(true);  // the ratio takes what is left
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(table_, 1);
    connect(table_, &QTableView::clicked, this,
            [this](const QModelIndex& index) { select_check_row(index.row() + 1); });
    connect(table_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit check_row_state_asked(index.row() + 1); });
    table_->setToolTip(QCoreApplication::translate(
        "SurfacePage", "单击一行：在图中标出该组合；双击：查看该组合方向上的承载力状态"));
    return check_group_;
}

QFormLayout* SurfacePage::build_design_rows() {
    // The design code and its settings (fields, saved with the section): the items of the
    // settings are the code's tables' values in order.
    auto* rows = new QFormLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setVerticalSpacing(2);
    const auto names = [](auto values) {
        QStringList items;
        for (const auto& n : values) items << QString::fromStdString(design::name_of(n.value));
        return items;
    };
    const QString code = object_name(Field::DesignCode);
    QComboBox* code_box =
        make_combo(check_group_, code,
                   {QCoreApplication::translate("SurfacePage", "无（只验算P-M-M比值）"),
                    QString::fromStdString(design::code_name(design::DesignCode::gb50010) + " / " +
                                           design::code_name(design::DesignCode::gb50011))});
    rows->addRow(row_caption(code), code_box);
    // The group keeps the page's width: the boxes show what fits and drop their whole lists.
    code_box->setMinimumContentsLength(6);
    code_box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    const std::pair<Field, QStringList> selectors[] = {
        {Field::SeismicGrade, names(design::named_values<design::SeismicGrade>())},
        {Field::StructureType, names(design::named_values<design::StructureType>())},
        {Field::ColumnPosition, names(design::named_values<design::ColumnPosition>())}};
    std::vector<QWidget*> settings;
    for (const auto& [field, items] : selectors) {
        QComboBox* box = make_combo(check_group_, object_name(field), items);
        box->setMinimumContentsLength(6);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        rows->addRow(row_caption(object_name(field)), box);
        settings.push_back(box);
    }
    const QString words = object_name(Field::SeismicCombinations);
    QLineEdit* words_box = make_edit(check_group_, words, 90);
    rows->addRow(row_caption(words), words_box);
    settings.push_back(words_box);
    const auto enable = [code_box, settings] {
        for (QWidget* w : settings) w->setEnabled(code_box->currentIndex() == 1);
    };
    connect(code_box, &QComboBox::currentIndexChanged, this, enable);
    enable();
    return rows;
}

void SurfacePage::reset_axis_scales() {
    view_.AXIS_RX = 1.0;
    view_.AXIS_RY = 1.0;
    view_.AXIS_RZ = 1.0;
}

void SurfacePage::show_new_surface(const SectionModel& surface) {
    Canvas canvas = picture_->drawing_canvas();
    SurfaceView view = view_;
    zelqor::show_new_surface(view, surface);
    ZOOM_ALL(canvas, surface, view);  // projects the new surface
    ZOOM_ALL(canvas, surface, view);  // fits it
    picture_->set_canvas(canvas);
    view_ = std::move(view);
}

void SurfacePage::redraw(bool fit) {
    const SectionModel& column = column_();
    Canvas canvas = picture_->drawing_canvas();
    if (fit) {
        if (column.NODE.empty()) return;  // no surface yet: nothing to fit
        ZOOM_ALL(canvas, column, view_);
    } else {
        DRAW_STRU(canvas, column, view_);
    }
    picture_->set_canvas(canvas);
}

void SurfacePage::redraw_surface() {
    handle_([&] { redraw(true); });
}

void SurfacePage::take_axis_scales() {
    handle_([&] {
        const FormInputs in = inputs_();
        const double rx = in.real(Field::ViewScaleX);
        const double ry = in.real(Field::ViewScaleY);
        const double rz = in.real(Field::ViewScaleZ);
        view_.AXIS_RX = rx;
        view_.AXIS_RY = ry;
        view_.AXIS_RZ = rz;
        redraw(true);
        redraw(false);
    });
}

void SurfacePage::view_pressed(Qt::MouseButton button, int x, int y) {
    handle_([&] {
        if (const auto b = view_button(button)) view_mouse_down(view_, *b, x, y);
    });
}

void SurfacePage::view_dragged(int x, int y) {
    handle_([&] {
        if (view_mouse_move(view_, x, y, picture_->picture_width(), picture_->picture_height())) {
            redraw(false);
        }
    });
}

void SurfacePage::view_released(Qt::MouseButton, int x, int y) {
    handle_([&] {
        if (view_mouse_up(view_, x, y, picture_->picture_width(), picture_->picture_height())) {
            redraw(false);
        }
    });
}

void SurfacePage::turn_wheel(int delta) {
    wheel_delta_ += delta;
    while (wheel_delta_ <= -kSurfaceWheelStep) {
        wheel_delta_ += kSurfaceWheelStep;
        handle_([&] {
            view_wheel_down(view_);
            redraw(false);
        });
    }
    while (wheel_delta_ >= kSurfaceWheelStep) {
        wheel_delta_ -= kSurfaceWheelStep;
        handle_([&] {
            view_wheel_up(view_);
            redraw(false);
        });
    }
}

bool SurfacePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_ && event->type() == QEvent::Resize) {
        const QSize before = static_cast<QResizeEvent*>(event)->oldSize();
        if (before.isValid()) follow_view_size({before.width(), before.height()});
    }
    return QWidget::eventFilter(watched, event);
}

void SurfacePage::follow_view_size(PictureSize before) {
    // The view keeps what it shows at the same share of the picture.
    const double grown = std::min(double(picture_->picture_width()) / before.width,
                                  double(picture_->picture_height()) / before.height);
    if (view_.VIEW_SCALE != 0.0) view_.VIEW_SCALE /= grown;
    if (picture_->has_picture()) redraw(false);
}

void SurfacePage::show_check(std::shared_ptr<const CapacityCheck> check,
                             std::shared_ptr<const std::vector<CombinationLabel>> labels,
                             const std::string& note,
                             std::shared_ptr<const design::GbMemberVerdict> verdict) {
    view_.selected_force = 0;
    if (labels && labels->empty()) labels.reset();
    labels_ = labels;
    verdict_ = check ? verdict : nullptr;
    if (!check) {
        summary_->setText(QCoreApplication::translate(
            "SurfacePage", "生成三维PMM曲面后，按“验算内力组合”求每个内力组合的需求/承载力比值。"));
        table_->set_table(kCheckColumns, 1, [](int, int column) { return check_title(column); });
        table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return;
    }
    QStringList lines;
    for (const std::string& line : capacity_summary(*check)) lines << QString::fromStdString(line);
    // A factor of 0 leaves a force out of every ratio: said where the ratios are shown.
    if (!note.empty()) lines << QString::fromStdString(note);
    if (verdict) {
        for (const std::string& line : verdict_summary(*verdict))
            lines << QString::fromStdString(line);
    }
    summary_->setText(lines.join(QLatin1Char('\n')));
    // With a design code a last column gives each row's verdict, the section's checks beside the
    // combination's, and the symbol of its governing check.
    const int columns = (labels ? kLabelledColumns : kCheckColumns) + (verdict ? 1 : 0);
    const auto outcome = [verdict](const CapacityRow& r) {
        return design::combination_outcome(*verdict, static_cast<std::size_t>(r.number - 1));
    };
    table_->set_table(
        columns, static_cast<int>(check->rows.size()) + 1,
        [check, labels, verdict, columns, outcome](int row, int column) -> QString {
            const bool design_column = verdict && column == columns - 1;
            if (row == 0) {
                return design_column ? QCoreApplication::translate("SurfacePage", "设计验算")
                                     : check_title(column);
            }
            const CapacityRow& r = check->rows[static_cast<std::size_t>(row - 1)];
            if (!design_column) return check_cell(r, labels.get(), column);
            const design::GbOutcome o = outcome(r);
            QString cell = QString::fromStdString(design::verdict_text(o.verdict));
            if (o.governing)
                cell += QLatin1Char(' ') + QString::fromStdString(check_symbol(o.governing->key));
            return cell;
        },
        [check, verdict, outcome](int row) {
            const CapacityRow& r = check->rows[static_cast<std::size_t>(row - 1)];
            return r.exceeds() || (verdict && outcome(r).verdict == design::Verdict::fail);
        });
    table_->setHorizontalScrollBarPolicy(labels ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void SurfacePage::show_outdated(bool surface, bool check) {
    picture_->set_outdated(surface);
    check_group_->setTitle(check
                               ? QCoreApplication::translate("SurfacePage", "承载力验算（已过期）")
                               : QCoreApplication::translate("SurfacePage", "承载力验算"));
    summary_->setEnabled(!check);
    table_->setEnabled(!check);
}

void SurfacePage::select_check_row(int row) {
    handle_([&] {
        const CapacityCheck* check = current_check_();
        if (check == nullptr || row < 1 || static_cast<size_t>(row) > check->rows.size()) return;
        const int number = check->rows[static_cast<size_t>(row - 1)].number;
        if (number < 1 || number > column_().FORCE.size()) return;
        view_.selected_force = number;
        redraw(false);
        emit combination_selected();
    });
}

void SurfacePage::export_check_csv() {
    handle_([&] {
        const CapacityCheck* check = current_check_();
        if (check == nullptr) {
            throw InputError(
                QCoreApplication::translate(
                    "SurfacePage", "还没有与当前曲面对应的验算结果：请先按“验算内力组合”。")
                    .toStdString());
        }
        const auto path = ui_services().save_file(
            this, QCoreApplication::translate("SurfacePage", "导出验算表"),
            QCoreApplication::translate("SurfacePage", "CSV文件 (*.csv)"),
            QCoreApplication::translate("SurfacePage", "承载力验算.csv"), QStringLiteral("csv"));
        if (!path) return;
        const bool labelled = labels_ != nullptr;
        std::string text = "\xEF\xBB\xBF";
        // The titles of the table, in the language in use, with the units of the values.
        const auto title = [](int column) { return check_title(column).toStdString(); };
        std::vector<std::string> spreadsheet_titles =
            labelled
                ? std::vector<std::string>{title(0), title(5),   title(6),   title(7),
                                           "P(kN)",  "MX(kN·m)", "MY(kN·m)", title(4)}
                : std::vector<std::string>{title(0), "P(kN)", "MX(kN·m)", "MY(kN·m)", title(4)};
        // With a design code: a column per check (its value), then the row's verdict and its
        // governing check.
        std::vector<std::string_view> keys;
        if (verdict_) {
            const auto note_key = [&](const design::CheckResult& c) {
                if (std::find(keys.begin(), keys.end(), c.key) == keys.end()) keys.push_back(c.key);
            };
            for (const design::GbCombinationVerdict& v : verdict_->combinations)
                for (const design::CheckResult& c : v.checks) note_key(c);
            for (const design::CheckResult& c : verdict_->section_checks) note_key(c);
        }
        if (verdict_) {
            std::vector<std::string> header = spreadsheet_titles;
            for (const std::string_view key : keys) header.push_back(check_name(*verdict_, key));
            header.push_back(QCoreApplication::translate("SurfacePage", "设计结论").toStdString());
            header.push_back(QCoreApplication::translate("SurfacePage", "控制验算").toStdString());
            spreadsheet_titles = header;
        }
        text += spreadsheet_csv_line(spreadsheet_titles);
        for (const CapacityRow& r : check->rows) {
            std::vector<std::string> fields = {format_int(r.number)};
            if (labelled) {
                for (int column : {5, 6, 7})
                    fields.push_back(check_cell(r, labels_.get(), column).toStdString());
            }
            for (double value : {r.P, r.MX, r.MY}) fields.push_back(format_f2(value));
            fields.push_back(ratio_text(r));
            if (verdict_) {
                const std::size_t k = static_cast<std::size_t>(r.number - 1);
                const auto value_of = [&](std::string_view key) -> std::string {
                    const auto find_in = [&](const std::vector<design::CheckResult>& checks)
                        -> const design::CheckResult* {
                        for (const design::CheckResult& c : checks)
                            if (c.key == key) return &c;
                        return nullptr;
                    };
                    const design::CheckResult* c = find_in(verdict_->combinations.at(k).checks);
                    if (!c) c = find_in(verdict_->section_checks);
                    return c && c->value ? format_significant(*c->value, 4) : std::string();
                };
                for (const std::string_view key : keys) fields.push_back(value_of(key));
                const design::GbOutcome o = design::combination_outcome(*verdict_, k);
                fields.push_back(design::verdict_text(o.verdict));
                fields.push_back(o.governing ? o.governing->name : std::string());
            }
            text += spreadsheet_csv_line(fields);
        }
        write_file_atomically(path->toStdString(), text);
    });
}

}  // namespace zelqor
