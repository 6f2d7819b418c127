#pragma once
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "building/building_check.h"
#include "building/building_file.h"
#include "building/surface_cache.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace zelqor {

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
    // How many surfaces the page's cache has generated.
    int surfaces_generated() const { return cache_->generated(); }

   signals:
    // Open the section file `section` with the member's own force table `forces` (an ETABS
    // table of its rows); `caption` names the member for the window, `governing_P` is the axial
    // force (kN) of its governing row.
    void member_opened(const QString& section, const std::string& forces, const QString& caption,
                       double governing_P);

   public slots:
    void Button29Click();  // 打开整楼文件…
    void Button30Click();  // 保存整楼文件…
    void Button31Click();  // 内力文件 浏览…
    void Button32Click();  // 添加规则…
    void Button33Click();  // 删除规则
    void Button34Click();  // 上移
    void Button35Click();  // 下移
    void Button36Click();  // 开始验算
    void Button37Click();  // 取消
    void Button38Click();  // 导出CSV…
    void Button39Click();  // 导出PDF…
    void ComboBox18Change();
    void ComboBox19Change();
    void Image13MouseDown(int x, int y);
    void Image13DblClick(int x, int y);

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
    void add_rule_row(const QString& section, const QString& columns, const QString& stories);
    void move_rule(int step);
    // The building file name messages and the PDF give the building.
    QString building_name() const;
    void show_check(std::shared_ptr<const BuildingCheck> check,
                    std::shared_ptr<const BuildingFile> file);
    // The rules or the force file changed after the check on show.
    void mark_outdated();
    void open_member(int member);

    HandlerRunner* runner_;
    std::shared_ptr<SurfaceCache> cache_ = std::make_shared<SurfaceCache>();
    std::shared_ptr<const BuildingCheck> check_;
    std::shared_ptr<const BuildingFile> checked_file_;  // the rules the check on show used
    QString building_path_;     // the building file opened or saved last; empty before
    QString checked_building_;  // the building name and force file of the check on show
    QString checked_forces_;
    QLineEdit* forces_ = nullptr;
    QTableWidget* rules_ = nullptr;
    QLabel* summary_ = nullptr;
    QComboBox* story_filter_ = nullptr;
    QComboBox* column_filter_ = nullptr;
    BuildingResults* results_ = nullptr;
    GridPicture* picture_ = nullptr;
    bool filling_ = false;  // the page is being filled: edits are not changes
};

}  // namespace zelqor
