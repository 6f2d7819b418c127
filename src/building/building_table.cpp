#include "building/building_table.h"

#include "text/format.h"
#include "text/spreadsheet_csv.h"
#include "text/translate.h"

namespace zelqor {

const std::string& story_of(const BuildingCheck& c, int story) {
    return c.forces.stories[static_cast<size_t>(story)];
}
const std::string& column_of(const BuildingCheck& c, int column) {
    return c.forces.columns[static_cast<size_t>(column)];
}
const ColumnForceRow& governing_row(const BuildingCheck& c, const MemberCheck& m) {
    return c.forces.rows[static_cast<size_t>(m.row)];
}
const std::string& case_of(const BuildingCheck& c, const ColumnForceRow& row) {
    return c.forces.cases[static_cast<size_t>(row.load_case)];
}

int building_column_count(const BuildingCheck& c) {
    return kBuildingColumns + (c.design ? kDesignColumns : 0);
}

std::string utilisation_text(const MemberCheck& m) {
    if (!m.verdict || !m.verdict->governing) return "";
    const std::optional<double> use = design::utilisation(*m.verdict->governing);
    return use ? format_f3(*use) : text::tr_text("building", "超出承载力");
}

std::vector<std::string> building_table_header(bool designed) {
    std::vector<std::string> header = {text::tr_text("building", "楼层"),
                                       text::tr_text("building", "柱号"),
                                       text::tr_text("building", "唯一编号"),
                                       text::tr_text("building", "截面文件"),
                                       text::tr_text("building", "规则"),
                                       text::tr_text("building", "控制组合"),
                                       text::tr_text("building", "位置"),
                                       text::tr_text("building", "行号"),
                                       "P(kN)",
                                       "MX(kN·m)",
                                       "MY(kN·m)",
                                       text::tr_text("building", "比值"),
                                       "P/NMAX",
                                       text::tr_text("building", "超限组合数"),
                                       text::tr_text("building", "组合数")};
    if (designed) {
        for (const char* title :
             {ZTR_NOOP("building", "设计结论"), ZTR_NOOP("building", "控制验算"),
              ZTR_NOOP("building", "控制验算组合"), ZTR_NOOP("building", "利用率")}) {
            header.push_back(text::tr_text("building", title));
        }
    }
    return header;
}

std::vector<std::string> member_row_texts(const BuildingCheck& c, const MemberCheck& m) {
    const ColumnForceRow& row = governing_row(c, m);
    std::vector<std::string> texts = {story_of(c, m.story),
                                      column_of(c, m.column),
                                      row.unique_name,
                                      m.section,
                                      format_int(m.rule),
                                      case_of(c, row),
                                      row.station,
                                      format_int(row.line),
                                      format_f2(m.governing.P),
                                      format_f2(m.governing.MX),
                                      format_f2(m.governing.MY),
                                      ratio_text(m.governing),
                                      format_f3(m.axial_ratio),
                                      format_int(m.exceeding),
                                      format_int(m.combinations)};
    if (c.design) {
        const std::optional<design::CheckResult>& governing =
            m.verdict ? m.verdict->governing : std::nullopt;
        texts.push_back(m.verdict ? design::verdict_text(m.verdict->verdict) : "");
        texts.push_back(governing ? governing->name : "");
        texts.push_back(!governing ? ""
                        : m.verdict->governing_combination.empty()
                            ? text::tr_text("building", "截面")
                            : m.verdict->governing_combination);
        texts.push_back(utilisation_text(m));
    }
    return texts;
}

std::vector<std::string> uncovered_row_texts(const BuildingCheck& c, const UncoveredMember& u) {
    std::vector<std::string> texts(static_cast<size_t>(building_column_count(c)));
    texts[static_cast<size_t>(BuildingColumn::Story)] = story_of(c, u.story);
    texts[static_cast<size_t>(BuildingColumn::Column)] = column_of(c, u.column);
    texts[static_cast<size_t>(BuildingColumn::Ratio)] = text::tr_text("building", "未指定截面");
    texts[static_cast<size_t>(BuildingColumn::Combinations)] = format_int(u.rows);
    return texts;
}

std::string building_csv_text(const BuildingCheck& c) {
    std::string text =
        "\xEF\xBB\xBF" + spreadsheet_csv_line(building_table_header(c.design.has_value()));
    for (const MemberCheck& m : c.members) text += spreadsheet_csv_line(member_row_texts(c, m));
    for (const UncoveredMember& u : c.uncovered)
        text += spreadsheet_csv_line(uncovered_row_texts(c, u));
    return text;
}

}  // namespace zelqor
