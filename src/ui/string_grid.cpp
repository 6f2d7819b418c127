#include "ui/string_grid.h"

#include <QHeaderView>
#include <algorithm>
#include <QLabel>

namespace zelqor {

namespace {

constexpr int kColumnWidth = 64;
constexpr int kRowHeight = 20;

}  // namespace

StringGrid::StringGrid(const QString& name, int columns, int rows, QWidget* parent)
    : QTableWidget(0, columns - 1, parent), corner_(new QLabel(this)) {
    setObjectName(name);
    horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setFixedHeight(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setFixedWidth(kColumnWidth);
    setCornerButtonEnabled(false);
    corner_->setIndent(3);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    for (int c = 0; c < columnCount(); ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
    set_row_count(rows);
}

void StringGrid::set_row_count(int rows) {
    const int old_rows = rowCount();
    setRowCount(std::max(rows - 1, 0));
    for (int r = old_rows; r < rowCount(); ++r) setVerticalHeaderItem(r, new QTableWidgetItem);
}

QString StringGrid::cell(int row, int column) const {
    const QTableWidgetItem* it = nullptr;
    if (row == 0 && column == 0) return corner_->text();
    if (row == 0) it = horizontalHeaderItem(column - 1);
    else if (column == 0) it = verticalHeaderItem(row - 1);
    else it = item(row - 1, column - 1);
    return it ? it->text() : QString();
}

void StringGrid::set_cell(int row, int column, const QString& text) {
    if (row == 0 && column == 0) {
        corner_->setText(text);
        return;
    }
    if (row == 0) {
        horizontalHeaderItem(column - 1)->setText(text);
        return;
    }
    if (column == 0) {
        verticalHeaderItem(row - 1)->setText(text);
        return;
    }
    QTableWidgetItem* it = item(row - 1, column - 1);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row - 1, column - 1, it);
    }
    it->setText(text);
}

void StringGrid::updateGeometries() {
    QTableWidget::updateGeometries();
    corner_->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(),
                         horizontalHeader()->height());
    corner_->raise();
}

}  // namespace zelqor
