// Page "导入内力": the force import, the factors and the statistics table.
#include <QLabel>

#include "forces/force_import.h"
#include "ui/string_grid.h"
#include "ui/ui_services.h"
#include "ui/unit1.h"

namespace zelqor {

namespace {

void show_statistics(StringGrid* grid, const ForceStatisticsTable& table) {
    grid->set_table(static_cast<int>(table.size()), [table](int row, int column) {
        return QString::fromStdString(table[row][column]);
    });
}

}  // namespace

void TForm1::Button4Click() {
    handle([&] {
        const auto path = ui_services().open_file(this, QStringLiteral("导入ETABS内力(CSV文件)"),
                                                  QStringLiteral("CSV文件 (*.csv);;所有文件 (*)"));
        if (!path) return;
        ForceImportView view;
        LOAD_ETABS_FORCE(model_, path->toStdString(), inputs(), view);
        model_.FORCE_FILE = path->toStdString();
        show_force_import(std::move(view));
    });
}

void TForm1::show_force_import(ForceImportView view) {
    ++force_imports_;
    force_display_ = std::make_shared<ForceDisplay>(std::move(view.display));
    named<StringGrid>(QStringLiteral("StringGrid1"))
        ->set_table(force_display_->row_count(), [display = force_display_](int row, int column) {
            return QString::fromStdString(display->row(row)[column]);
        });
    named<QLabel>(QStringLiteral("Label66"))->setText(QString::fromStdString(view.count_caption));
    show_statistics(named<StringGrid>(QStringLiteral("StringGrid2")), view.statistics);
}

void TForm1::open_building_member(const QString& section, const std::string& forces,
                                  const QString& caption) {
    handle([&] {
        if (!may_discard_input()) return;
        take_section_file(section);
        ForceImportView view;
        LOAD_FORCE_TABLE(model_, forces, inputs(), view);
        model_.FORCE_FILE = caption.toStdString();
        show_force_import(std::move(view));
        select_page(0);
        ComboBox1Change();  // relabels the panel for the file's type and builds the section
        select_page(3);
        Button2Click();  // the P-M curves with the member's forces
    });
}

void TForm1::Button13Click() {
    handle([&] { READ_FORCE_FACTORS(model_, inputs()); });
}

void TForm1::Button15Click() {
    handle([&] {
        show_statistics(named<StringGrid>(QStringLiteral("StringGrid2")), FORCE_STATISTICS(model_));
    });
}

}  // namespace zelqor
