#pragma once
#include <QTableView>
#include <functional>
#include <vector>

class QLabel;

namespace zelqor {

// A display-only table of columns × rows cells whose first row and first column are fixed
// titles that stay in view while the rest scrolls. Every cell, titles included, is addressed
// by (row, column) from (0, 0) at the top-left corner. The texts come from a function asked
// only for the cells in view, so a table of a million rows costs nothing until shown.
class StringGrid : public QTableView {
    Q_OBJECT
   public:
    using CellText = std::function<QString(int row, int column)>;
    // Rows shown in red (row numbers as for CellText).
    using RowMark = std::function<bool(int row)>;

    StringGrid(const QString& name, int columns, int rows, QWidget* parent = nullptr);

    int row_count() const;
    int column_count() const { return columns_; }
    // The text of a cell ("" outside the table).
    QString cell(int row, int column) const;
    // True when row `row` is shown in red.
    bool marked(int row) const;
    // Replaces the whole table: `rows` rows (the title row included) with texts from `text`,
    // the rows `marked` chooses in red.
    void set_table(int rows, CellText text, RowMark marked = {});
    // The same with `columns` columns from now on (the title column included).
    void set_table(int columns, int rows, CellText text, RowMark marked = {});
    // The widths in pixels of the columns, the title column first (64 each unless set); a
    // column is never narrower than its title needs.
    void set_column_widths(const std::vector<int>& widths);

   protected:
    void updateGeometries() override;

   private:
    void apply_column_widths();

    class Model;
    Model* model_;
    int columns_;
    std::vector<int> column_widths_;
    QLabel* corner_;
};

}  // namespace zelqor
