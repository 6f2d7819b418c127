// Page "导入内力": the force import, the factors and the statistics table.
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <algorithm>

#include "analysis/mm_curve.h"
#include "forces/force_import.h"
#include "text/format.h"
#include "ui/string_grid.h"
#include "ui/ui_services.h"
#include "ui/unit1.h"

namespace zelqor {

namespace {

constexpr int kEmptyForceColumns = 10;

void show_statistics(StringGrid* grid, const ForceStatisticsTable& table) {
    grid->set_table(static_cast<int>(table.size()), [table](int row, int column) {
        return QString::fromStdString(table[row][column]);
    });
}

// The widths of the table's columns (each at least its title's); the table no wider than they
// are.
void set_force_column_widths(StringGrid* grid, const std::vector<int>& widths) {
    grid->set_column_widths(widths);
    int total = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width() +
                grid->verticalHeader()->width();
    for (int k = 0; k + 1 < grid->column_count(); ++k) total += grid->columnWidth(k);
    grid->setMaximumWidth(total);
}

// Columns wide enough for the texts of the first lines (at least the 64 pixels of a cell), the
// table no wider than its columns; past the page's width it scrolls.
void fit_force_columns(StringGrid* grid, const ForceDisplay& display) {
    constexpr int kLinesMeasured = 200;
    const QFontMetrics metrics(grid->font());
    std::vector<int> widths(static_cast<size_t>(display.column_count()), 64);
    const int rows = std::min(display.row_count(), kLinesMeasured);
    for (int r = 0; r < rows; ++r) {
        const ForceDisplayRow row = display.row(r);
        for (size_t k = 0; k < row.size(); ++k) {
            widths[k] =
                std::max(widths[k], metrics.horizontalAdvance(QString::fromStdString(row[k])) + 12);
        }
    }
    set_force_column_widths(grid, widths);
}

}  // namespace

void TForm1::import_forces_by_number() { import_forces(ColumnChoice::Numbered); }
void TForm1::import_forces_by_header() { import_forces(ColumnChoice::ByName); }

void TForm1::import_forces(ColumnChoice choice) {
    handle([&] {
        const auto path = ui_services().open_file(
            this, QCoreApplication::translate("TForm1", "导入ETABS内力(CSV文件)"),
            QCoreApplication::translate("TForm1", "CSV文件 (*.csv)") + QStringLiteral(";;") +
                QCoreApplication::translate("TForm1", "所有文件 (*)"));
        if (!path) return;
        ForceImportView view;
        LOAD_ETABS_FORCE(model_, path->toStdString(), inputs(), view, choice);
        model_.FORCE_FILE = path->toStdString();
        show_force_import(std::move(view));
        say_forces_imported();
    });
}

void TForm1::clear_forces() {
    model_.FORCE = {};
    model_.FORCE_FILE.clear();
    show_force_import(ForceImportView{});
    // The table as the page starts: empty rows of the columns an ETABS table has at least.
    auto* table = named<StringGrid>(QStringLiteral("StringGrid1"));
    table->set_table(kEmptyForceColumns, 2, [](int, int) { return QString(); });
    set_force_column_widths(table, std::vector<int>(kEmptyForceColumns, 64));
}

void TForm1::say_forces_imported() {
    // The file's name only: what was found in it is on the page, beside the count.
    statusBar()->showMessage(
        QCoreApplication::translate("TForm1", "已导入 %1 个内力组合：%2")
            .arg(model_.FORCE.size())
            .arg(QFileInfo(QString::fromStdString(model_.FORCE_FILE)).fileName()),
        10000);
}

void TForm1::show_force_import(ForceImportView view) {
    ++force_imports_;
    force_display_ = std::make_shared<ForceDisplay>(std::move(view.display));
    force_labels_ = std::make_shared<const std::vector<CombinationLabel>>(std::move(view.labels));
    named<StringGrid>(QStringLiteral("StringGrid1"))
        ->set_table(force_display_->column_count(), force_display_->row_count(),
                    [display = force_display_](int row, int column) {
                        return QString::fromStdString(display->cell(row, column + 1));
                    });
    named<QLabel>(QStringLiteral("Label66"))->setText(QString::fromStdString(view.count_caption));
    named<QLabel>(QStringLiteral("Label107"))->setText(QString::fromStdString(view.source_caption));
    show_statistics(named<StringGrid>(QStringLiteral("StringGrid2")), view.statistics);
    fit_force_columns(named<StringGrid>(QStringLiteral("StringGrid1")), *force_display_);
}

void TForm1::open_building_member(const QString& section, const std::string& forces,
                                  const QString& caption, double governing_P) {
    handle([&] {
        if (!may_discard_input()) return;
        if (take_section_file(section) != Opened::Builds) return;
        ForceImportView view;
        LOAD_FORCE_TABLE(model_, forces, caption.toStdString(), inputs(), view);
        model_.FORCE_FILE = caption.toStdString();
        show_force_import(std::move(view));
        say_forces_imported();
        select_page(kPageSection);
        section_type_chosen();  // relabels the panel for the file's type and builds the section
        select_page(kPagePm);
        compute_pm_curves();  // the P-M curves
        runner_->then([this, governing_P] {
            if (outdated(ResultKind::PmCurves)) return;  // refused or cancelled
            show_forces_on_pm_curves();                              // with the member's forces on them
            // The Mx-My page opens at the governing axial force: its curve is the one that
            // decides the member.
            model_.P_LEVEL = whole_level(std::clamp(governing_P, model_.NMIN, model_.NMAX),
                                         model_.NMAX, model_.NMIN);
            edit(QStringLiteral("Edit30"))
                ->setText(QString::fromStdString(format_f0(model_.P_LEVEL)));
            show_level_on_scroll_bar();
        });
    });
}

void TForm1::take_force_columns() {
    handle([&] { READ_FORCE_FACTORS(model_, inputs()); });
}

void TForm1::show_force_statistics() {
    handle([&] {
        show_statistics(named<StringGrid>(QStringLiteral("StringGrid2")), FORCE_STATISTICS(model_));
    });
}

}  // namespace zelqor
