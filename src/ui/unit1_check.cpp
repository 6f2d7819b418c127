// Page "PMM三维曲面", group "承载力验算": the demand/capacity ratio of every imported combination
// against the surface on show.
#include <QCoreApplication>
#include <QLabel>
#include <cmath>
#include <memory>

#include "forces/factor_note.h"
#include "plots/plot_frame.h"
#include "surface/capacity_check.h"
#include "text/file_io.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/spreadsheet_csv.h"
#include "ui/image_box.h"
#include "ui/string_grid.h"
#include "ui/ui_services.h"
#include "ui/unit1.h"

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
        auto check = std::make_shared<const CapacityCheck>(check_capacity(model_));
        mark_exceeding(model_, *check);
        last_check_ = std::move(check);
        show_capacity_check();
        redraw_view(false);
    });
}

namespace {

const char* const kCheckTitles[] = {QT_TRANSLATE_NOOP("TForm1", "编号"),
                                    "P",
                                    "MX",
                                    "MY",
                                    QT_TRANSLATE_NOOP("TForm1", "比值"),
                                    QT_TRANSLATE_NOOP("TForm1", "楼层"),
                                    QT_TRANSLATE_NOOP("TForm1", "柱号"),
                                    QT_TRANSLATE_NOOP("TForm1", "荷载组合")};

// The title of a column of the check table, in the language in use.
QString check_title(int column) {
    return QCoreApplication::translate("TForm1", kCheckTitles[column]);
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

}  // namespace

void TForm1::show_capacity_check() {
    auto* table = named<StringGrid>(QStringLiteral("StringGrid3"));
    auto* summary = named<QLabel>(QStringLiteral("Label75"));
    view_.selected_force = 0;
    mark_selected_combination();
    if (!last_check_) {
        summary->setText(QCoreApplication::translate(
            "TForm1", "生成三维PMM曲面后，按“验算内力组合”求每个内力组合的需求/承载力比值。"));
        table->set_table(kCheckColumns, 1, [](int, int column) { return check_title(column); });
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return;
    }
    QStringList lines;
    for (const std::string& line : capacity_summary(*last_check_))
        lines << QString::fromStdString(line);
    // A factor of 0 leaves a force out of every ratio: said where the ratios are shown.
    const std::string note = zero_factor_note(model_.AMP_P, model_.AMP_MX, model_.AMP_MY);
    if (!note.empty()) lines << QString::fromStdString(note);
    summary->setText(lines.join(QLatin1Char('\n')));
    std::shared_ptr<const CapacityCheck> check = last_check_;
    std::shared_ptr<const std::vector<CombinationLabel>> labels = force_labels_;
    if (labels && labels->empty()) labels.reset();
    table->set_table(
        labels ? kLabelledColumns : kCheckColumns, static_cast<int>(check->rows.size()) + 1,
        [check, labels](int row, int column) -> QString {
            if (row == 0) return check_title(column);
            return check_cell(check->rows[static_cast<std::size_t>(row - 1)], labels.get(), column);
        },
        [check](int row) { return check->rows[static_cast<std::size_t>(row - 1)].exceeds(); });
    table->setHorizontalScrollBarPolicy(labels ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TForm1::select_check_row(int row) {
    handle([&] {
        const CapacityCheck* check = current_check();
        if (check == nullptr || row < 1 || static_cast<size_t>(row) > check->rows.size()) return;
        const int number = check->rows[static_cast<size_t>(row - 1)].number;
        if (number < 1 || number > model_.FORCE.size()) return;
        view_.selected_force = number;
        redraw_view(false);
        mark_selected_combination();
    });
}

void TForm1::mark_selected_combination() {
    const int number = view_.selected_force;
    const bool chosen = current_check() != nullptr && number >= 1 && number <= model_.FORCE.size();
    if (!chosen) {
        for (const char* picture : {"Image2", "Image3", "Image4", "Image5"}) {
            image(QString::fromLatin1(picture))->set_mark(std::nullopt);
        }
        return;
    }
    // The same combination on the P-M pictures, the reference P-M picture and the Mx-My picture.
    const TFORCE& f = model_.FORCE[number];
    const double P = f.P * model_.AMP_P, MX = f.MX * model_.AMP_MX, MY = f.MY * model_.AMP_MY;
    image(QStringLiteral("Image2"))->set_mark(PlotValue{std::fabs(MX), P});
    image(QStringLiteral("Image3"))->set_mark(PlotValue{std::fabs(MY), P});
    image(QStringLiteral("Image4"))
        ->set_mark(PlotValue{reference_angle() == 0.0 ? std::fabs(MX) : std::fabs(MY), P});
    image(QStringLiteral("Image5"))->set_mark(PlotValue{MX, MY});
}

void TForm1::export_check_csv() {
    handle([&] {
        const CapacityCheck* check = current_check();
        if (check == nullptr) {
            throw InputError(QCoreApplication::translate(
                                 "TForm1", "还没有与当前曲面对应的验算结果：请先按“验算内力组合”。")
                                 .toStdString());
        }
        const auto path = ui_services().save_file(
            this, QCoreApplication::translate("TForm1", "导出验算表"),
            QCoreApplication::translate("TForm1", "CSV文件 (*.csv)"),
            QCoreApplication::translate("TForm1", "承载力验算.csv"), QStringLiteral("csv"));
        if (!path) return;
        const bool labelled = force_labels_ && !force_labels_->empty();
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
                    fields.push_back(check_cell(r, force_labels_.get(), column).toStdString());
            }
            for (double value : {r.P, r.MX, r.MY}) fields.push_back(format_f2(value));
            fields.push_back(ratio_text(r));
            text += spreadsheet_csv_line(fields);
        }
        write_file_atomically(path->toStdString(), text);
    });
}

}  // namespace zelqor
