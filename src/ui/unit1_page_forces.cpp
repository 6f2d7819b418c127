// Page "导入内力": columns and factors, the statistics table and the imported forces.
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/form_captions.h"
#include "ui/string_grid.h"
#include "ui/ui_controls.h"
#include "ui/unit1.h"

namespace zelqor {

namespace {

QGroupBox* factor_group(QWidget* page) {
    auto* group = make_group(page, QCoreApplication::translate("TForm1", "内力放大系数"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(3);
    grid->addWidget(make_label(group, row_caption(QStringLiteral("Edit54"))), 0, 1);
    grid->addWidget(make_label(group, row_caption(QStringLiteral("Edit57"))), 0, 2);
    const char* rows[][2] = {{"Edit54", "Edit57"}, {"Edit55", "Edit58"}, {"Edit56", "Edit59"}};
    int r = 1;
    for (const auto& row : rows) {
        const QString column_edit = QString::fromLatin1(row[0]);
        grid->addWidget(make_label(group, group_caption(column_edit)), r, 0);
        grid->addWidget(make_edit(group, column_edit, 64), r, 1);
        grid->addWidget(make_edit(group, QString::fromLatin1(row[1]), 64), r, 2);
        ++r;
    }
    // A context of its own: the section page's group "输入参数" says something else in English.
    grid->addWidget(make_button(group, QStringLiteral("Button13"),
                                QCoreApplication::translate("ForceFactors", "输入参数")),
                    r, 1, 1, 2);
    return group;
}

}  // namespace

QWidget* TForm1::build_forces_page() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(factor_group(page), 0, Qt::AlignTop);
    auto* statistics = new StringGrid(QStringLiteral("StringGrid2"), 4, 5, page);
    statistics->setFixedSize(4 * 64 + 2 * statistics->frameWidth(),
                             5 * 20 + 2 * statistics->frameWidth());
    statistics->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    statistics->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    top->addWidget(statistics, 0, Qt::AlignTop);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(
        make_button(page, QStringLiteral("Button4"),
                    QCoreApplication::translate("TForm1", "导入ETABS内力(CSV文件)")));
    QPushButton* by_header =
        make_button(page, QStringLiteral("ImportByHeaderButton"),
                    QCoreApplication::translate("TForm1", "按表头列名导入(CSV文件)"));
    by_header->setToolTip(QCoreApplication::translate(
        "TForm1", "读取表头中名为 P、M3、M2 的列（ETABS 2016 及以后的表），不用左边的列号。"));
    buttons->addWidget(by_header);
    buttons->addWidget(make_button(page, QStringLiteral("Button15"),
                                   QCoreApplication::translate("TForm1", "统计内力数据")));
    buttons->addStretch(1);
    top->addLayout(buttons);
    top->addStretch(1);
    outer->addLayout(top);

    auto* found = new QHBoxLayout;
    found->addWidget(make_label(page, QCoreApplication::translate("TForm1", "导入内力组合的总数量"),
                                QStringLiteral("Label66")));
    found->addSpacing(16);
    found->addWidget(make_label(page, QString(), QStringLiteral("Label107")), 1);
    outer->addLayout(found);
    auto* forces = new StringGrid(QStringLiteral("StringGrid1"), 10, 2, page);
    forces->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    forces->setMaximumWidth(10 * 64 + 2 * forces->frameWidth() +
                            forces->verticalScrollBar()->sizeHint().width());
    outer->addWidget(forces, 1);
    return page;
}

}  // namespace zelqor
