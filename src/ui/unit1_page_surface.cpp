// Page "PMM三维曲面".
#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/fonts.h"
#include "ui/form_captions.h"
#include "ui/image_box.h"
#include "ui/string_grid.h"
#include "ui/ui_controls.h"
#include "ui/unit1.h"

namespace zelqor {

QWidget* TForm1::build_surface_page() {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->setSpacing(10);
    ImageBox* view = nullptr;
    columns->addWidget(make_picture_panel(page, view, QStringLiteral("Image12"), SURFACE_PICTURE),
                       0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(make_button(page, QStringLiteral("Button19"),
                                 QCoreApplication::translate("TForm1", "绘制PMM曲面")));
    auto* group = make_group(page, group_caption(QStringLiteral("Edit65")));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(3);
    int r = 0;
    for (const QString& name :
         {QStringLiteral("Edit65"), QStringLiteral("Edit66"), QStringLiteral("Edit67")}) {
        grid->addWidget(make_label(group, row_caption(name)), r, 0);
        grid->addWidget(make_edit(group, name, 70), r, 1);
        ++r;
    }
    grid->addWidget(make_button(group, QStringLiteral("Button24"),
                                QCoreApplication::translate("TForm1", "输入比例")),
                    r, 0, 1, 2);
    right->addWidget(group);
    right->addWidget(make_button(page, QStringLiteral("Button18"),
                                 QCoreApplication::translate("TForm1", "生成三维PMM曲面图")));
    right->addLayout(make_progress_row(page, QStringLiteral("ProgressBar3"),
                                       QStringLiteral("CancelSurfaceButton"), &surface_progress_));
    right->addWidget(build_check_group(page), 1);
    columns->addLayout(right, 1);
    return page;
}

QGroupBox* TForm1::build_check_group(QWidget* page) {
    auto* group = make_group(page, QCoreApplication::translate("TForm1", "承载力验算"),
                             QStringLiteral("GroupBox20"));
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(make_button(group, QStringLiteral("CheckForcesButton"),
                                   QCoreApplication::translate("TForm1", "验算内力组合")),
                       1);
    buttons->addWidget(make_button(group, QStringLiteral("ExportCheckCsvButton"),
                                   QCoreApplication::translate("TForm1", "导出CSV…")));
    column->addLayout(buttons);
    QLabel* summary = make_label(group, QString(), QStringLiteral("Label75"));
    summary->setWordWrap(true);
    column->addWidget(summary);
    auto* table = new StringGrid(QStringLiteral("StringGrid3"), 5, 1, group);
    QFont small = table->font();  // five columns in the width of the buttons
    small.setPixelSize(10);
    table->setFont(small);
    table->set_column_widths({34, 46, 46, 46});
    table->horizontalHeader()->setStretchLastSection(true);  // the ratio takes what is left
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(table, 1);
    connect(table, &QTableView::clicked, this,
            [this](const QModelIndex& index) { select_check_row(index.row() + 1); });
    connect(table, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { show_check_row_state(index.row() + 1); });
    table->setToolTip(QCoreApplication::translate(
        "TForm1", "单击一行：在图中标出该组合；双击：查看该组合方向上的承载力状态"));
    return group;
}

}  // namespace zelqor
