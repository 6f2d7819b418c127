#include "ui/string_grid.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>
#include <QLabel>
#include <algorithm>

#include "ui/title_widths.h"

namespace zelqor {

namespace {

constexpr int kColumnWidth = 64;
constexpr int kRowHeight = 20;

}  // namespace

// The cells below the title row and right of the title column; the titles are header data.
class StringGrid::Model : public QAbstractTableModel {
   public:
    Model(int columns, QObject* parent) : QAbstractTableModel(parent), columns_(columns) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : std::max(rows_ - 1, 0);
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : columns_ - 1;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::ForegroundRole) return mark_colour(index.row() + 1);
        // The tip shows the whole text of a cell too narrow for it.
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
        return cell(index.row() + 1, index.column() + 1);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role == Qt::ForegroundRole && orientation == Qt::Vertical) {
            return mark_colour(section + 1);
        }
        if (role != Qt::DisplayRole) return {};
        return orientation == Qt::Horizontal ? cell(0, section + 1) : cell(section + 1, 0);
    }

    int rows() const { return rows_; }
    QString cell(int row, int column) const {
        if (!text_ || row < 0 || row >= rows_ || column < 0 || column >= columns_) return {};
        return text_(row, column);
    }
    bool marked(int row) const { return marked_ && row > 0 && row < rows_ && marked_(row); }
    void set_table(int columns, int rows, CellText text, RowMark marked) {
        beginResetModel();
        columns_ = columns;
        rows_ = rows;
        text_ = std::move(text);
        marked_ = std::move(marked);
        endResetModel();
    }

   private:
    QVariant mark_colour(int row) const {
        if (!marked(row)) return {};
        return QBrush(Qt::red);
    }

    int columns_;
    int rows_ = 0;
    CellText text_;
    RowMark marked_;
};

StringGrid::StringGrid(const QString& name, int columns, int rows, QWidget* parent)
    : QTableView(parent),
      model_(new Model(columns, this)),
      columns_(columns),
      corner_(new QLabel(this)) {
    setObjectName(name);
    setModel(model_);
    horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setFixedHeight(kRowHeight);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setFixedWidth(kColumnWidth);
    verticalHeader()->setHighlightSections(false);
    setCornerButtonEnabled(false);
    corner_->setIndent(3);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    set_table(rows, [](int, int) { return QString(); });
    fit_columns_to_titles(this);
}

int StringGrid::row_count() const { return model_->rows(); }

QString StringGrid::cell(int row, int column) const { return model_->cell(row, column); }

bool StringGrid::marked(int row) const { return model_->marked(row); }

void StringGrid::set_table(int rows, CellText text, RowMark marked) {
    set_table(columns_, rows, std::move(text), std::move(marked));
}

void StringGrid::set_table(int columns, int rows, CellText text, RowMark marked) {
    columns_ = columns;
    model_->set_table(columns, rows, std::move(text), std::move(marked));
    corner_->setText(cell(0, 0));
    apply_column_widths();  // a new table starts from the default widths
}

void StringGrid::set_column_widths(const std::vector<int>& widths) {
    column_widths_ = widths;
    apply_column_widths();
}

void StringGrid::apply_column_widths() {
    for (std::size_t k = 0; k < column_widths_.size(); ++k) {
        if (k == 0) {
            verticalHeader()->setFixedWidth(column_widths_[k]);
        } else {
            horizontalHeader()->resizeSection(static_cast<int>(k) - 1, column_widths_[k]);
        }
    }
    widen_columns_to_titles(this);  // no title cut, in any language
}

void StringGrid::updateGeometries() {
    QTableView::updateGeometries();
    corner_->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(),
                         horizontalHeader()->height());
    corner_->raise();
}

}  // namespace zelqor
