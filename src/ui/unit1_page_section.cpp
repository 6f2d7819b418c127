// Page "截面输入": section type, the input panel, the statistics and the section picture.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "text/translate.h"
#include "ui/form_captions.h"
#include "ui/image_box.h"
#include "ui/logo.h"
#include "ui/ui_controls.h"
#include "ui/unit1.h"

namespace zelqor {

namespace {

QStringList section_type_items() {
    QStringList items;
    for (const std::string& name : section_type_names())
        items << QString::fromStdString(text::tr_text("model", name.c_str()));
    return items;
}

QGridLayout* compact_grid(QWidget* parent) {
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return grid;
}

QGroupBox* input_group(QWidget* page) {
    auto* group = make_group(page, QCoreApplication::translate("TForm1", "输入参数"),
                             QStringLiteral("GroupBox1"));
    auto* grid = compact_grid(group);
    const char* rows[][2] = {{"Label2", "Edit1"},   {"Label3", "Edit2"},   {"Label4", "Edit3"},
                             {"Label49", "Edit41"}, {"Label12", "Edit12"}, {"Label13", "Edit13"}};
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(make_label(group, QString(), QString::fromLatin1(row[0])), r, 0);
        grid->addWidget(make_edit(group, QString::fromLatin1(row[1]), 80), r, 1);
        ++r;
    }
    group->findChild<QLabel*>(QStringLiteral("Label49"))->setText(row_caption("Edit41"));
    grid->setColumnStretch(0, 1);
    return group;
}

QGroupBox* bar_group(QWidget* page) {
    auto* group = make_group(page, QCoreApplication::translate("TForm1", "钢管布置"),
                             QStringLiteral("GroupBox11"));
    auto* grid = compact_grid(group);
    grid->addWidget(make_label(group, QCoreApplication::translate("TForm1", "钢筋分布")), 0, 0);
    grid->addWidget(make_label(group, row_caption("Edit5")), 0, 1);
    grid->addWidget(make_label(group, row_caption("Edit6")), 0, 2);
    grid->addWidget(make_label(group, row_caption("Edit7")), 0, 3);
    const char* rows[][4] = {{"Label5", "Edit5", "Edit6", "Edit7"},
                             {"Label10", "Edit4", "Edit8", "Edit9"},
                             {"Label11", nullptr, "Edit10", "Edit11"}};
    int r = 1;
    for (const auto& row : rows) {
        grid->addWidget(make_label(group, QString(), QString::fromLatin1(row[0])), r, 0);
        for (int c = 1; c <= 3; ++c) {
            if (row[c]) grid->addWidget(make_edit(group, QString::fromLatin1(row[c]), 52), r, c);
        }
        ++r;
    }
    grid->setColumnStretch(0, 1);
    return group;
}

QGroupBox* steel_group(QWidget* page) {
    auto* group = make_group(page, QCoreApplication::translate("TForm1", "内置型钢或钢管"),
                             QStringLiteral("GroupBox10"));
    auto* grid = compact_grid(group);
    grid->addWidget(make_label(group, QString(), QStringLiteral("Label54")), 0, 1);
    grid->addWidget(make_label(group, group_caption("Edit46"), QStringLiteral("Label55")), 0, 2);
    const char* rows[][3] = {{nullptr, "Edit42", "Edit46"},
                             {"Label51", "Edit43", "Edit47"},
                             {nullptr, "Edit44", "Edit48"},
                             {"Label53", "Edit45", "Edit49"}};
    int r = 1;
    for (const auto& row : rows) {
        const QString left = QString::fromLatin1(row[1]);
        grid->addWidget(
            make_label(group, row_caption(left), row[0] ? QString::fromLatin1(row[0]) : QString()),
            r, 0);
        grid->addWidget(make_edit(group, left, 64), r, 1);
        grid->addWidget(make_edit(group, QString::fromLatin1(row[2]), 64), r, 2);
        ++r;
    }
    grid->addWidget(make_label(group, QString(), QStringLiteral("Label57")), r, 0);
    grid->addWidget(make_edit(group, QStringLiteral("Edit50"), 64), r, 1);
    ++r;
    grid->addWidget(make_label(group, QString(), QStringLiteral("Label56")), r, 0);
    grid->addWidget(make_edit(group, QStringLiteral("Edit51"), 64), r, 1);
    grid->setColumnStretch(0, 1);
    group->setVisible(false);
    return group;
}

QGroupBox* statistics_group(QWidget* page) {
    auto* group = make_group(page, QCoreApplication::translate("TForm1", "统计信息"),
                             QStringLiteral("GroupBox8"));
    auto* grid = compact_grid(group);
    const char* boxes[][4] = {{QT_TRANSLATE_NOOP("TForm1", "截面总面积"), "Edit36",
                               QT_TRANSLATE_NOOP("TForm1", "混凝土面积"), "Edit31"},
                              {QT_TRANSLATE_NOOP("TForm1", "钢筋总面积"), "Edit37",
                               QT_TRANSLATE_NOOP("TForm1", "配筋率(%)"), "Edit39"},
                              {QT_TRANSLATE_NOOP("TForm1", "型钢总面积"), "Edit38",
                               QT_TRANSLATE_NOOP("TForm1", "含钢率(%)"), "Edit40"}};
    int r = 0;
    for (const auto& row : boxes) {
        grid->addWidget(make_label(group, QCoreApplication::translate("TForm1", row[0])), r, 0);
        grid->addWidget(make_output_box(group, QString::fromLatin1(row[1]), 64), r, 1);
        grid->addWidget(make_label(group, QCoreApplication::translate("TForm1", row[2])), r, 2);
        grid->addWidget(make_output_box(group, QString::fromLatin1(row[3]), 56), r, 3);
        ++r;
    }
    return group;
}

}  // namespace

QWidget* TForm1::build_section_page() {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(3, 3, 3, 3);
    columns->setSpacing(6);

    auto* panel = new QWidget(page);
    panel->setFixedWidth(284);
    auto* left = new QVBoxLayout(panel);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(4);
    auto* type_row = new QHBoxLayout;
    type_row->addWidget(make_label(panel, QCoreApplication::translate("TForm1", "截面类型")));
    type_row->addWidget(make_combo(panel, QStringLiteral("ComboBox1"), section_type_items()), 1);
    left->addLayout(type_row);
    left->addWidget(input_group(panel));
    left->addWidget(bar_group(panel));
    left->addWidget(steel_group(panel));
    left->addWidget(make_check_box(panel, QStringLiteral("CheckBox1")));
    left->addWidget(make_button(panel, QStringLiteral("Button1"),
                                QCoreApplication::translate("TForm1", "输入截面")));
    left->addStretch(1);
    columns->addWidget(panel, 0);

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->addWidget(statistics_group(page), 0, Qt::AlignBottom);
    top->addStretch(1);
    auto* logo = new LogoPicture(QStringLiteral("Image11"), 199, 63, page);
    logo->setCursor(Qt::PointingHandCursor);
    logo->setToolTip(QCoreApplication::translate("TForm1", "打开使用说明"));
    top->addWidget(logo, 0, Qt::AlignTop);
    right->addLayout(top);
    ImageBox* picture = nullptr;
    right->addWidget(make_picture_panel(page, picture, QStringLiteral("Image1"), SECTION_PICTURE));
    right->addStretch(1);
    columns->addLayout(right, 0);
    return page;
}

}  // namespace zelqor
