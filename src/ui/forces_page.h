#pragma once
#include <QWidget>

#include "forces/force_import.h"
#include "forces/force_reader.h"

class QLabel;

namespace zelqor {

class StringGrid;

// The page "导入内力": the force factors (the input fields Edit54 … Edit59) with the button that
// takes them (Button13), the buttons that import a force file by column number (Button4) or by
// header name (ImportByHeaderButton) and the one that counts the forces (Button15), the
// statistics table (StringGrid2), the count and source of the import (Label66,
// ForceImportSourceLabel) and the imported forces (StringGrid1). The forces themselves belong to
// the window's column: the page asks for them by its signals and shows what the window gives it.
class ForcesPage : public QWidget {
    Q_OBJECT
   public:
    explicit ForcesPage(QWidget* parent = nullptr);

    // Shows an import: its forces, their count and source, their statistics.
    void show_import(ForceImportView view);
    // Shows the statistics of the forces.
    void show_statistics(const ForceStatisticsTable& table);
    // No forces: the page as at start.
    void clear();

   signals:
    void import_forces_asked(ColumnChoice choice);
    void take_force_columns_asked();
    void force_statistics_asked();

   private:
    StringGrid* forces_ = nullptr;
    StringGrid* statistics_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* source_ = nullptr;
};

}  // namespace zelqor
