#include "plots/report_design.h"

#include "text/format.h"
#include "text/translate.h"

namespace zelqor {

namespace {

std::string joined(const std::vector<std::string>& words, const std::string& between) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : between) + w;
    return text;
}

// "h = 500 mm, h0 = 460 mm, i = 144.3 mm" of one bending direction.
std::string depth_text(const design::GbBendingDepth& d) {
    return "h = " + design::formula_number(d.h) + " mm, h0 = " + design::formula_number(d.h0) +
           " mm, i = " + format_f2(d.i) + " mm";
}

std::string section_text(const GbSectionFacts& f) {
    const design::GbColumnSection& s = f.section;
    std::string text = text::fill(
        text::tr_text("plots",
                      "A = %1 mm²，fc = %2 MPa，混凝土 %3，纵筋 fyk = %4 MPa，As = %5 mm²"),
        {design::formula_number(s.area), design::formula_number(s.fc),
         s.concrete_grade > 0 ? "C" + format_int(s.concrete_grade)
                              : text::tr_text("plots", "强度等级未知"),
         s.bar_fyk > 0 ? format_int(s.bar_fyk) : text::tr_text("plots", "未知"),
         design::formula_number(s.bar_area)});
    if (s.one_side_bar_area)
        text += text::fill(text::tr_text("plots", "，一侧 As1 = %1 mm²"),
                           {design::formula_number(*s.one_side_bar_area)});
    text += text::fill(text::tr_text("plots", "；绕 x 轴 %1；绕 y 轴 %2。"),
                       {depth_text(s.about_x), depth_text(s.about_y)});
    if (s.material == design::ColumnMaterial::with_steel)
        append_sentence(text, text::tr_text("plots", "截面含型钢或钢管。"));
    return text;
}

ReportTable checks_table() {
    ReportTable t;
    t.header = {text::tr_text("plots", "组合"), text::tr_text("plots", "验算"),
                text::tr_text("plots", "计算"), text::tr_text("plots", "结论"),
                text::tr_text("plots", "条文")};
    t.widths = {2, 2, 4.8, 1, 3};
    t.align = {CellAlign::Left, CellAlign::Left, CellAlign::Left, CellAlign::Centre,
               CellAlign::Left};
    return t;
}

void add_row(ReportTable& t, const std::string& combination, const design::CheckResult& check) {
    const CheckCells cells = check_cells(check);
    t.rows.push_back(
        {combination, check.name, cells.work, design::verdict_text(check.verdict), cells.clauses});
    t.marked.push_back(check.verdict == design::Verdict::fail ? 1 : 0);
}

// The terms of γRE and of the second-order moments, as one calculation cell.
std::string terms_text(const design::GbCombinationVerdict& v) {
    std::vector<std::string> lines;
    if (v.gamma_re) lines.push_back(v.gamma_re->formula);
    for (const auto* second : {&v.second_order_x, &v.second_order_y}) {
        if (!*second) continue;
        const design::GbSecondOrder& s = **second;
        lines.push_back((second == &v.second_order_x ? "Mx: " : "My: ") + s.reason);
        for (const auto* term : {&s.cm, &s.eta_ns, &s.cm_eta_ns}) {
            if (*term) lines.push_back((*term)->formula);
        }
        lines.push_back(s.moment.formula);
    }
    return joined(lines, "\n");
}

}  // namespace

CheckCells check_cells(const design::CheckResult& check) {
    CheckCells cells;
    cells.work = check.formula;
    if (check.value && check.limit) {
        cells.work += (cells.work.empty() ? "" : "\n") +
                      std::string(design::bound_sign(check.bound)) + " " +
                      format_significant(*check.limit, 4) +
                      (check.verdict == design::Verdict::fail ? " ✗" : " ✓");
    }
    if (!check.note.empty()) cells.work += (cells.work.empty() ? "" : "\n") + check.note;
    std::vector<std::string> clauses;
    for (const design::Clause& clause : check.clauses)
        clauses.push_back(design::clause_text(clause));
    cells.clauses = joined(clauses, "\n");
    return cells;
}

void add_design_check_chapter(ReportBlocks& blocks, const std::string& number,
                              const design::GbColumnSettings& settings, const GbSectionFacts& facts,
                              const design::GbMemberVerdict& verdict) {
    blocks.push_back(ReportHeading{number + " " + text::tr_text("plots", "设计验算")});
    blocks.push_back(ReportParagraph{text::fill(
        text::tr_text(
            "plots",
            "按 %1 与 %2 验算：抗震等级 %3，结构类型 %4，柱位置 %5；名称中含 %6 的组合为地震组合。"),
        {design::code_name(design::DesignCode::gb50010),
         design::code_name(design::DesignCode::gb50011), design::name_of(settings.grade),
         design::name_of(settings.structure), design::name_of(settings.position),
         joined(settings.seismic_patterns, ", ")})});
    blocks.push_back(ReportParagraph{section_text(facts)});
    std::string outcome =
        text::fill(text::tr_text("plots", "结论：%1。"), {design::verdict_text(verdict.verdict)});
    if (verdict.governing) {
        append_sentence(outcome,
                        text::fill(text::tr_text("plots", "控制验算：%1（%2）。"),
                                   {verdict.governing->name, verdict.governing_combination.empty()
                                                                 ? text::tr_text("plots", "截面")
                                                                 : verdict.governing_combination}));
    }
    blocks.push_back(ReportParagraph{outcome});

    ReportTable t = checks_table();
    for (const design::CheckResult& check : verdict.section_checks)
        add_row(t, text::tr_text("plots", "截面"), check);
    for (const design::GbCombinationVerdict& v : verdict.combinations) {
        const std::string terms = terms_text(v);
        if (!terms.empty()) {
            t.rows.push_back({v.name, text::tr_text("plots", "γRE、二阶效应"), terms, "", ""});
            t.marked.push_back(0);
        }
        for (const design::CheckResult& check : v.checks) add_row(t, v.name, check);
    }
    blocks.push_back(t);
    for (const std::string& message : verdict.messages) blocks.push_back(ReportParagraph{message});
}

}  // namespace zelqor
