#pragma once
#include <QTableView>
#include <memory>

#include "building/building_check.h"

class QStandardItemModel;

namespace zelqor {

class MemberFilter;

// The result table of a building check: one row per member, worst first until a title is
// clicked, which sorts by that column (stories and column labels in the force file's order,
// numbers as numbers); then the members no rule covers. Rows whose governing ratio exceeds 1
// (with a design code: whose member fails a check) are red; the design code adds the verdict
// columns. Filtered by story and column label, and by a check the members fail.
class BuildingResults : public QTableView {
    Q_OBJECT
   public:
    BuildingResults(const QString& name, QWidget* parent = nullptr);

    // Shows `check` (nothing: an empty table), unfiltered, in its own order.
    void show_check(std::shared_ptr<const BuildingCheck> check);
    // Shows only the rows of story `story` and column label `column` (−1: every one).
    void set_filter(int story, int column);
    // With a design code: shows only the members that fail the check of key `key` (empty: every
    // member, and the members no rule covers).
    void set_failed_check_filter(const QString& key);

    // The rows shown, in their order, and the text of a cell of them.
    int shown_rows() const;
    QString shown_text(int row, int column) const;
    // The member (an index into the check's members) of shown row `row`; −1 for a member no
    // rule covers.
    int shown_member(int row) const;

   signals:
    // A row of a checked member was double-clicked.
    void member_activated(int member);

   private:
    // The columns' titles, with the design columns when `designed`.
    void show_titles(bool designed);

    std::shared_ptr<const BuildingCheck> check_;
    QStandardItemModel* rows_;
    MemberFilter* filter_;
};

}  // namespace zelqor
