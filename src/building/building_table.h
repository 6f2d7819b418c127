#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "building/building_check.h"
#include "verdicts/check_symbols.h"

namespace zelqor {

// The result table of a building check as the page, the CSV file and the printed chapter show
// it: one row per member, worst first, then one per member no rule covers.
enum class BuildingColumn {
    Story,        // 楼层
    Column,       // 柱号
    UniqueName,   // 唯一编号
    Section,      // 截面文件
    Rule,         // 规则
    Case,         // 控制组合
    Station,      // 位置
    Line,         // 行号
    P,            // P(kN)
    MX,           // MX(kN·m)
    MY,           // MY(kN·m)
    Ratio,        // 比值
    AxialRatio,   // P/NMAX
    Exceeding,    // 超限组合数
    Combinations  // 组合数
};
constexpr int kBuildingColumns = 15;
// With a design code, four more: 设计结论 (the verdict), 控制验算 (the governing check),
// 控制验算组合 (its load case, or 截面 for a check of the section), 利用率 (how far it uses its
// limit: value/limit, or limit/value for a minimum).
constexpr int kDesignColumns = 4;
// The table's column count for the check `c`.
int building_column_count(const BuildingCheck& c);

// The titles of the columns, with the design columns when `designed`.
std::vector<std::string> building_table_header(bool designed = false);

// The texts of member `m` (an element of c.members), one per column.
std::vector<std::string> member_row_texts(const BuildingCheck& c, const MemberCheck& m);
// A member's governing check as the 利用率 column shows it: "0.853", or "超出承载力" for a failure
// without a value; "" without a verdict.
std::string utilisation_text(const MemberCheck& m);
// The texts of a member no rule covers: its story, column, "未指定截面" as its ratio and its
// number of rows as its combinations.
std::vector<std::string> uncovered_row_texts(const BuildingCheck& c, const UncoveredMember& u);

// The whole table as CSV: UTF-8 with its byte-order mark (a spreadsheet then opens the Chinese
// texts as they are), lines ended by CR LF, fields quoted when they hold a comma, a quotation
// mark or a line break, a label that would start a formula written as text
// (spreadsheet_csv_line).
std::string building_csv_text(const BuildingCheck& c);

// The story, column label and load case of a member's governing row.
const std::string& story_of(const BuildingCheck& c, int story);
const std::string& column_of(const BuildingCheck& c, int column);
const ColumnForceRow& governing_row(const BuildingCheck& c, const MemberCheck& m);
const std::string& case_of(const BuildingCheck& c, const ColumnForceRow& row);

}  // namespace zelqor
