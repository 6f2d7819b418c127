/*
 * Fills, sorts and filters the result table of a building check. show_check rebuilds a
 * QStandardItemModel with one row per checked member and then one per member no rule covers. Every
 * cell holds its sort key under kSortRole, and the first cell of a row also holds the member
 * index, story, column label and failed check keys. The view shows the model through MemberFilter,
 * a QSortFilterProxyModel that sorts on those keys and filters on the first cell's roles. Rows
 * given to shown_rows, shown_text and shown_member are proxy rows, so they follow the current sort
 * and filters.
 */
#include "ui/building_results.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <algorithm>
#include <filesystem>
#include <limits>

#include "building/building_table.h"
#include "ui/title_widths.h"

namespace zelqor {

namespace {

// Every cell sets kSortRole, so numbers sort by value and not by their text. The other roles are
// set only on a row's first cell, which is where filterAcceptsRow and shown_member read them.
constexpr int kSortRole = Qt::UserRole;
constexpr int kMemberRole = Qt::UserRole + 1;
constexpr int kStoryRole = Qt::UserRole + 2;
constexpr int kColumnRole = Qt::UserRole + 3;
constexpr int kFailedChecksRole = Qt::UserRole + 4;  // the keys of the checks a member fails

// The columns of the table as the page shows them: the file name of the section, the count of
// exceeding combinations beside their number.
using C = BuildingColumn;
// A column's place in this array is its column in the view, and its enum value is its index into
// the texts and keys. kWidths gives one width per entry, in the same order.
constexpr C kShown[] = {C::Story,        C::Column, C::Ratio,   C::AxialRatio, C::Exceeding,
                        C::Combinations, C::Case,   C::Station, C::Section,    C::P,
                        C::MX,           C::MY};
constexpr int kWidths[] = {54, 50, 86, 58, 70, 52, 110, 44, 92, 74, 74, 74};
// With a design code the verdict columns follow (设计结论, 控制验算, 控制验算组合, 利用率).
constexpr int kDesignWidths[] = {64, 120, 110, 58};
// Text columns are left-aligned and all other columns, the numbers, are right-aligned.
constexpr bool left_aligned(C k) {
    return k == C::Story || k == C::Column || k == C::Section || k == C::Case;
}

// One row: the texts and sort keys of every column of the table (in BuildingColumn order),
// shown in the page's order.
QList<QStandardItem*> row_items(const std::vector<std::string>& texts,
                                const std::vector<QVariant>& keys, int member, int story,
                                int column, bool red) {
    QList<QStandardItem*> items;
    for (size_t k = 0; k < std::size(kShown); ++k) {
        const size_t shown = static_cast<size_t>(kShown[k]);
        auto* item = new QStandardItem(QString::fromStdString(texts[shown]));
        item->setEditable(false);
        item->setData(keys[shown], kSortRole);
        if (!left_aligned(kShown[k])) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (red) item->setForeground(QColor(220, 0, 0));
        items.push_back(item);
    }
    // Entries past kBuildingColumns are the design verdict columns, appended in their own order.
    // Only the fourth of them, the utilisation, is right-aligned as a number.
    for (size_t k = kBuildingColumns; k < texts.size(); ++k) {
        auto* item = new QStandardItem(QString::fromStdString(texts[k]));
        item->setEditable(false);
        item->setData(keys[k], kSortRole);
        if (k == kBuildingColumns + 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (red) item->setForeground(QColor(220, 0, 0));
        items.push_back(item);
    }
    // A row's identity is kept only on its first cell; member −1 marks a member no rule covers.
    items[0]->setData(member, kMemberRole);
    items[0]->setData(story, kStoryRole);
    items[0]->setData(column, kColumnRole);
    return items;
}

// The keys of the checks member `m` fails, in its section's checks and its combinations.
QStringList failed_checks(const MemberCheck& m) {
    QStringList keys;
    // With no verdict (no design code) the list is empty, so any failed-check filter hides the
    // member.
    if (!m.verdict) return keys;
    design::for_each_check(*m.verdict, [&](const design::CheckResult& check, const std::string&) {
        const QString key = QString::fromUtf8(check.key.data(), static_cast<int>(check.key.size()));
        // A key that fails in several sections or combinations is listed once.
        if (check.verdict == design::Verdict::fail && !keys.contains(key)) keys << key;
    });
    return keys;
}

}  // namespace

// Keeps the rows of one story and one column label (−1: every one).
class MemberFilter : public QSortFilterProxyModel {
   public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void set(int story, int column) {
        story_ = story;
        column_ = column;
        // invalidateFilter runs filterAcceptsRow again on every source row.
        invalidateFilter();
    }
    void set_failed_check(const QString& key) {
        failed_check_ = key;
        invalidateFilter();
    }

   protected:
    // All three conditions must hold, and −1 or an empty key switches its condition off. Uncovered
    // members have no failed-check list, so a non-empty key hides them.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QModelIndex first = sourceModel()->index(row, 0, parent);
        return (story_ < 0 || first.data(kStoryRole).toInt() == story_) &&
               (column_ < 0 || first.data(kColumnRole).toInt() == column_) &&
               (failed_check_.isEmpty() ||
                first.data(kFailedChecksRole).toStringList().contains(failed_check_));
    }

   private:
    int story_ = -1, column_ = -1;
    QString failed_check_;  // empty: every member
};

BuildingResults::BuildingResults(const QString& name, QWidget* parent)
    : QTableView(parent), rows_(new QStandardItemModel(this)), filter_(new MemberFilter(this)) {
    setObjectName(name);
    filter_->setSourceModel(rows_);
    // The proxy sorts on the keys that row_items stores, not on the displayed text.
    filter_->setSortRole(kSortRole);
    setModel(filter_);
    show_titles(false);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The sort indicator is cleared before sorting is enabled, so enabling it keeps the insertion
    // order instead of sorting by the first column.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    fit_columns_to_titles(this);
    // index.row() is a proxy row, and shown_member maps it to a member. Double-clicking an
    // uncovered member's row, whose member is −1, emits nothing.
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const int member = shown_member(index.row());
        if (member >= 0) emit member_activated(member);
    });
}

// building_table_header gives titles in BuildingColumn order. They are reordered through kShown
// exactly as row_items reorders the cells, so each title sits over its own column.
void BuildingResults::show_titles(bool designed) {
    const std::vector<std::string> titles =
        building_table_header(designed);  // in the language in use
    QStringList header;
    for (C k : kShown) header << QString::fromStdString(titles[static_cast<size_t>(k)]);
    for (size_t k = kBuildingColumns; k < titles.size(); ++k)
        header << QString::fromStdString(titles[k]);
    // The column count comes from the titles, so a designed check adds the verdict columns and a
    // plain one drops them.
    rows_->setColumnCount(static_cast<int>(header.size()));
    rows_->setHorizontalHeaderLabels(header);
    for (size_t k = 0; k < std::size(kWidths); ++k) setColumnWidth(static_cast<int>(k), kWidths[k]);
    if (designed) {
        for (size_t k = 0; k < std::size(kDesignWidths); ++k)
            setColumnWidth(static_cast<int>(std::size(kWidths) + k), kDesignWidths[k]);
    }
}

void BuildingResults::show_check(std::shared_ptr<const BuildingCheck> check) {
    check_ = std::move(check);
    rows_->removeRows(0, rows_->rowCount());
    // Filters are reset here, but the page's filter combo boxes are not touched.
    filter_->set(-1, -1);
    filter_->set_failed_check(QString());
    show_titles(check_ && check_->design);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // sort(-1) drops any order a title click chose, so rows return to the order they are appended
    // in.
    filter_->sort(-1);
    // With no check the table stays empty, with the plain titles.
    if (!check_) return;
    const BuildingCheck& c = *check_;
    for (size_t i = 0; i < c.members.size(); ++i) {
        const MemberCheck& m = c.members[i];
        std::vector<std::string> texts = member_row_texts(c, m);
        const QString section =
            QString::fromStdString(std::filesystem::path(m.section).filename().string());
        // The cell shows only the section's file name; the full path becomes the cell's tooltip
        // further down.
        texts[static_cast<size_t>(C::Section)] = section.toStdString();
        const ColumnForceRow& row = governing_row(c, m);
        // Stories, column labels and load cases sort in the force file's order.
        std::vector<QVariant> keys = {m.story,
                                      m.column,
                                      QString::fromStdString(row.unique_name),
                                      section,
                                      m.rule,
                                      row.load_case,
                                      row.station.empty() ? 0.0 : std::atof(row.station.c_str()),
                                      row.line,
                                      m.governing.P,
                                      m.governing.MX,
                                      m.governing.MY,
                                      severity(m.governing),
                                      m.axial_ratio,
                                      m.exceeding,
                                      m.combinations};
        if (m.verdict) {
            // Failing first, then by the governing check, its combination and utilisation.
            const double use = m.verdict->governing
                                   ? design::utilisation(*m.verdict->governing)
                                         .value_or(std::numeric_limits<double>::infinity())
                                   : 0.0;
            keys.insert(keys.end(),
                        {m.fails() ? 1 : 0, QString::fromStdString(texts[kBuildingColumns + 1]),
                         QString::fromStdString(texts[kBuildingColumns + 2]), use});
        }
        QList<QStandardItem*> items =
            row_items(texts, keys, static_cast<int>(i), m.story, m.column, m.fails());
        items[0]->setData(failed_checks(m), kFailedChecksRole);
        // The position of C::Section in kShown is its view column (8 here), which is where the
        // tooltip goes.
        items[static_cast<int>(std::find(std::begin(kShown), std::end(kShown), C::Section) -
                               std::begin(kShown))]
            ->setToolTip(QString::fromStdString(m.section));
        rows_->appendRow(items);
    }
    for (const UncoveredMember& u : c.uncovered) {
        // Their numbers sort below those of every checked member.
        std::vector<QVariant> keys(static_cast<size_t>(building_column_count(c)),
                                   -std::numeric_limits<double>::infinity());
        keys[static_cast<size_t>(C::Story)] = u.story;
        keys[static_cast<size_t>(C::Column)] = u.column;
        keys[static_cast<size_t>(C::Section)] = keys[static_cast<size_t>(C::Case)] =
            keys[static_cast<size_t>(C::UniqueName)] = QString();
        keys[static_cast<size_t>(C::Combinations)] = u.rows;
        QList<QStandardItem*> items =
            row_items(uncovered_row_texts(c, u), keys, -1, u.story, u.column, false);
        // Grey overrides any colour row_items set, marking rows that were not checked.
        for (QStandardItem* item : items) item->setForeground(QColor(110, 110, 110));
        rows_->appendRow(items);
    }
}

void BuildingResults::set_filter(int story, int column) { filter_->set(story, column); }

void BuildingResults::set_failed_check_filter(const QString& key) {
    filter_->set_failed_check(key);
}

// Counts only the rows the filters let through.
int BuildingResults::shown_rows() const { return filter_->rowCount(); }

QString BuildingResults::shown_text(int row, int column) const {
    return filter_->index(row, column).data().toString();
}

int BuildingResults::shown_member(int row) const {
    return filter_->index(row, 0).data(kMemberRole).toInt();
}

}  // namespace zelqor
