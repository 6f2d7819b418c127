#include "ui/section_page.h"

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
#include <stdexcept>
#include <utility>

#include "plots/section_plot.h"
#include "text/translate.h"
#include "ui/form_captions.h"
#include "ui/image_box.h"
#include "ui/logo.h"
#include "ui/section_panel.h"
#include "ui/ui_controls.h"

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
    auto* group = make_group(page, QCoreApplication::translate("SectionPage", "输入参数"),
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
    auto* group = make_group(page, QCoreApplication::translate("SectionPage", "钢管布置"),
                             QStringLiteral("GroupBox11"));
    auto* grid = compact_grid(group);
    grid->addWidget(make_label(group, QCoreApplication::translate("SectionPage", "钢筋分布")), 0,
                    0);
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
    auto* group = make_group(page, QCoreApplication::translate("SectionPage", "内置型钢或钢管"),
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

// The statistics' boxes, `out` receiving them in the order of stats_texts.
QGroupBox* statistics_group(QWidget* page, std::array<QLineEdit*, 6>& out) {
    auto* group = make_group(page, QCoreApplication::translate("SectionPage", "统计信息"),
                             QStringLiteral("GroupBox8"));
    auto* grid = compact_grid(group);
    const char* boxes[][4] = {{QT_TRANSLATE_NOOP("SectionPage", "截面总面积"), "Edit36",
                               QT_TRANSLATE_NOOP("SectionPage", "混凝土面积"), "Edit31"},
                              {QT_TRANSLATE_NOOP("SectionPage", "钢筋总面积"), "Edit37",
                               QT_TRANSLATE_NOOP("SectionPage", "配筋率(%)"), "Edit39"},
                              {QT_TRANSLATE_NOOP("SectionPage", "型钢总面积"), "Edit38",
                               QT_TRANSLATE_NOOP("SectionPage", "含钢率(%)"), "Edit40"}};
    int r = 0;
    for (const auto& row : boxes) {
        grid->addWidget(make_label(group, QCoreApplication::translate("SectionPage", row[0])), r,
                        0);
        QLineEdit* left = make_output_box(group, QString::fromLatin1(row[1]), 64);
        grid->addWidget(left, r, 1);
        grid->addWidget(make_label(group, QCoreApplication::translate("SectionPage", row[2])), r,
                        2);
        QLineEdit* right = make_output_box(group, QString::fromLatin1(row[3]), 56);
        grid->addWidget(right, r, 3);
        // Rows of the statistics: 0 total and concrete, 1 bars and their ratio, 2 steel and its
        // ratio; stats_texts gives total, concrete, bars, steel, bar ratio, steel ratio.
        const std::size_t order[][2] = {{0, 1}, {2, 4}, {3, 5}};
        out[order[r][0]] = left;
        out[order[r][1]] = right;
        ++r;
    }
    return group;
}

}  // namespace

SectionPage::SectionPage(QWidget* parent) : QWidget(parent) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(3, 3, 3, 3);
    columns->setSpacing(6);

    auto* panel = new QWidget(this);
    panel->setFixedWidth(284);
    auto* left = new QVBoxLayout(panel);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(4);
    auto* type_row = new QHBoxLayout;
    type_row->addWidget(make_label(panel, QCoreApplication::translate("SectionPage", "截面类型")));
    type_ = make_combo(panel, QStringLiteral("ComboBox1"), section_type_items());
    type_row->addWidget(type_, 1);
    left->addLayout(type_row);
    left->addWidget(input_group(panel));
    left->addWidget(bar_group(panel));
    left->addWidget(steel_group(panel));
    left->addWidget(make_check_box(panel, QStringLiteral("CheckBox1")));
    left->addWidget(make_button(panel, QStringLiteral("Button1"),
                                QCoreApplication::translate("SectionPage", "输入截面"), this,
                                &SectionPage::input_section_asked));
    left->addStretch(1);
    columns->addWidget(panel, 0);

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->addWidget(statistics_group(this, statistics_), 0, Qt::AlignBottom);
    top->addStretch(1);
    auto* logo = new LogoPicture(QStringLiteral("Image11"), 199, 63, this);
    logo->setCursor(Qt::PointingHandCursor);
    logo->setToolTip(QCoreApplication::translate("SectionPage", "打开使用说明"));
    top->addWidget(logo, 0, Qt::AlignTop);
    right->addLayout(top);
    right->addWidget(make_picture_panel(this, picture_, QStringLiteral("Image1"), SECTION_PICTURE));
    right->addStretch(1);
    columns->addLayout(right, 0);

    connect(type_, &QComboBox::activated, this, &SectionPage::section_type_chosen);
    connect(logo, &LogoPicture::clicked, this, &SectionPage::about_box_asked);
}

int SectionPage::type_index() const { return type_->currentIndex(); }

void SectionPage::set_type_index(int index) { type_->setCurrentIndex(index); }

void SectionPage::relabel(const SectionKind& kind) {
    const SectionPanel panel = section_panel(kind);
    for (const auto& [name, text] : panel.labels) panel_control<QLabel>(name)->setText(text);
    for (const auto& [name, shown] : panel.shown) panel_control<QWidget>(name)->setVisible(shown);
}

void SectionPage::show_section(std::shared_ptr<const SectionModel> section,
                               const SectionColours& colours) {
    picture_->show_drawing([section = std::move(section), colours](Canvas& c) {
        DRAW_SECTION(c, *section, colours);
        return PlotBounds{};
    });
}

void SectionPage::show_statistics(const std::array<std::string, 6>& texts) {
    for (std::size_t k = 0; k < texts.size(); ++k)
        statistics_[k]->setText(QString::fromStdString(texts[k]));
}

void SectionPage::show_outdated(bool outdated) {
    picture_->set_outdated(outdated);
    for (QLineEdit* box : statistics_) box->setEnabled(!outdated);
}

}  // namespace zelqor
