#include "ui/surface_page.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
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

#include "plots/surface_plot.h"
#include "text/file_io.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/spreadsheet_csv.h"
#include "ui/form_captions.h"
#include "ui/image_box.h"
#include "ui/string_grid.h"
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
                             const std::string& note) {
    view_.selected_force = 0;
    if (labels && labels->empty()) labels.reset();
    labels_ = labels;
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
    summary_->setText(lines.join(QLatin1Char('\n')));
    table_->set_table(
        labels ? kLabelledColumns : kCheckColumns, static_cast<int>(check->rows.size()) + 1,
        [check, labels](int row, int column) -> QString {
            if (row == 0) return check_title(column);
            return check_cell(check->rows[static_cast<std::size_t>(row - 1)], labels.get(), column);
        },
        [check](int row) { return check->rows[static_cast<std::size_t>(row - 1)].exceeds(); });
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
        text += spreadsheet_csv_line(
            labelled
                ? std::vector<std::string>{title(0), title(5), title(6), title(7), "P(kN)",
                                           "MX(kN·m)", "MY(kN·m)", title(4)}
                : std::vector<std::string>{title(0), "P(kN)", "MX(kN·m)", "MY(kN·m)", title(4)});
        for (const CapacityRow& r : check->rows) {
            std::vector<std::string> fields = {format_int(r.number)};
            if (labelled) {
                for (int column : {5, 6, 7})
                    fields.push_back(check_cell(r, labels_.get(), column).toStdString());
            }
            for (double value : {r.P, r.MX, r.MY}) fields.push_back(format_f2(value));
            fields.push_back(ratio_text(r));
            text += spreadsheet_csv_line(fields);
        }
        write_file_atomically(path->toStdString(), text);
    });
}

}  // namespace zelqor
