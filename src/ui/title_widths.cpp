#include "ui/title_widths.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace zelqor {

void widen_columns_to_titles(QTableView* table) {
    QHeaderView* header = table->horizontalHeader();
    for (int k = 0; k < header->count(); ++k) {
        if (header->isSectionHidden(k)) continue;
        const int needed = header->sectionSizeHint(k);
        if (needed > table->columnWidth(k)) table->setColumnWidth(k, needed);
    }
}

namespace {

// Widens the columns of the table it watches when the table is shown, its font changes or its
// columns change.
class TitleWidths : public QObject {
   public:
    explicit TitleWidths(QTableView* table) : QObject(table), table_(table) {
        table->installEventFilter(this);
        connect(table->horizontalHeader(), &QHeaderView::sectionCountChanged, this,
                [this] { widen_columns_to_titles(table_); });
    }

   protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == table_ &&
            (event->type() == QEvent::Show || event->type() == QEvent::FontChange)) {
            widen_columns_to_titles(table_);
        }
        return QObject::eventFilter(watched, event);
    }

   private:
    QTableView* table_;
};

}  // namespace

void fit_columns_to_titles(QTableView* table) {
    widen_columns_to_titles(table);
    new TitleWidths(table);
}

}  // namespace zelqor
