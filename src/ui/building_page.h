#pragma once
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "building/building_check.h"
#include "building/building_file.h"
#include "building/surface_cache.h"
#include "text/file_io.h"
#include "ui/ui_controls.h"

class QComboBox;
class QGroupBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace zelqor {

class BuildingDesignBox;
class BuildingResults;
class GridPicture;
class HandlerRunner;

// The page "整楼验算": a building as a force file and an ordered list of rules (section file,
// column labels, stories), opened from and saved to a building file; the check of every member
// with progress and cancel; the result table with its filters, the story-by-column picture of
// the ratios, and their export as CSV and as a PDF chapter. The sections' surfaces stay in the
// page's cache, so a second check of changed forces generates none. A member double-clicked in
// the table or the picture is handed to the window to open.
class BuildingPage : public QWidget {
    Q_OBJECT
   public:
    BuildingPage(HandlerRunner* runner, QWidget* parent = nullptr);

    // The check on show (nothing before the first).
    const BuildingCheck* check() const { return check_.get(); }
    // Whether the check on show no longer matches the rules, the force file or a section file.
    bool outdated() const { return outdated_; }
    // How many surfaces the page's cache has generated.
    int surfaces_generated() const { return cache_->generated(); }

   signals:
    // Open the section file `section` with the member's own force table `forces` (an ETABS
    // table of its rows); `caption` names the member for the window, `governing_P` is the axial
    // force (kN) of its governing row.
    void member_opened(const QString& section, const std::string& forces, const QString& caption,
                       double governing_P);

   public slots:
    void open_building();       // 打开整楼文件…
    void save_building();       // 保存整楼文件…
    void choose_force_file();   // 内力文件 浏览…
    void add_rule();            // 添加规则…
    void delete_rule();         // 删除规则
    void move_rule_up();        // 上移
    void move_rule_down();      // 下移
    void check_all_members();   // 开始验算
    void cancel_check();        // 取消
    void export_table_csv();    // 导出CSV…
    void export_chapter_pdf();  // 导出PDF…
    void story_filter_chosen();
    void column_filter_chosen();
    void failed_check_filter_chosen();
    void grid_clicked(int x, int y);
    void grid_double_clicked(int x, int y);

   protected:
    void showEvent(QShowEvent* event) override;

   private:
    QWidget* build_building_group();
    QWidget* build_run_group();
    QWidget* build_results_group();
    QWidget* build_picture_group();
    void handle(const std::function<void()>& body);

    // The building as the page holds it, every label text read; InputError for a text the
    // rules cannot take, naming the rule and the column.
    BuildingDraft draft() const;
    void show_draft(const BuildingDraft& draft);
    void add_rule_row(const QString& section, const QString& columns, const QString& stories,
                      const QString& position = {}, const QString& height = {});
    void move_rule(int step);
    // The building file name messages and the PDF give the building.
    QString building_name() const;
    void show_check(std::shared_ptr<const BuildingCheck> check,
                    std::shared_ptr<const BuildingFile> file);
    // Marks the check on show out of date (summary, table and picture) when the rules, the force
    // file or a section file it used changed since, and clears the mark when they are back.
    void refresh_outdated();
    // Throws InputError when the check on show is out of date (an export or an opened member
    // would show results that no longer hold).
    void require_current() const;
    // Marks in red the rules' section files and the force file that cannot be read.
    void mark_missing_files();
    // The rules on the page with their paths resolved, as a key to compare checks by; InputError
    // for a text the rules cannot take.
    std::string current_rules() const;
    // A path of the page as the check reads it: relative ones from the building file's folder.
    std::string resolved(const QString& path) const;
    // The files the check on show read, which no export may overwrite.
    std::vector<NamedFile> checked_inputs() const;
    void open_member(int member);

    HandlerRunner* runner_;
    ProgressRow progress_;  // the bar and cancel button of the chain
    std::shared_ptr<SurfaceCache> cache_ = std::make_shared<SurfaceCache>();
    std::shared_ptr<const BuildingCheck> check_;
    std::shared_ptr<const BuildingFile> checked_file_;  // the rules the check on show used
    QString building_path_;     // the building file opened or saved last; empty before
    QString checked_building_;  // the building name and force file of the check on show
    QString checked_forces_;
    std::string checked_rules_;  // the rules of the check on show (rules_key)
    QString check_summary_;      // the summary of the check on show
    QString check_style_;        // and its colour
    std::string checked_stamp_;  // the force file's size and time when it was checked
    bool outdated_ = false;
    QFileSystemWatcher* watcher_ = nullptr;  // the files of the check on show
    QLineEdit* forces_ = nullptr;
    QTableWidget* rules_ = nullptr;
    BuildingDesignBox* design_box_ = nullptr;
    QLabel* summary_ = nullptr;
    QComboBox* story_filter_ = nullptr;
    QComboBox* column_filter_ = nullptr;
    QComboBox* failed_check_filter_ = nullptr;
    BuildingResults* results_ = nullptr;
    QGroupBox* results_group_ = nullptr;
    GridPicture* picture_ = nullptr;
    bool filling_ = false;  // the page is being filled: edits are not changes
};

}  // namespace zelqor
