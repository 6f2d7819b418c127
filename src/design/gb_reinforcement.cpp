#include "design/gb_reinforcement.h"

#include <array>
#include <string>

#include "text/format.h"
#include "text/translate.h"

namespace zelqor::design {

namespace {

// Ratios in hundredths of a percent (0.9 % is 90), so sums of a table value and its notes stay
// exact.
constexpr double kPerHundredthPercent = 1e-4;

// GB 50011-2010 table 6.3.7-1, minimum total ratio by grade (一级 … 四级). Not confirmed
// against the code's text (from memory): the values, the grouping of 角柱 with 框支柱, and the
// notes' numbers (1 the bracketed values for frame structures, 2 the bar strength, 3 above C60).
struct MinRatioRow {
    ColumnPosition position;
    std::array<int, 4> limits;
    std::array<int, 4> frame_structure_limits;  // the bracketed values
};
constexpr std::array<MinRatioRow, 3> kSeismicMinRatios = {{
    {ColumnPosition::middle_or_side, {90, 70, 60, 50}, {100, 80, 70, 60}},
    {ColumnPosition::corner, {110, 90, 80, 70}, {110, 90, 80, 70}},
    {ColumnPosition::frame_supporting, {110, 90, 80, 70}, {110, 90, 80, 70}},
}};
constexpr Clause kSeismicMinTable{DesignCode::gb50011, ClauseKind::table, "6.3.7-1"};
constexpr Clause kSeismicFrameNote{DesignCode::gb50011, ClauseKind::table_note, "6.3.7-1", 1};
constexpr Clause kSeismicBarNote{DesignCode::gb50011, ClauseKind::table_note, "6.3.7-1", 2};
constexpr Clause kSeismicConcreteNote{DesignCode::gb50011, ClauseKind::table_note, "6.3.7-1", 3};
constexpr int kSeismicBarBelow400 = 10;
constexpr int kSeismicBarAt400 = 5;
constexpr int kHighStrengthConcrete = 10;  // above C60, both tables

// GB 50010-2010 (2015) table 8.5.1, compression members, all longitudinal bars, by the bars'
// strength class; + 0.10 above C60 (note 1). Confirmed against the code's commentary.
struct NonSeismicRow {
    int fyk;
    int limit;
};
constexpr std::array<NonSeismicRow, 4> kNonSeismicMinRatios = {{
    {500, 50},
    {400, 55},
    {335, 60},
    {300, 60},
}};
constexpr Clause kNonSeismicMinTable{DesignCode::gb50010, ClauseKind::table, "8.5.1"};
constexpr Clause kNonSeismicConcreteNote{DesignCode::gb50010, ClauseKind::table_note, "8.5.1", 1};

// One side at least 0.2 % (GB 50011 6.3.7; GB 50010 table 8.5.1).
constexpr int kMinOneSide = 20;
constexpr Clause kSeismicOneSide{DesignCode::gb50011, ClauseKind::article, "6.3.7"};
// At most 5 % in all (GB 50011 6.3.8 "不应大于"; GB 50010 9.3.1 "不宜大于", confirmed).
constexpr int kMaxTotal = 500;
constexpr Clause kSeismicMax{DesignCode::gb50011, ClauseKind::article, "6.3.8"};
constexpr Clause kNonSeismicMax{DesignCode::gb50010, ClauseKind::article, "9.3.1"};
// 一级 columns with λ ≤ 2: at most 1.2 % on each side (GB 50011 6.3.8; the clause number not
// confirmed, the rule confirmed in JGJ 3's identical wording).
constexpr int kMaxOneSideGrade1 = 120;

bool seismic(const ReinforcementInput& in) { return in.grade != SeismicGrade::non_seismic; }

std::string ratio_formula(const char* symbol, double bars, double area) {
    return std::string(symbol) + " = " + format_significant(bars, 6) + "/" +
           format_significant(area, 6) + " = " + percent_text(bars / area);
}

std::string limit_formula(const char* symbol, int base, const std::vector<int>& additions) {
    std::string s = std::string(symbol) + " = " + percent_text(base * kPerHundredthPercent);
    int sum = base;
    for (int a : additions) {
        s += " + " + percent_text(a * kPerHundredthPercent);
        sum += a;
    }
    if (!additions.empty()) s += " = " + percent_text(sum * kPerHundredthPercent);
    return s;
}

// A check of a ratio against a limit in hundredths of a percent, with the limit's formula.
CheckResult ratio_check(std::string_view key, std::string name, double bars, double area,
                        const char* ratio_symbol, Bound bound, const char* limit_symbol, int base,
                        const std::vector<int>& additions, std::vector<Clause> clauses) {
    CheckResult r;
    r.key = key;
    r.name = std::move(name);
    r.bound = bound;
    r.clauses = std::move(clauses);
    r.value = bars / area;
    int limit = base;
    for (int a : additions) limit += a;
    r.limit = limit * kPerHundredthPercent;
    r.verdict = judge(*r.value, *r.limit, bound);
    r.formula = ratio_formula(ratio_symbol, bars, area) + "; " +
                limit_formula(limit_symbol, base, additions);
    return r;
}

CheckResult not_checked(std::string_view key, std::string name, std::optional<double> value,
                        std::vector<Clause> clauses, std::string note) {
    CheckResult r;
    r.key = key;
    r.name = std::move(name);
    r.value = value;
    r.clauses = std::move(clauses);
    r.note = std::move(note);
    return r;
}

bool listed_bar_strength(int fyk) {
    for (const NonSeismicRow& row : kNonSeismicMinRatios) {
        if (row.fyk == fyk) return true;
    }
    return false;
}

std::string steel_note() {
    return text::tr_text("design",
                         "型钢或钢管混凝土柱：配筋率表为钢筋混凝土柱所定，只列出配筋率，不验算。");
}

void check_areas(const ReinforcementInput& in) {
    require_positive("A", in.area);
    require_not_negative("As", in.bar_area);
    if (in.one_side_bar_area) require_not_negative("As,1", *in.one_side_bar_area);
}

}  // namespace

CheckResult gb_min_total_ratio_check(const ReinforcementInput& in) {
    check_areas(in);
    const std::string name = text::tr_text("design", "全部纵筋最小配筋率");
    constexpr std::string_view key = "min_total_ratio";
    const Clause table = seismic(in) ? kSeismicMinTable : kNonSeismicMinTable;
    const double ratio = in.bar_area / in.area;
    if (in.material == ColumnMaterial::with_steel) {
        return not_checked(key, name, ratio, {table}, steel_note());
    }
    if (!listed_bar_strength(in.bar_fyk)) {
        return not_checked(
            key, name, ratio, {table},
            in.bar_fyk <= 0
                ? text::tr_text("design", "纵筋强度等级未知（自定义）：无法确定最小配筋率。")
                : text::fill(
                      text::tr_text("design",
                                    "纵筋强度标准值 %1 MPa 不在表中（300、335、400、500 MPa）。"),
                      {std::to_string(in.bar_fyk)}));
    }
    if (in.concrete_grade <= 0) {
        return not_checked(key, name, ratio, {table},
                           text::tr_text("design", "混凝土强度等级未知：无法确定表注的调整。"));
    }
    const bool high_strength = in.concrete_grade > 60;
    std::vector<int> additions;
    std::vector<Clause> clauses = {table};
    int base = 0;
    if (seismic(in)) {
        const int g = static_cast<int>(in.grade);
        for (const MinRatioRow& row : kSeismicMinRatios) {
            if (row.position != in.position) continue;
            const bool frame = in.structure == StructureType::frame;
            base = frame ? row.frame_structure_limits[g] : row.limits[g];
            if (frame && row.frame_structure_limits[g] != row.limits[g]) {
                clauses.push_back(kSeismicFrameNote);
            }
        }
        if (in.bar_fyk <= 400) {
            additions.push_back(in.bar_fyk < 400 ? kSeismicBarBelow400 : kSeismicBarAt400);
            clauses.push_back(kSeismicBarNote);
        }
        if (high_strength) {
            additions.push_back(kHighStrengthConcrete);
            clauses.push_back(kSeismicConcreteNote);
        }
    } else {
        for (const NonSeismicRow& row : kNonSeismicMinRatios) {
            if (row.fyk == in.bar_fyk) base = row.limit;
        }
        if (high_strength) {
            additions.push_back(kHighStrengthConcrete);
            clauses.push_back(kNonSeismicConcreteNote);
        }
    }
    return ratio_check(key, name, in.bar_area, in.area, "ρ", Bound::at_least, "ρmin", base,
                       additions, std::move(clauses));
}

CheckResult gb_min_one_side_ratio_check(const ReinforcementInput& in) {
    check_areas(in);
    const std::string name = text::tr_text("design", "一侧纵筋最小配筋率");
    constexpr std::string_view key = "min_one_side_ratio";
    const Clause clause = seismic(in) ? kSeismicOneSide : kNonSeismicMinTable;
    const std::optional<double> ratio = in.one_side_bar_area
                                            ? std::optional<double>(*in.one_side_bar_area / in.area)
                                            : std::nullopt;
    if (in.material == ColumnMaterial::with_steel) {
        return not_checked(key, name, ratio, {clause}, steel_note());
    }
    if (!in.one_side_bar_area) {
        return not_checked(key, name, std::nullopt, {clause},
                           text::tr_text("design", "圆形截面没有一侧配筋率。"));
    }
    return ratio_check(key, name, *in.one_side_bar_area, in.area, "ρ1", Bound::at_least, "ρ1,min",
                       kMinOneSide, {}, {clause});
}

CheckResult gb_max_total_ratio_check(const ReinforcementInput& in) {
    check_areas(in);
    const std::string name = text::tr_text("design", "全部纵筋最大配筋率");
    constexpr std::string_view key = "max_total_ratio";
    const Clause clause = seismic(in) ? kSeismicMax : kNonSeismicMax;
    if (in.material == ColumnMaterial::with_steel) {
        return not_checked(key, name, in.bar_area / in.area, {clause}, steel_note());
    }
    return ratio_check(key, name, in.bar_area, in.area, "ρ", Bound::at_most, "ρmax", kMaxTotal, {},
                       {clause});
}

std::optional<CheckResult> gb_max_one_side_ratio_check(const ReinforcementInput& in) {
    check_areas(in);
    if (in.grade != SeismicGrade::grade1) return std::nullopt;
    if (in.shear_span_ratio && *in.shear_span_ratio > 2.0) return std::nullopt;
    const std::string name = text::tr_text("design", "一侧纵筋最大配筋率");
    constexpr std::string_view key = "max_one_side_ratio";
    const std::optional<double> ratio = in.one_side_bar_area
                                            ? std::optional<double>(*in.one_side_bar_area / in.area)
                                            : std::nullopt;
    if (in.material == ColumnMaterial::with_steel) {
        return not_checked(key, name, ratio, {kSeismicMax}, steel_note());
    }
    if (!in.shear_span_ratio) {
        return not_checked(
            key, name, ratio, {kSeismicMax},
            text::tr_text("design",
                          "剪跨比未知：一级柱剪跨比不大于 2 时每侧配筋率不宜大于 1.2%。"));
    }
    if (!in.one_side_bar_area) {
        return not_checked(key, name, std::nullopt, {kSeismicMax},
                           text::tr_text("design", "圆形截面没有一侧配筋率。"));
    }
    return ratio_check(key, name, *in.one_side_bar_area, in.area, "ρ1", Bound::at_most, "ρ1,max",
                       kMaxOneSideGrade1, {}, {kSeismicMax});
}

std::vector<CheckResult> gb_reinforcement_checks(const ReinforcementInput& in) {
    std::vector<CheckResult> checks = {gb_min_total_ratio_check(in)};
    if (in.one_side_bar_area) checks.push_back(gb_min_one_side_ratio_check(in));
    checks.push_back(gb_max_total_ratio_check(in));
    if (in.one_side_bar_area) {
        if (auto one_side = gb_max_one_side_ratio_check(in)) checks.push_back(std::move(*one_side));
    }
    return checks;
}

}  // namespace zelqor::design
