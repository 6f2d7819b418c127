// Page "导入内力": the force import into the column, the factors and the statistics.
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QStatusBar>
#include <algorithm>

#include "analysis/mm_curve.h"
#include "forces/force_import.h"
#include "text/format.h"
#include "ui/forces_page.h"
#include "ui/mm_page.h"
#include "ui/ui_services.h"
#include "ui/unit1.h"

namespace zelqor {

void TForm1::import_forces(ColumnChoice choice) {
    handle([&] {
        const auto path = ui_services().open_file(
            this, QCoreApplication::translate("TForm1", "导入ETABS内力(CSV文件)"),
            QCoreApplication::translate("TForm1", "CSV文件 (*.csv)") + QStringLiteral(";;") +
                QCoreApplication::translate("TForm1", "所有文件 (*)"));
        if (!path) return;
        ForceImportView view;
        LOAD_ETABS_FORCE(model_, path->toStdString(), inputs(), view, choice);
        model_.FORCE_FILE = path->toStdString();
        show_force_import(std::move(view));
        say_forces_imported();
    });
}

void TForm1::clear_forces() {
    model_.FORCE = {};
    model_.FORCE_FILE.clear();
    forces_page_->clear();
}

void TForm1::say_forces_imported() {
    // The file's name only: what was found in it is on the page, beside the count.
    statusBar()->showMessage(
        QCoreApplication::translate("TForm1", "已导入 %1 个内力组合：%2")
            .arg(model_.FORCE.size())
            .arg(QFileInfo(QString::fromStdString(model_.FORCE_FILE)).fileName()),
        10000);
}

void TForm1::show_force_import(ForceImportView view) {
    ++force_imports_;
    force_labels_ = std::make_shared<const std::vector<CombinationLabel>>(std::move(view.labels));
    forces_page_->show_import(std::move(view));
}

void TForm1::open_building_member(const QString& section, const std::string& forces,
                                  const QString& caption, double governing_P) {
    handle([&] {
        if (!may_discard_input()) return;
        if (take_section_file(section) != Opened::Builds) return;
        ForceImportView view;
        LOAD_FORCE_TABLE(model_, forces, caption.toStdString(), inputs(), view);
        model_.FORCE_FILE = caption.toStdString();
        show_force_import(std::move(view));
        say_forces_imported();
        select_page(kPageSection);
        section_type_chosen();  // relabels the panel for the file's type and builds the section
        select_page(kPagePm);
        compute_pm_curves();  // the P-M curves
        runner_->then([this, governing_P] {
            if (outdated(ResultKind::PmCurves)) return;  // refused or cancelled
            show_forces_on_pm_curves();                  // with the member's forces on them
            // The Mx-My page opens at the governing axial force: its curve is the one that
            // decides the member.
            model_.P_LEVEL = whole_level(std::clamp(governing_P, model_.NMIN, model_.NMAX),
                                         model_.NMAX, model_.NMIN);
            mm_page_->show_level(model_.P_LEVEL);
            show_level_on_scroll_bar();
        });
    });
}

void TForm1::take_force_columns() {
    handle([&] { READ_FORCE_FACTORS(model_, inputs()); });
}

void TForm1::show_force_statistics() {
    handle([&] { forces_page_->show_statistics(FORCE_STATISTICS(model_)); });
}

}  // namespace zelqor
