/*
 * Drives the building check page: a force file path, an ordered table of rules that give columns
 * and stories a section file, and a design code are edited here, saved to or opened from a
 * building file, and checked. The page text becomes a BuildingDraft through draft(), which throws
 * InputError on anything it cannot take. check_all_members runs the check through the
 * HandlerRunner and commits it to show_check, which fills the results table, the filters, the grid
 * picture and the summary, and starts watching the files it read. From then on, refresh_outdated
 * compares the page and those files with what was checked. Exports and opening a member refuse
 * results that are stale.
 */
#include "ui/building_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <filesystem>

#include "building/building_table.h"
#include "building/label_text.h"
#include "forces/column_forces.h"
#include "names/section_file.h"
#include "plots/building_grid.h"
#include "plots/building_report.h"
#include "plots/report.h"
#include "text/file_io.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/translate.h"
#include "ui/building_design_box.h"
#include "ui/building_results.h"
#include "ui/grid_picture.h"
#include "ui/handler_runner.h"
#include "ui/ui_controls.h"
#include "ui/ui_services.h"

namespace zelqor {

namespace {

QString building_filter() {
    return QCoreApplication::translate("BuildingPage", "Zelqor整楼验算文件 (*.zbld)");
}
QString all_files_filter() { return QCoreApplication::translate("BuildingPage", "所有文件 (*)"); }
// Stands in for the building's name in building_name() while the page has no building path, so an
// unsaved building still has a caption.
QString unsaved_building() {
    return QCoreApplication::translate("BuildingPage", "（未保存的整楼验算）");
}

// The line put before the summary of a check that no longer matches the rules or the files.
QString outdated_line() {
    // refresh_outdated puts this in front of the last summary. The trailing newline keeps the
    // summary on its own lines below it.
    return QCoreApplication::translate(
        "BuildingPage", "已过期：规则、内力文件或截面文件在验算之后已修改，请重新验算。\n");
}

// What a check read of the rules, the same whatever the building file is called.
std::string rules_key(const BuildingDraft& d) {
    // The key starts with the force path. Each rule then adds five fields, each ended by '\n', so
    // a blank field still holds its place and neighbouring fields cannot run together. Rule order
    // is part of the key because the first matching rule decides a member's section.
    std::string key = d.forces + '\n';
    for (const BuildingDraftRule& r : d.rules) {
        key += r.section + '\n' + label_set_text(r.columns) + '\n' + label_set_text(r.stories) +
               '\n' + (r.position ? std::string(design::key_of(*r.position)) : "") + '\n' +
               (r.height ? format_exact(*r.height) : "") + '\n';
    }
    // With no design code nothing is appended, so switching between none and a GB code changes the
    // key.
    if (d.design) key += building_design_json(*d.design).dump();
    return key;
}

// A force file's size and time of change: a check of it is out of date when they change.
std::string file_stamp(const std::string& path) {
    // The error_code overloads keep both calls from throwing. Any failure to read the size or the
    // time makes the stamp "-".
    std::error_code ec1, ec2;
    const auto size = std::filesystem::file_size(path, ec1);
    const auto time = std::filesystem::last_write_time(path, ec2);
    if (ec1 || ec2) return "-";
    // For example, a 20480-byte file gives "20480@" followed by the clock's tick count. The stamp
    // is only compared for equality, so the tick unit does not matter.
    return std::to_string(size) + "@" + std::to_string(time.time_since_epoch().count());
}

// The red used for a rule's section cell that names an unreadable file. It matches the style sheet
// given to the force edit in mark_missing_files.
const QColor kMissingFile(220, 0, 0);

// The title of the results, which says when they are out of date.
QString results_title(bool outdated) {
    return outdated ? QCoreApplication::translate("BuildingPage", "验算结果（已过期，请重新验算）")
                    : QCoreApplication::translate("BuildingPage", "验算结果（双击一行打开该柱）");
}
// Column indexes of the rules table. kRuleColumnCount must stay last because it sizes the table
// when it is created.
enum RuleColumn {
    kRuleSection = 0,
    kRuleColumns = 1,
    kRuleStories = 2,
    kRulePosition = 3,
    kRuleHeight = 4,
    kRuleColumnCount = 5
};

// A rule's member length as its cell holds it: blank for the distance between the end stations.
std::optional<double> member_height_of_text(const QString& text, int rule) {
    // Blank after trimming means no length, so the member's end-station distance is used.
    // Otherwise the text must parse as a real number above zero. Written as !(height > 0.0), the
    // test also refuses NaN. For example, " 3600 " gives 3600, while "0" or "-5" throws an error
    // naming the rule.
    if (text.trimmed().isEmpty()) return std::nullopt;
    double height = 0.0;
    if (!try_parse_real(text.trimmed().toStdString(), height) || !(height > 0.0)) {
        throw InputError(text::fill(
            QCoreApplication::translate(
                "BuildingPage",
                "第 %1 条规则的长度“%2”无效：应为大于 0 的数（mm），或留空取构件两端测站的距离。")
                .toStdString(),
            {format_int(rule), text.trimmed().toStdString()}));
    }
    return height;
}

// A cell that was never given an item reads as an empty string, the same as a blank cell.
QString text_of(QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

}  // namespace

// A two-by-two grid: rules and run controls on top, results and picture below. The left column
// gets 5 parts of the width to the right's 3, and the lower row takes all spare height.
BuildingPage::BuildingPage(HandlerRunner* runner, QWidget* parent)
    : QWidget(parent), runner_(runner) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);
    grid->addWidget(build_building_group(), 0, 0);
    grid->addWidget(build_run_group(), 0, 1);
    grid->addWidget(build_results_group(), 1, 0);
    grid->addWidget(build_picture_group(), 1, 1);
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(1, 1);

    // A section or force file saved after the check (by this program or another) outdates it. A
    // file saved by a rename is a new file: it is watched again.
    watcher_ = new QFileSystemWatcher(this);
    // A path that has dropped out of the watcher but exists again was replaced, for example by a
    // save through a rename, so it is added back. Either way the staleness is checked again.
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
        if (!watcher_->files().contains(path) && std::filesystem::exists(path.toStdString()))
            watcher_->addPath(path);
        refresh_outdated();
    });
}

// Files may have changed while the page was hidden, so each show marks them again and rechecks
// staleness.
void BuildingPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    mark_missing_files();
    refresh_outdated();
}

QWidget* BuildingPage::build_building_group() {
    QGroupBox* group = make_group(this, QCoreApplication::translate("BuildingPage", "整楼与规则"));
    auto* box = new QVBoxLayout(group);
    auto* files = new QHBoxLayout;
    files->addWidget(make_button(group, QStringLiteral("OpenBuildingButton"),
                                 QCoreApplication::translate("BuildingPage", "打开整楼文件…"), this,
                                 &BuildingPage::open_building));
    files->addWidget(make_button(group, QStringLiteral("SaveBuildingButton"),
                                 QCoreApplication::translate("BuildingPage", "保存整楼文件…"), this,
                                 &BuildingPage::save_building));
    files->addStretch(1);
    box->addLayout(files);
    auto* force_row = new QHBoxLayout;
    force_row->addWidget(make_label(group, QCoreApplication::translate("BuildingPage", "内力文件"),
                                    QStringLiteral("BuildingForceFileLabel")));
    forces_ = new QLineEdit(group);
    forces_->setObjectName(QStringLiteral("BuildingForceFileEdit"));
    forces_->setPlaceholderText(
        QCoreApplication::translate("BuildingPage", "ETABS 柱内力表（CSV）"));
    force_row->addWidget(forces_, 1);
    force_row->addWidget(make_button(group, QStringLiteral("ChooseForceFileButton"),
                                     QCoreApplication::translate("BuildingPage", "浏览…"), this,
                                     &BuildingPage::choose_force_file));
    box->addLayout(force_row);
    // The column count and header order follow RuleColumn, which draft() and add_rule_row also
    // index by.
    rules_ = new QTableWidget(0, kRuleColumnCount, group);
    rules_->setObjectName(QStringLiteral("BuildingRulesTable"));
    rules_->setHorizontalHeaderLabels({QCoreApplication::translate("BuildingPage", "截面文件"),
                                       QCoreApplication::translate("BuildingPage", "柱号"),
                                       QCoreApplication::translate("BuildingPage", "楼层"),
                                       QCoreApplication::translate("BuildingPage", "柱位置"),
                                       QCoreApplication::translate("BuildingPage", "长度(mm)")});
    rules_->horizontalHeader()->setSectionResizeMode(kRuleSection, QHeaderView::Stretch);
    rules_->setColumnWidth(kRuleColumns, 130);
    rules_->setColumnWidth(kRuleStories, 110);
    rules_->setColumnWidth(kRulePosition, 100);
    rules_->setColumnWidth(kRuleHeight, 90);
    rules_->verticalHeader()->setDefaultSectionSize(20);
    rules_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rules_->setSelectionMode(QAbstractItemView::SingleSelection);
    rules_->setToolTip(QCoreApplication::translate(
        "BuildingPage",
        "规则按顺序匹配，第一条覆盖某构件的规则决定其截面。柱号和楼层用逗号隔开，范围用 ~ 连接，如 “C1, C3~C8”、“L1~L10”；留空表示全部。柱位置（中柱、边柱、角柱、框支柱）和长度（二阶效应的计算长度，mm）只用于设计规范验算，留空取整楼的柱位置和构件两端测站的距离。"));
    rules_->setMinimumHeight(110);
    box->addWidget(rules_, 1);
    auto* rule_buttons = new QHBoxLayout;
    rule_buttons->addWidget(make_button(group, QStringLiteral("AddRuleButton"),
                                        QCoreApplication::translate("BuildingPage", "添加规则…"),
                                        this, &BuildingPage::add_rule));
    rule_buttons->addWidget(make_button(group, QStringLiteral("DeleteRuleButton"),
                                        QCoreApplication::translate("BuildingPage", "删除规则"),
                                        this, &BuildingPage::delete_rule));
    rule_buttons->addWidget(make_button(group, QStringLiteral("MoveRuleUpButton"),
                                        QCoreApplication::translate("BuildingPage", "上移"), this,
                                        &BuildingPage::move_rule_up));
    rule_buttons->addWidget(make_button(group, QStringLiteral("MoveRuleDownButton"),
                                        QCoreApplication::translate("BuildingPage", "下移"), this,
                                        &BuildingPage::move_rule_down));
    rule_buttons->addStretch(1);
    box->addLayout(rule_buttons);

    // Any edit of the force path or a rule cell recolours unreadable files and rechecks staleness.
    // While show_draft is filling, refresh_outdated returns at once; the marking still runs.
    const auto edited = [this] {
        mark_missing_files();
        refresh_outdated();
    };
    connect(forces_, &QLineEdit::textChanged, this, edited);
    connect(rules_, &QTableWidget::itemChanged, this, edited);
    return group;
}

QWidget* BuildingPage::build_run_group() {
    QGroupBox* group = make_group(this, QCoreApplication::translate("BuildingPage", "验算"));
    auto* box = new QVBoxLayout(group);
    design_box_ = new BuildingDesignBox(group);
    box->addWidget(design_box_);
    // Changes made by show_draft through show_design are ignored; show_draft refreshes once itself
    // when it has finished.
    connect(design_box_, &BuildingDesignBox::changed, this, [this] {
        if (!filling_) refresh_outdated();
    });
    box->addWidget(make_button(group, QStringLiteral("CheckBuildingButton"),
                               QCoreApplication::translate("BuildingPage", "开始验算"), this,
                               &BuildingPage::check_all_members));
    box->addLayout(make_progress_row(group, QStringLiteral("BuildingProgressBar"),
                                     QStringLiteral("CancelBuildingButton"), &progress_));
    connect(progress_.cancel, &QPushButton::clicked, this, &BuildingPage::cancel_check);
    summary_ = make_label(group, QCoreApplication::translate("BuildingPage", "尚未验算。"),
                          QStringLiteral("BuildingSummaryLabel"));
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->addWidget(summary_, 1);
    auto* exports = new QHBoxLayout;
    exports->addWidget(make_button(group, QStringLiteral("ExportBuildingCsvButton"),
                                   QCoreApplication::translate("BuildingPage", "导出CSV…"), this,
                                   &BuildingPage::export_table_csv));
    exports->addWidget(make_button(group, QStringLiteral("ExportBuildingPdfButton"),
                                   QCoreApplication::translate("BuildingPage", "导出PDF…"), this,
                                   &BuildingPage::export_chapter_pdf));
    exports->addStretch(1);
    box->addLayout(exports);
    return group;
}

QWidget* BuildingPage::build_results_group() {
    QGroupBox* group = make_group(this, results_title(false));
    // Kept so refresh_outdated can retitle the group when the results go stale.
    results_group_ = group;
    auto* box = new QVBoxLayout(group);
    auto* filters = new QHBoxLayout;
    filters->addWidget(make_label(group, QCoreApplication::translate("BuildingPage", "楼层"),
                                  QStringLiteral("StoryFilterLabel")));
    story_filter_ = new QComboBox(group);
    story_filter_->setObjectName(QStringLiteral("StoryFilter"));
    story_filter_->setMinimumWidth(90);
    filters->addWidget(story_filter_);
    filters->addSpacing(12);
    filters->addWidget(make_label(group, QCoreApplication::translate("BuildingPage", "柱号"),
                                  QStringLiteral("ColumnFilterLabel")));
    column_filter_ = new QComboBox(group);
    column_filter_->setObjectName(QStringLiteral("ColumnFilter"));
    column_filter_->setMinimumWidth(90);
    filters->addWidget(column_filter_);
    filters->addSpacing(12);
    filters->addWidget(make_label(group,
                                  QCoreApplication::translate("BuildingPage", "不满足的验算"),
                                  QStringLiteral("FailedCheckFilterLabel")));
    failed_check_filter_ = new QComboBox(group);
    failed_check_filter_->setObjectName(QStringLiteral("FailedCheckFilter"));
    failed_check_filter_->setMinimumWidth(120);
    // Holds only "全部" and stays disabled until show_check finds a design check that some member
    // fails.
    failed_check_filter_->addItem(QCoreApplication::translate("BuildingPage", "全部"));
    failed_check_filter_->setEnabled(false);
    filters->addWidget(failed_check_filter_);
    filters->addStretch(1);
    box->addLayout(filters);
    results_ = new BuildingResults(QStringLiteral("BuildingResultsTable"), group);
    box->addWidget(results_, 1);
    // Index 0 of each filter is "全部", and index k+1 is the k-th story or column of the last check.
    // story_filter_chosen subtracts one, so "全部" becomes -1.
    for (QComboBox* filter : {story_filter_, column_filter_})
        filter->addItem(QCoreApplication::translate("BuildingPage", "全部"));
    connect(story_filter_, &QComboBox::activated, this, &BuildingPage::story_filter_chosen);
    connect(column_filter_, &QComboBox::activated, this, &BuildingPage::column_filter_chosen);
    connect(failed_check_filter_, &QComboBox::activated, this,
            &BuildingPage::failed_check_filter_chosen);
    connect(results_, &BuildingResults::member_activated, this, &BuildingPage::open_member);
    return group;
}

QWidget* BuildingPage::build_picture_group() {
    QGroupBox* group = make_group(
        this, QCoreApplication::translate("BuildingPage", "比值分布（单击筛选，双击打开）"));
    auto* box = new QVBoxLayout(group);
    auto* scroll = new QScrollArea(group);
    picture_ = new GridPicture(QStringLiteral("BuildingGridPicture"), scroll);
    scroll->setWidget(picture_);
    // The picture keeps the size of its image, and the scroll area scrolls it rather than
    // shrinking it.
    scroll->setWidgetResizable(false);
    box->addWidget(scroll, 1);
    connect(picture_, &GridPicture::mouse_pressed, this, &BuildingPage::grid_clicked);
    connect(picture_, &GridPicture::double_clicked, this, &BuildingPage::grid_double_clicked);

    return group;
}

void BuildingPage::handle(const std::function<void()>& body) { runner_->run(body); }

QString BuildingPage::building_name() const {
    return building_path_.isEmpty() ? unsaved_building() : building_path_;
}

// Reads the page into a draft, throwing InputError for a blank force path, an empty table, or a
// rule without a section file. Rules are numbered from 1 (row + 1) in every message. Paths are
// kept as typed, not resolved. The design box is read last and can also throw.
BuildingDraft BuildingPage::draft() const {
    BuildingDraft d;
    d.forces = forces_->text().trimmed().toStdString();
    if (d.forces.empty()) {
        throw InputError(QCoreApplication::translate(
                             "BuildingPage",
                             "还没有内力文件：请按“浏览…”选择 ETABS 导出的柱内力表（CSV 文件）。")
                             .toStdString());
    }
    if (rules_->rowCount() == 0) {
        throw InputError(
            QCoreApplication::translate("BuildingPage",
                                        "还没有规则：请按“添加规则…”为柱选择截面文件（.zsec）。")
                .toStdString());
    }
    for (int r = 0; r < rules_->rowCount(); ++r) {
        BuildingDraftRule rule;
        rule.section = text_of(rules_, r, kRuleSection).toStdString();
        if (rule.section.empty()) {
            throw InputError(text::fill(
                QCoreApplication::translate(
                    "BuildingPage",
                    "第 %1 条规则没有截面文件：请在“截面文件”一栏写明截面文件（.zsec）的路径。")
                    .toStdString(),
                {format_int(r + 1)}));
        }
        rule.columns = parse_label_text(text_of(rules_, r, kRuleColumns).toStdString(),
                                        LabelKind::Column, r + 1);
        rule.stories = parse_label_text(text_of(rules_, r, kRuleStories).toStdString(),
                                        LabelKind::Story, r + 1);
        rule.position = column_position_of_text(text_of(rules_, r, kRulePosition), r + 1);
        rule.height = member_height_of_text(text_of(rules_, r, kRuleHeight), r + 1);
        d.rules.push_back(std::move(rule));
    }
    d.design = design_box_->design();
    return d;
}

// Every cell gets an item, even a blank one, so text_of and mark_missing_files find each cell. The
// section cell's tooltip starts as its full path; mark_missing_files may replace it.
void BuildingPage::add_rule_row(const QString& section, const QString& columns,
                                const QString& stories, const QString& position,
                                const QString& height) {
    const int row = rules_->rowCount();
    rules_->insertRow(row);
    rules_->setItem(row, kRuleSection, new QTableWidgetItem(section));
    rules_->setItem(row, kRuleColumns, new QTableWidgetItem(columns));
    rules_->setItem(row, kRuleStories, new QTableWidgetItem(stories));
    rules_->setItem(row, kRulePosition, new QTableWidgetItem(position));
    rules_->setItem(row, kRuleHeight, new QTableWidgetItem(height));
    rules_->item(row, kRuleSection)->setToolTip(section);
}

// filling_ suppresses staleness checks while the force path, rows and design code are set one by
// one. Otherwise the half-filled page would be compared with the last check. One marking and one
// refresh follow at the end.
void BuildingPage::show_draft(const BuildingDraft& d) {
    filling_ = true;
    forces_->setText(QString::fromStdString(d.forces));
    rules_->setRowCount(0);
    for (const BuildingDraftRule& rule : d.rules) {
        add_rule_row(QString::fromStdString(rule.section),
                     QString::fromStdString(label_set_text(rule.columns)),
                     QString::fromStdString(label_set_text(rule.stories)),
                     column_position_text(rule.position),
                     rule.height ? QString::fromStdString(format_exact(*rule.height)) : QString());
    }
    design_box_->show_design(d.design);
    filling_ = false;
    mark_missing_files();
    refresh_outdated();
}

// The same draft with every path resolved against the building file's folder, so the key compares
// the files meant, not how their paths are spelled. It throws InputError just as draft() does.
std::string BuildingPage::current_rules() const {
    BuildingDraft now = draft();
    now.forces = resolved(QString::fromStdString(now.forces));
    for (BuildingDraftRule& r : now.rules) r.section = resolved(QString::fromStdString(r.section));
    return rules_key(now);
}

// A relative path is joined to the folder of the building file. For example, "s.zsec" with the
// building at /p/b.zbld gives /p/s.zsec. An absolute path, or any path while the building is
// unsaved, is only trimmed.
std::string BuildingPage::resolved(const QString& path) const {
    const std::filesystem::path p(path.trimmed().toStdString());
    if (p.is_absolute() || building_path_.isEmpty()) return p.string();
    return (std::filesystem::path(building_path_.toStdString()).parent_path() / p).string();
}

// A blank path is never marked. Any other path is resolved and checked with not_a_regular_file. A
// non-empty reason turns the text red and sets a tooltip of the reason, a newline and the path.
// Otherwise the normal colour returns and the tooltip is just the path.
void BuildingPage::mark_missing_files() {
    const QSignalBlocker block(rules_);  // a colour is no edit
    const auto mark = [this](const QString& path, const std::function<void(bool, QString)>& show) {
        const std::string why =
            path.trimmed().isEmpty() ? std::string() : not_a_regular_file(resolved(path));
        show(!why.empty(),
             why.empty() ? path
                         : QString::fromStdString(text::fill(
                               QCoreApplication::translate(
                                   "BuildingPage", "无法读取这个文件（%1）：请改正路径或重新选择。")
                                   .toStdString(),
                               {why})) +
                               QLatin1Char('\n') + path);
    };
    for (int r = 0; r < rules_->rowCount(); ++r) {
        QTableWidgetItem* item = rules_->item(r, kRuleSection);
        if (item == nullptr) continue;
        mark(item->text(), [&](bool missing, const QString& tip) {
            item->setForeground(missing ? kMissingFile : palette().color(QPalette::Text));
            item->setToolTip(tip);
        });
    }
    mark(forces_->text(), [&](bool missing, const QString& tip) {
        forces_->setStyleSheet(missing ? QStringLiteral("color: rgb(220, 0, 0);") : QString());
        forces_->setToolTip(tip);
    });
}

// Nothing happens while filling or before the first check. The page counts as stale if any of
// these differ from the check, tested in order: the resolved rules key, the force file's stamp, or
// any section file's input texts. It stops at the first difference, and a section file that no
// longer reads also counts. Stale results are greyed out, retitled, marked on the picture, and led
// by the outdated line in orange. Current results get back the summary's own colour.
void BuildingPage::refresh_outdated() {
    if (filling_ || !check_) return;
    bool old = false;
    try {
        old = current_rules() != checked_rules_;
    } catch (const InputError&) {
        // A page whose text draft() refuses cannot be what was checked, so it counts as stale
        // rather than failing.
        old = true;  // a text the rules cannot take is not what was checked
    }
    old = old || file_stamp(checked_file_->forces) != checked_stamp_;
    for (const BuildingRule& rule : checked_file_->rules) {
        if (old) break;
        try {
            old = read_section_file(rule.path).inputs.texts() != rule.inputs.texts();
        } catch (const InputError&) {
            old = true;
        }
    }
    outdated_ = old;
    results_->setEnabled(!old);
    results_group_->setTitle(results_title(old));
    picture_->set_outdated(old);
    summary_->setStyleSheet(old ? QStringLiteral("color: rgb(200, 80, 0);") : check_style_);
    summary_->setText(old ? outdated_line() + check_summary_ : check_summary_);
}

// Guards anything that uses the last check. It throws when there is no check yet, or when
// refresh_outdated last found it stale.
void BuildingPage::require_current() const {
    if (!check_)
        throw InputError(
            QCoreApplication::translate("BuildingPage", "还没有验算结果：请先按“开始验算”。")
                .toStdString());
    if (outdated_)
        throw InputError(
            QCoreApplication::translate(
                "BuildingPage",
                "验算结果已过期：规则、内力文件或截面文件在验算之后已修改。请先按“开始验算”重新验算。")
                .toStdString());
}

// The files the last check read: the force file, the building file if one is saved, and each
// rule's section file numbered as in the check. Exports pass these to check_output_files along
// with their own output path. Before any check the list is empty.
std::vector<NamedFile> BuildingPage::checked_inputs() const {
    std::vector<NamedFile> inputs;
    if (!checked_file_) return inputs;
    inputs.push_back({QCoreApplication::translate("BuildingPage", "内力文件").toStdString(),
                      checked_file_->forces});
    if (!building_path_.isEmpty()) {
        inputs.push_back({QCoreApplication::translate("BuildingPage", "整楼验算文件").toStdString(),
                          building_path_.toStdString()});
    }
    for (const BuildingRule& rule : checked_file_->rules) {
        inputs.push_back(
            {text::fill(QCoreApplication::translate("BuildingPage", "第 %1 条规则的截面文件")
                            .toStdString(),
                        {format_int(rule.number)}),
             rule.path});
    }
    return inputs;
}

// The building path is set only after the file has read, so a failed read leaves the page as it
// was. It is set before show_draft so that resolved(), used while marking and refreshing, works
// from the new file's folder.
void BuildingPage::open_building() {
    handle([&] {
        const auto path = ui_services().open_file(
            this, QCoreApplication::translate("BuildingPage", "打开整楼验算文件"),
            building_filter() + QStringLiteral(";;") + all_files_filter());
        if (!path) return;
        // The rules as the file writes them: a force or section file that is missing is marked
        // on the page to be put right, and the check refuses it until then.
        const BuildingDraft d = read_building_draft(path->toStdString());
        building_path_ = *path;
        show_draft(resolved_draft(d, path->toStdString()));
    });
}

void BuildingPage::save_building() {
    handle([&] {
        // The page is read first, so an invalid page is refused before the save dialog opens.
        const BuildingDraft d = draft();
        const QString suggested = building_path_.isEmpty()
                                      ? QCoreApplication::translate("BuildingPage", "整楼验算.zbld")
                                      : building_path_;
        const auto path = ui_services().save_file(
            this, QCoreApplication::translate("BuildingPage", "保存整楼验算文件"),
            building_filter(), suggested, QStringLiteral("zbld"));
        if (!path) return;
        // The inputs are resolved against the building path in use before this save, the folder
        // the paths were typed for.
        std::vector<NamedFile> inputs = {
            {QCoreApplication::translate("BuildingPage", "内力文件").toStdString(),
             resolved(QString::fromStdString(d.forces))}};
        for (size_t k = 0; k < d.rules.size(); ++k) {
            inputs.push_back(
                {text::fill(QCoreApplication::translate("BuildingPage", "第 %1 条规则的截面文件")
                                .toStdString(),
                            {format_int(static_cast<long long>(k) + 1)}),
                 resolved(QString::fromStdString(d.rules[k].section))});
        }
        check_output_files(
            {{QCoreApplication::translate("BuildingPage", "整楼验算文件").toStdString(),
              path->toStdString()}},
            inputs);
        // The text is built for the new path. building_path_ changes only after the write
        // succeeds, so a failed save keeps the old path.
        write_file_atomically(path->toStdString(), building_file_text(d, path->toStdString()));
        building_path_ = *path;
    });
}

void BuildingPage::choose_force_file() {
    handle([&] {
        const auto path = ui_services().open_file(
            this, QCoreApplication::translate("BuildingPage", "选择ETABS柱内力表"),
            QCoreApplication::translate("BuildingPage", "CSV文件 (*.csv)") + QStringLiteral(";;") +
                all_files_filter());
        // Setting the text fires textChanged, which marks the file and checks staleness.
        if (path) forces_->setText(*path);
    });
}

void BuildingPage::add_rule() {
    handle([&] {
        const auto path = ui_services().open_file(
            this, QCoreApplication::translate("BuildingPage", "选择截面文件"),
            QCoreApplication::translate("BuildingPage", "Zelqor截面文件 (*.zsec)") +
                QStringLiteral(";;") + all_files_filter());
        if (!path) return;
        // Position and height are left blank, meaning the building's own column position and the
        // end-station distance. The new row is selected so that delete and move act on it.
        add_rule_row(*path, QString(), QString());
        rules_->selectRow(rules_->rowCount() - 1);
        mark_missing_files();
        refresh_outdated();
    });
}

// Without a selected row this does nothing. Removing a rule changes the rules key, so staleness is
// checked again.
void BuildingPage::delete_rule() {
    const int row = rules_->currentRow();
    if (row < 0) return;
    rules_->removeRow(row);
    refresh_outdated();
}

// Swaps the selected rule with its neighbour, for example row 2 with row 1 for step -1. A move
// past either end, or with no selection, does nothing. takeItem moves the items themselves, so
// colours and tooltips go with them. The moved rule stays selected, so repeated presses keep
// moving it. The order matters because the first matching rule decides.
void BuildingPage::move_rule(int step) {
    const int row = rules_->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= rules_->rowCount()) return;
    for (int column = 0; column < rules_->columnCount(); ++column) {
        QTableWidgetItem* a = rules_->takeItem(row, column);
        QTableWidgetItem* b = rules_->takeItem(to, column);
        rules_->setItem(row, column, b);
        rules_->setItem(to, column, a);
    }
    rules_->selectRow(to);
    refresh_outdated();
}

void BuildingPage::move_rule_up() { move_rule(-1); }
void BuildingPage::move_rule_down() { move_rule(+1); }

void BuildingPage::check_all_members() {
    handle([&] {
        // The first stage reads the page, loads the building, and takes the rules key and the
        // force stamp. It returns the work, which runs run_building_check with progress and then
        // returns a commit. The commit stores these values and shows the check.
        runner_->run_in_background(progress_.bar, progress_.cancel, [this] {
            // Every text is read and every file opened before the work starts. A refusal
            // names a rule as it stands on the page.
            const QString name = building_name();
            const BuildingDraft d = draft();
            auto file = std::make_shared<const BuildingFile>(
                load_building(written_draft(d, name.toStdString()), name.toStdString(), &d));
            // The key and stamp are taken before the work starts. An edit made while the check
            // runs therefore shows the new results as stale as soon as show_check refreshes.
            const std::string rules = current_rules();
            const std::string stamp = file_stamp(file->forces);
            const QString forces = forces_->text().trimmed();
            return [this, file, name, forces, rules, stamp,
                    cache = cache_](BackgroundTask& task) -> HandlerRunner::Commit {
                auto check = std::make_shared<const BuildingCheck>(run_building_check(
                    *file, *cache, QThread::idealThreadCount(), &task.progress()));
                return [this, check, file, name, forces, rules, stamp] {
                    checked_building_ = name;
                    checked_forces_ = forces;
                    checked_rules_ = rules;
                    checked_stamp_ = stamp;
                    show_check(check, file);
                };
            };
        });
    });
}

void BuildingPage::cancel_check() { runner_->cancel(); }

// Takes over the check and the file it read. Both filters are rebuilt from the check's stories and
// columns, so their indexes match the grid and the results table.
void BuildingPage::show_check(std::shared_ptr<const BuildingCheck> check,
                              std::shared_ptr<const BuildingFile> file) {
    check_ = std::move(check);
    checked_file_ = std::move(file);
    const BuildingCheck& c = *check_;
    results_->show_check(check_);
    for (QComboBox* filter : {story_filter_, column_filter_}) {
        filter->clear();
        filter->addItem(QCoreApplication::translate("BuildingPage", "全部"));
    }
    for (const std::string& s : c.forces.stories) story_filter_->addItem(QString::fromStdString(s));
    for (const std::string& l : c.forces.columns)
        column_filter_->addItem(QString::fromStdString(l));
    // The checks some member fails, each once, in the order of the checks.
    failed_check_filter_->clear();
    failed_check_filter_->addItem(QCoreApplication::translate("BuildingPage", "全部"));
    // For each design check key, in the order design_check_keys gives, members are scanned until
    // one fails that check. Its name becomes an entry whose data is the key. The filter is enabled
    // only when at least one such entry exists beyond "全部".
    for (const std::string_view key : design_check_keys()) {
        std::string named;
        for (const MemberCheck& m : c.members) {
            if (!m.verdict || !named.empty()) continue;
            design::for_each_check(
                *m.verdict, [&](const design::CheckResult& r, const std::string&) {
                    if (named.empty() && r.key == key && r.verdict == design::Verdict::fail)
                        named = r.name;
                });
        }
        if (!named.empty())
            failed_check_filter_->addItem(
                QString::fromStdString(named),
                QString::fromUtf8(key.data(), static_cast<int>(key.size())));
    }
    failed_check_filter_->setEnabled(failed_check_filter_->count() > 1);
    picture_->set_picture(draw_building_grid(c).image());
    check_style_ = c.failing > 0 ? QStringLiteral("color: rgb(220, 0, 0);") : QString();
    std::string text =
        text::fill(QCoreApplication::translate("BuildingPage",
                                               "内力行 %1 行，截面 %2 种，已验算构件 %3 个。")
                       .toStdString(),
                   {format_int(c.forces.rows.size()), format_int(c.sections.size()),
                    format_int(c.members.size())}) +
        "\n";
    // The first member is reported as the worst. With a design code and a governing check it names
    // the check and its combination, using "截面" when the combination is blank. With no members
    // only the count is given. Otherwise the governing load case and P-M-M ratio are given.
    if (c.design && !c.members.empty() && c.members.front().verdict &&
        c.members.front().verdict->governing) {
        const MemberCheck& worst = c.members.front();
        const design::GbMemberVerdict& v = *worst.verdict;
        text += text::fill(
            QCoreApplication::translate(
                "BuildingPage",
                "设计验算不满足的构件 %1 个；最不利：楼层 %2，柱 %3，%4（%5），利用率 %6。")
                .toStdString(),
            {format_int(c.failing), story_of(c, worst.story), column_of(c, worst.column),
             v.governing->name,
             v.governing_combination.empty()
                 ? QCoreApplication::translate("BuildingPage", "截面").toStdString()
                 : v.governing_combination,
             utilisation_text(worst)});
    } else if (c.members.empty()) {
        text += text::fill(
            QCoreApplication::translate("BuildingPage", "比值大于 1 的构件 %1 个。").toStdString(),
            {format_int(c.failing)});
    } else {
        const MemberCheck& worst = c.members.front();
        text += text::fill(
            QCoreApplication::translate(
                "BuildingPage", "比值大于 1 的构件 %1 个；最不利：楼层 %2，柱 %3，%4，比值 %5。")
                .toStdString(),
            {format_int(c.failing), story_of(c, worst.story), column_of(c, worst.column),
             case_of(c, governing_row(c, worst)), ratio_text(worst.governing)});
    }
    // Members no rule covers, rules that matched nothing, and section warnings each add their own
    // lines.
    if (!c.uncovered.empty()) {
        text += '\n';
        text += text::fill(QCoreApplication::translate(
                               "BuildingPage", "没有规则覆盖、未验算的构件 %1 个（表末灰色行）。")
                               .toStdString(),
                           {format_int(c.uncovered.size())});
    }
    for (const UnusedRule& u : c.unused_rules) text += '\n' + unused_rule_text(u);
    for (const SectionUse& s : c.sections) {
        if (!s.warning.empty()) {
            text += '\n';
            text += text::fill(
                QCoreApplication::translate("BuildingPage", "截面“%1”：%2").toStdString(),
                {s.section, s.warning});
        }
    }
    check_summary_ = QString::fromStdString(text);
    // The files it read are watched: a section file saved later outdates it.
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    QStringList watched = {QString::fromStdString(checked_file_->forces)};
    for (const BuildingRule& rule : checked_file_->rules)
        watched << QString::fromStdString(rule.path);
    watcher_->addPaths(watched);
    // Cleared before refresh_outdated, which returns at once when the page is filling; the page
    // then starts as current until the next refresh finds otherwise.
    outdated_ = false;
    refresh_outdated();
}

void BuildingPage::story_filter_chosen() {
    // Filter index minus one, so "全部" at index 0 becomes -1. Both filters are passed each time,
    // since either can change.
    results_->set_filter(story_filter_->currentIndex() - 1, column_filter_->currentIndex() - 1);
}
void BuildingPage::column_filter_chosen() { story_filter_chosen(); }
void BuildingPage::failed_check_filter_chosen() {
    // "全部" carries no data and gives an empty string. Other entries give the check key stored in
    // show_check.
    results_->set_failed_check_filter(failed_check_filter_->currentData().toString());
}

// A grid cell's story and column index the same lists as the filters, hence the +1.
// setCurrentIndex does not emit activated, so the filter is applied directly.
void BuildingPage::grid_clicked(int x, int y) {
    if (!check_) return;
    const auto cell = building_grid_cell(*check_, x, y);
    if (!cell) return;
    story_filter_->setCurrentIndex(cell->story + 1);
    column_filter_->setCurrentIndex(cell->column + 1);
    story_filter_chosen();
}

void BuildingPage::grid_double_clicked(int x, int y) {
    if (!check_) return;
    const auto cell = building_grid_cell(*check_, x, y);
    if (!cell) return;
    // Opens each member in the clicked cell. k is the member's index in the check, which
    // open_member expects.
    for (size_t k = 0; k < check_->members.size(); ++k) {
        const MemberCheck& m = check_->members[k];
        if (m.story == cell->story && m.column == cell->column) open_member(static_cast<int>(k));
    }
}

void BuildingPage::open_member(int member) {
    handle([&] {
        // Also guards the grid double-click, which stays live while the disabled results table
        // does not.
        require_current();
        const BuildingCheck& c = *check_;
        const MemberCheck& m = c.members[static_cast<size_t>(member)];
        // The caption uses the force path as it was typed when the check ran, not as the page now
        // shows it.
        const QString caption =
            QCoreApplication::translate("BuildingPage", "%1（楼层 %2，柱 %3）")
                .arg(checked_forces_, QString::fromStdString(story_of(c, m.story)),
                     QString::fromStdString(column_of(c, m.column)));
        // Rule numbers start at 1, so rule n is at index n - 1 of the checked file's rules.
        const BuildingRule& rule = checked_file_->rules[static_cast<size_t>(m.rule - 1)];
        emit member_opened(QString::fromStdString(rule.path),
                           member_force_table(c.forces, m.story, m.column), caption, m.governing.P);
    });
}

void BuildingPage::export_table_csv() {
    handle([&] {
        require_current();
        const auto path = ui_services().save_file(
            this, QCoreApplication::translate("BuildingPage", "导出验算结果"),
            QCoreApplication::translate("BuildingPage", "CSV文件 (*.csv)"),
            QCoreApplication::translate("BuildingPage", "整楼验算.csv"), QStringLiteral("csv"));
        if (!path) return;
        // The CSV comes from the current check only, after its output path has been tested against
        // the files the check read.
        check_output_files({{"CSV", path->toStdString()}}, checked_inputs());
        write_file_atomically(path->toStdString(), building_csv_text(*check_));
    });
}

void BuildingPage::export_chapter_pdf() {
    handle([&] {
        require_current();
        const auto path = ui_services().save_file(
            this, QCoreApplication::translate("BuildingPage", "导出整楼验算报告"),
            QCoreApplication::translate("BuildingPage", "PDF文件 (*.pdf)"),
            QCoreApplication::translate("BuildingPage", "整楼验算.pdf"), QStringLiteral("pdf"));
        if (!path) return;
        check_output_files({{"PDF", path->toStdString()}}, checked_inputs());
        // The report is titled with the building name and the force path as they were when the
        // check ran.
        write_report_file(path->toStdString(),
                          building_report(*check_, checked_building_.toStdString(),
                                          checked_forces_.toStdString(), report_date_today()));
    });
}

}  // namespace zelqor
