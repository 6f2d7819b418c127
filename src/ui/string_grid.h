#pragma once
#include <QTableWidget>

class QLabel;

namespace zelqor {

// A display-only table of `columns` × `rows` cells whose first row and first column are fixed
// titles that stay in view while the rest scrolls. Every cell, titles included, is addressed
// by (row, column) from (0, 0) at the top-left corner.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(const QString& name, int columns, int rows, QWidget* parent = nullptr);

    int row_count() const { return rowCount() + 1; }
    int column_count() const { return columnCount() + 1; }
    // Sets the number of rows, the title row included; new rows are empty.
    void set_row_count(int rows);
    // The text of a cell ("" for an empty one) and setting it.
    QString cell(int row, int column) const;
    void set_cell(int row, int column, const QString& text);

protected:
    void updateGeometries() override;

private:
    QLabel* corner_;
};

}  // namespace zelqor
