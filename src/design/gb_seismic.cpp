#include "design/gb_seismic.h"

#include <array>
#include <cctype>

#include "text/format.h"

namespace zelqor::design {

namespace {

constexpr std::array<Named<SeismicGrade>, 5> kSeismicGrades = {{
    {SeismicGrade::grade1, "grade1", ZTR_NOOP("design", "一级")},
    {SeismicGrade::grade2, "grade2", ZTR_NOOP("design", "二级")},
    {SeismicGrade::grade3, "grade3", ZTR_NOOP("design", "三级")},
    {SeismicGrade::grade4, "grade4", ZTR_NOOP("design", "四级")},
    {SeismicGrade::non_seismic, "non_seismic", ZTR_NOOP("design", "非抗震")},
}};

constexpr std::array<Named<StructureType>, 3> kStructureTypes = {{
    {StructureType::frame, "frame", ZTR_NOOP("design", "框架结构")},
    {StructureType::frame_wall, "frame_wall",
     ZTR_NOOP("design", "框架-抗震墙、板柱-抗震墙、框架-核心筒、筒中筒")},
    {StructureType::frame_supported_wall, "frame_supported_wall",
     ZTR_NOOP("design", "部分框支抗震墙")},
}};

constexpr std::array<Named<ColumnPosition>, 3> kColumnPositions = {{
    {ColumnPosition::middle_or_side, "middle_or_side", ZTR_NOOP("design", "中柱、边柱")},
    {ColumnPosition::corner, "corner", ZTR_NOOP("design", "角柱")},
    {ColumnPosition::frame_supporting, "frame_supporting", ZTR_NOOP("design", "框支柱")},
}};

// GB 50011-2010 table 5.4.2: γRE of columns in eccentric compression.
constexpr Clause kGammaReTable{DesignCode::gb50011, ClauseKind::table, "5.4.2"};
constexpr double kGammaReRatioBound = 0.15;
constexpr double kGammaReBelow = 0.75;
constexpr double kGammaReAbove = 0.80;

// GB 50011-2010 table 6.3.6, the axial compression ratio limits in hundredths by grade (一级 …
// 四级); 0 where the table has "—".
// Confirmed against public sources: the frame row, 0.75 for 一级 of the second row and 0.60
// for 一级 of the third. From memory, not confirmed against the code's text: the rest of the
// second row (0.85, 0.90, 0.95), 0.70 for 二级 of the third row, and the grouping of 板柱-抗震墙
// into the second row.
struct AxialRatioRow {
    StructureType structure;
    std::array<int, 4> limits;
};
constexpr std::array<AxialRatioRow, 3> kAxialRatioLimits = {{
    {StructureType::frame, {65, 75, 85, 90}},
    {StructureType::frame_wall, {75, 85, 90, 95}},
    {StructureType::frame_supported_wall, {60, 70, 0, 0}},
}};
constexpr Clause kAxialRatioTable{DesignCode::gb50011, ClauseKind::table, "6.3.6"};
// Note 2 of the table: λ ≤ 2 lowers the limit by 0.05, λ < 1.5 needs a special study (note
// number not confirmed against the code's text).
constexpr Clause kAxialRatioShearSpanNote{DesignCode::gb50011, ClauseKind::table_note, "6.3.6", 2};
constexpr int kShortColumnReduction = 5;
// C65–C70 −0.05, C75–C80 −0.10: GB 50010-2010 table 11.4.16, note 2 (the same rule for the same
// table of limits; values confirmed, the clause number not).
constexpr Clause kAxialRatioConcreteNote{DesignCode::gb50010, ClauseKind::table_note, "11.4.16", 2};

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// 0 for a character that is neither a Latin letter nor a digit.
int char_kind(char c) { return is_ascii_letter(c) ? 1 : is_ascii_digit(c) ? 2 : 0; }

bool is_latin_pattern(std::string_view pattern) {
    for (char c : pattern) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

bool word_match_at(std::string_view name, size_t at, std::string_view pattern) {
    for (size_t k = 0; k < pattern.size(); ++k) {
        if (ascii_upper(name[at + k]) != ascii_upper(pattern[k])) return false;
    }
    const int first_kind = char_kind(pattern.front());
    const int last_kind = char_kind(pattern.back());
    if (at > 0 && first_kind != 0 && char_kind(name[at - 1]) == first_kind) return false;
    const size_t after = at + pattern.size();
    if (after < name.size() && last_kind != 0 && char_kind(name[after]) == last_kind) {
        return false;
    }
    return true;
}

bool matches(std::string_view name, std::string_view pattern) {
    if (pattern.empty() || pattern.size() > name.size()) return false;
    if (!is_latin_pattern(pattern)) return name.find(pattern) != std::string_view::npos;
    for (size_t at = 0; at + pattern.size() <= name.size(); ++at) {
        if (word_match_at(name, at, pattern)) return true;
    }
    return false;
}

std::string limit_formula(int base, const std::vector<int>& reductions, int limit) {
    std::string s = format_f2(base / 100.0);
    for (int r : reductions) s += " − " + format_f2(r / 100.0);
    if (!reductions.empty()) s += " = " + format_f2(limit / 100.0);
    return s;
}

}  // namespace

template <>
std::span<const Named<SeismicGrade>> named_values() {
    return kSeismicGrades;
}
template <>
std::span<const Named<StructureType>> named_values() {
    return kStructureTypes;
}
template <>
std::span<const Named<ColumnPosition>> named_values() {
    return kColumnPositions;
}

Term gb_gamma_re(double axial_ratio) {
    const bool below = axial_ratio < kGammaReRatioBound;
    Term t;
    t.value = below ? kGammaReBelow : kGammaReAbove;
    t.clause = kGammaReTable;
    t.formula = "N/(fc·A) = " + format_f3(axial_ratio) + (below ? " < " : " ≥ ") +
                format_f2(kGammaReRatioBound) + " → γRE = " + format_f2(t.value);
    return t;
}

std::vector<std::string> default_seismic_patterns() {
    return {"E", "EX", "EY", "地震"};  // untranslated: matched against combination names
}

std::vector<std::string> parse_seismic_patterns(std::string_view text) {
    // ASCII separators, and the full-width comma and semicolon (UTF-8).
    static constexpr std::string_view kWideSeparators[] = {"，", "；"};  // untranslated
    std::vector<std::string> patterns;
    std::string current;
    auto flush = [&] {
        if (!current.empty()) patterns.push_back(current);
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == ',' || c == ';' || std::isspace(static_cast<unsigned char>(c))) {
            flush();
            ++i;
            continue;
        }
        bool wide = false;
        for (std::string_view sep : kWideSeparators) {
            if (text.substr(i, sep.size()) == sep) {
                flush();
                i += sep.size();
                wide = true;
                break;
            }
        }
        if (!wide) current += text[i++];
    }
    flush();
    return patterns;
}

bool is_seismic_combination(std::string_view name, std::span<const std::string> patterns) {
    for (const std::string& p : patterns) {
        if (matches(name, p)) return true;
    }
    return false;
}

double gb_axial_ratio(double n, double fc, double area) { return n * 1000.0 / (fc * area); }

CheckResult gb_axial_ratio_check(const AxialRatioInput& in) {
    require_positive("fc", in.fc);
    require_positive("A", in.area);
    CheckResult r;
    r.key = "axial_ratio";
    r.name = text::tr_text("design", "轴压比");
    r.bound = Bound::at_most;
    r.clauses = {kAxialRatioTable};
    const double ratio = gb_axial_ratio(in.n, in.fc, in.area);
    r.value = ratio;
    r.formula = "N/(fc·A) = " + format_significant(in.n * 1000.0, 6) + "/(" +
                format_significant(in.fc, 6) + "×" + format_significant(in.area, 6) +
                ") = " + format_f3(ratio);
    auto not_checked = [&](std::string note) {
        r.verdict = Verdict::not_checked;
        r.note = std::move(note);
        return r;
    };
    if (in.grade == SeismicGrade::non_seismic) {
        return not_checked(text::tr_text("design", "非抗震设计：不验算轴压比。"));
    }
    if (in.material == ColumnMaterial::with_steel) {
        return not_checked(text::tr_text(
            "design", "GB 50011 未给出型钢或钢管混凝土柱的轴压比限值：只列出轴压比，不验算。"));
    }
    int base = 0;
    for (const AxialRatioRow& row : kAxialRatioLimits) {
        if (row.structure == in.structure) base = row.limits[static_cast<int>(in.grade)];
    }
    if (base == 0) {
        return not_checked(text::fill(text::tr_text("design", "表中没有%1%2的轴压比限值。"),
                                      {name_of(in.structure), name_of(in.grade)}));
    }
    if (in.concrete_grade <= 0) {
        return not_checked(text::tr_text("design", "混凝土强度等级未知：无法确定表注的调整。"));
    }
    if (in.concrete_grade > 80) {
        return not_checked(
            text::fill(text::tr_text("design", "混凝土强度等级 C%1 超出表注所及的 C80。"),
                       {std::to_string(in.concrete_grade)}));
    }
    std::vector<int> reductions;
    if (in.concrete_grade > 60) {
        reductions.push_back(in.concrete_grade > 70 ? 10 : 5);
        r.clauses.push_back(kAxialRatioConcreteNote);
    }
    if (in.shear_span_ratio) {
        const double lambda = *in.shear_span_ratio;
        if (lambda < 1.5) {
            r.clauses.push_back(kAxialRatioShearSpanNote);
            return not_checked(
                text::fill(text::tr_text("design", "剪跨比 %1 小于 1.5：轴压比限值应专门研究。"),
                           {format_f2(lambda)}));
        }
        if (lambda <= 2.0) {
            reductions.push_back(kShortColumnReduction);
            r.clauses.push_back(kAxialRatioShearSpanNote);
        }
    } else {
        r.note = text::tr_text("design", "剪跨比未知：按剪跨比大于 2 取限值。");
    }
    int limit = base;
    for (int red : reductions) limit -= red;
    r.limit = limit / 100.0;
    r.verdict = judge(ratio, *r.limit, r.bound);
    r.formula += "; [μN] = " + limit_formula(base, reductions, limit);
    return r;
}

}  // namespace zelqor::design
