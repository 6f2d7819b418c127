// Pages "PM曲线" and "MM曲线": the curve pictures, their settings, buttons and progress bars.
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "plots/pm_plot.h"
#include "text/translate.h"
#include "ui/form_captions.h"
#include "ui/image_box.h"
#include "ui/law_notes.h"
#include "ui/ui_controls.h"
#include "ui/unit1.h"

namespace zelqor {

namespace {

// The level scroll bar: as tall as the reference picture beside it, which asks for more than
// its designed height as the window grows (fit_pictures_to_pages sets the bar's largest height),
// and takes less down to the designed height where the page has no more room.
class LevelBar : public QScrollBar {
   public:
    explicit LevelBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}
    QSize sizeHint() const override { return {QScrollBar::sizeHint().width(), maximumHeight()}; }
};

// A group of caption / edit rows.
QGroupBox* settings_group(QWidget* page, const QString& title, const QStringList& edits) {
    auto* group = make_group(page, title);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    int r = 0;
    for (const QString& name : edits) {
        grid->addWidget(make_label(group, row_caption(name)), r, 0);
        grid->addWidget(make_edit(group, name, 70), r, 1);
        ++r;
    }
    return group;
}

// A curve picture with its title above and its read-out below.
QVBoxLayout* plot_column(QWidget* page, const QString& title, const QString& image_name,
                         PictureSize size, const QString& readout_name) {
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    if (!title.isEmpty()) column->addWidget(make_label(page, title));
    ImageBox* picture = nullptr;
    column->addWidget(make_picture_panel(page, picture, image_name, size));
    column->addWidget(make_label(
        page, QString::fromStdString(text::tr_text("plots", READOUT_IDLE_TEXT)), readout_name));
    return column;
}

// The page's buttons in rows of three.
QGridLayout* button_grid(QWidget* page, const std::vector<std::pair<QString, QString>>& buttons) {
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    int k = 0;
    for (const auto& [name, caption] : buttons) {
        grid->addWidget(make_button(page, name, caption), k / 3, k % 3);
        ++k;
    }
    grid->setRowStretch(2, 1);
    return grid;
}

// Beside a search's settings: the ultimate strains of the laws in use and the warnings of its
// limit strain against them (law_notes.h).
QVBoxLayout* limit_strain_notes(QWidget* page, Search search) {
    auto* notes = new QVBoxLayout;
    notes->setSpacing(2);
    QLabel* ends = make_label(page, QString(), law_ends_label_name(search));
    ends->setWordWrap(true);
    notes->addWidget(ends);
    notes->addWidget(make_limit_warning_label(page, search));
    notes->addStretch(1);
    return notes;
}

}  // namespace

QWidget* TForm1::build_pm_page() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addLayout(plot_column(page, QCoreApplication::translate("TForm1", "X方向PM曲线(角度=0度)"),
                               QStringLiteral("Image2"), PM_PICTURE, QStringLiteral("Label68")));
    top->addLayout(plot_column(page,
                               QCoreApplication::translate("TForm1", "Y方向PM曲线(角度=90度)"),
                               QStringLiteral("Image3"), PM_PICTURE, QStringLiteral("Label69")));
    top->addStretch(1);
    outer->addLayout(top);

    auto* settings = new QHBoxLayout;
    settings->addWidget(settings_group(page, QCoreApplication::translate("TForm1", "计算参数"),
                                       {"Edit32", "Edit33"}));
    settings->addWidget(settings_group(page, QCoreApplication::translate("TForm1", "迭代设置"),
                                       {"Edit52", "Edit53", "Edit60"}));
    settings->addSpacing(12);
    settings->addLayout(
        button_grid(page, {{"Button2", QCoreApplication::translate("TForm1", "绘制PM")},
                           {"Button9", QCoreApplication::translate("TForm1", "显示内力点")},
                           {"Button5", QCoreApplication::translate("TForm1", "导出文本")},
                           {"Button16", QCoreApplication::translate("TForm1", "保存PMX图片")},
                           {"Button17", QCoreApplication::translate("TForm1", "保存PMY图片")}}));
    settings->addSpacing(12);
    settings->addLayout(limit_strain_notes(page, Search::PM), 1);
    outer->addLayout(settings);
    outer->addLayout(make_progress_row(page, QStringLiteral("ProgressBar1"),
                                       QStringLiteral("CancelPmButton"), &pm_progress_));
    outer->addStretch(1);
    return page;
}

QWidget* TForm1::build_mm_page() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(6);

    auto* level_row = new QHBoxLayout;
    level_row->addWidget(make_label(page, row_caption(QStringLiteral("Edit30"))));
    level_row->addWidget(make_edit(page, QStringLiteral("Edit30"), 90));
    level_row->addWidget(make_button(page, QStringLiteral("Button8"),
                                     QCoreApplication::translate("TForm1", "输入轴力")));
    level_row->addSpacing(30);
    level_row->addWidget(make_label(page, row_caption(QStringLiteral("ComboBox7"))));
    level_row->addWidget(make_combo(page, QStringLiteral("ComboBox7"),
                                    {QCoreApplication::translate("TForm1", "X方向PM曲线"),
                                     QCoreApplication::translate("TForm1", "Y方向PM曲线")}));
    level_row->addStretch(1);
    outer->addLayout(level_row);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(4);
    middle->addLayout(plot_column(page, QString(), QStringLiteral("Image4"), PM_PICTURE,
                                  QStringLiteral("Label74")));
    auto* level_bar = new LevelBar(page);
    level_bar->setObjectName(QStringLiteral("ScrollBar1"));
    level_bar->setRange(0, 100);
    level_bar->setMinimumHeight(PM_PICTURE.height + 2);
    level_bar->setMaximumHeight(PM_PICTURE.height + 2);
    middle->addWidget(level_bar, 0, Qt::AlignTop);
    middle->addLayout(plot_column(page, QString(), QStringLiteral("Image5"), MM_PICTURE,
                                  QStringLiteral("Label73")));
    middle->addStretch(1);
    outer->addLayout(middle);

    auto* settings = new QHBoxLayout;
    settings->addWidget(settings_group(page, QCoreApplication::translate("TForm1", "计算参数"),
                                       {"Edit34", "Edit35", "Edit64"}));
    settings->addWidget(settings_group(page, QCoreApplication::translate("TForm1", "迭代设置"),
                                       {"Edit61", "Edit62", "Edit63"}));
    settings->addSpacing(12);
    settings->addLayout(
        button_grid(page, {{"Button3", QCoreApplication::translate("TForm1", "显示PM曲线")},
                           {"Button7", QCoreApplication::translate("TForm1", "生成MM曲线")},
                           {"Button12", QCoreApplication::translate("TForm1", "显示内力点")},
                           {"Button6", QCoreApplication::translate("TForm1", "导出文本")},
                           {"Button14", QCoreApplication::translate("TForm1", "保存MM图片")}}));
    settings->addSpacing(12);
    settings->addLayout(limit_strain_notes(page, Search::MM), 1);
    outer->addLayout(settings);
    outer->addLayout(make_progress_row(page, QStringLiteral("ProgressBar2"),
                                       QStringLiteral("CancelMmButton"), &mm_progress_));
    outer->addStretch(1);
    return page;
}

}  // namespace zelqor
