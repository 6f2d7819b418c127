/*
 * Builds the force-import page and fills its two tables from what the window hands over. The
 * constructor lays out the factor group, the statistics grid of fixed size and the buttons, which
 * only emit signals. show_import replaces the force table, the count, the source and the
 * statistics in one pass, then sizes the force columns to their texts. clear resets the page to an
 * empty view and then a blank ten-column table. Every width set through set_force_column_widths
 * also caps the table's width.
 */
#include "ui/forces_page.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "ui/form_captions.h"
#include "ui/string_grid.h"
#include "ui/ui_controls.h"

namespace zelqor {

namespace {

// Three rows of paired factor edits sit under two column captions taken from Edit54 and Edit57.
// Each row's caption is the group part of the label of its first edit. The button below spans both
// edit columns.
QGroupBox* factor_group(ForcesPage* page) {
    auto* group = make_group(page, QCoreApplication::translate("ForcesPage", "内力放大系数"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(3);
    grid->addWidget(make_label(group, row_caption(QStringLiteral("Edit54"))), 0, 1);
    grid->addWidget(make_label(group, row_caption(QStringLiteral("Edit57"))), 0, 2);
    const char* rows[][2] = {{"Edit54", "Edit57"}, {"Edit55", "Edit58"}, {"Edit56", "Edit59"}};
    int r = 1;
    for (const auto& row : rows) {
        const QString column_edit = QString::fromLatin1(row[0]);
        grid->addWidget(make_label(group, group_caption(column_edit)), r, 0);
        grid->addWidget(make_edit(group, column_edit, 64), r, 1);
        grid->addWidget(make_edit(group, QString::fromLatin1(row[1]), 64), r, 2);
        ++r;
    }
    // A context of its own: the section page's group "输入参数" says something else in English.
    grid->addWidget(make_button(group, QStringLiteral("Button13"),
                                QCoreApplication::translate("ForceFactors", "输入参数"), page,
                                &ForcesPage::take_force_columns_asked),
                    r, 1, 1, 2);
    return group;
}

// The number of blank columns clear shows.
constexpr int kEmptyForceColumns = 10;

void fill_statistics(StringGrid* grid, const ForceStatisticsTable& table) {
    // The table is captured by value, so the cell callback does not depend on the argument
    // outliving this call. The row count is the table's size.
    grid->set_table(static_cast<int>(table.size()), [table](int row, int column) {
        return QString::fromStdString(table[row][column]);
    });
}

// The widths of the table's columns (each at least its title's); the table no wider than they
// are.
void set_force_column_widths(StringGrid* grid, const std::vector<int>& widths) {
    grid->set_column_widths(widths);
    // The cap adds both sides of the frame, the vertical scroll bar's hinted width and the row
    // header width. The loop then adds every column width except the one at the last index.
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
    // Each column starts at 64 pixels, so short or empty texts never narrow a column below a
    // cell's width.
    std::vector<int> widths(static_cast<size_t>(display.column_count()), 64);
    // At most the first 200 rows are measured, which bounds the cost on large imports. Wider texts
    // further down may not fit their columns.
    const int rows = std::min(display.row_count(), kLinesMeasured);
    for (int r = 0; r < rows; ++r) {
        const ForceDisplayRow row = display.row(r);
        // Each row is expected to have at most column_count() cells, the size of widths.
        for (size_t k = 0; k < row.size(); ++k) {
            // The 12 pixels are padding: a text 100 pixels wide gives a 112-pixel column.
            widths[k] =
                std::max(widths[k], metrics.horizontalAdvance(QString::fromStdString(row[k])) + 12);
        }
    }
    set_force_column_widths(grid, widths);
}

}  // namespace

ForcesPage::ForcesPage(QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(factor_group(this), 0, Qt::AlignTop);
    statistics_ = new StringGrid(QStringLiteral("StringGrid2"), 4, 5, this);
    // Fixed at four 64-pixel columns by five 20-pixel rows plus the frame on each side. With both
    // scroll bars off, the grid shows all 4 by 5 cells whole.
    statistics_->setFixedSize(4 * 64 + 2 * statistics_->frameWidth(),
                              5 * 20 + 2 * statistics_->frameWidth());
    statistics_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    statistics_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    top->addWidget(statistics_, 0, Qt::AlignTop);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    QPushButton* by_number =
        make_button(this, QStringLiteral("Button4"),
                    QCoreApplication::translate("ForcesPage", "导入ETABS内力(CSV文件)"));
    // Both import buttons emit the same signal and differ only in the ColumnChoice they pass, so
    // the window decides how the file's columns are read.
    connect(by_number, &QPushButton::clicked, this,
            [this] { emit import_forces_asked(ColumnChoice::Numbered); });
    buttons->addWidget(by_number);
    QPushButton* by_header =
        make_button(this, QStringLiteral("ImportByHeaderButton"),
                    QCoreApplication::translate("ForcesPage", "按表头列名导入(CSV文件)"));
    by_header->setToolTip(QCoreApplication::translate(
        "ForcesPage", "读取表头中名为 P、M3、M2 的列（ETABS 2016 及以后的表），不用左边的列号。"));
    connect(by_header, &QPushButton::clicked, this,
            [this] { emit import_forces_asked(ColumnChoice::ByName); });
    buttons->addWidget(by_header);
    buttons->addWidget(make_button(this, QStringLiteral("Button15"),
                                   QCoreApplication::translate("ForcesPage", "统计内力数据"), this,
                                   &ForcesPage::force_statistics_asked));
    buttons->addStretch(1);
    top->addLayout(buttons);
    top->addStretch(1);
    outer->addLayout(top);

    auto* found = new QHBoxLayout;
    count_ = make_label(this, QCoreApplication::translate("ForcesPage", "导入内力组合的总数量"),
                        QStringLiteral("Label66"));
    found->addWidget(count_);
    found->addSpacing(16);
    source_ = make_label(this, QString(), QStringLiteral("ForceImportSourceLabel"));
    found->addWidget(source_, 1);
    outer->addLayout(found);
    forces_ = new StringGrid(QStringLiteral("StringGrid1"), 10, 2, this);
    // The bar is always on, so the scroll-bar width counted in the width caps is really taken.
    forces_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The first cap is ten 64-pixel columns plus frame and scroll bar. Later calls to
    // set_force_column_widths replace it with a cap from the fitted widths.
    forces_->setMaximumWidth(10 * 64 + 2 * forces_->frameWidth() +
                             forces_->verticalScrollBar()->sizeHint().width());
    outer->addWidget(forces_, 1);
}

void ForcesPage::show_import(ForceImportView view) {
    // The display moves into a shared_ptr, so the cell callback can hold it by value without
    // copying its rows.
    auto display = std::make_shared<const ForceDisplay>(std::move(view.display));
    forces_->set_table(display->column_count(), display->row_count(),
                       [display](int row, int column) {
                           // Grid column c shows display cell c + 1, so the display's column 0 is
                           // not shown as a cell.
                           return QString::fromStdString(display->cell(row, column + 1));
                       });
    count_->setText(QString::fromStdString(view.count_caption));
    source_->setText(QString::fromStdString(view.source_caption));
    fill_statistics(statistics_, view.statistics);
    // The widths are fitted after the table is filled, from the same display.
    fit_force_columns(forces_, *display);
}

void ForcesPage::show_statistics(const ForceStatisticsTable& table) {
    fill_statistics(statistics_, table);
}

void ForcesPage::clear() {
    // Resetting through an empty view clears the count, source and statistics the same way an
    // import sets them. The force table it leaves is then replaced.
    show_import(ForceImportView{});
    // The table as the page starts: empty rows of the columns an ETABS table has at least.
    forces_->set_table(kEmptyForceColumns, 2, [](int, int) { return QString(); });
    // These widths override the ones fitted for the empty view, giving every blank column 64
    // pixels.
    set_force_column_widths(forces_, std::vector<int>(kEmptyForceColumns, 64));
}

}  // namespace zelqor
