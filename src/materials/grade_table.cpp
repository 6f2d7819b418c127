#include "materials/grade_table.h"

#include <algorithm>

#include "materials/grades_csv.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

constexpr std::size_t kColumns = 7;  // table, grade, t_max, standard, design, modulus, source

std::vector<std::string_view> split_fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = line.find(',', begin);
        fields.push_back(trim_blanks(line.substr(begin, comma - begin)));
        if (comma == std::string_view::npos) return fields;
        begin = comma + 1;
    }
}

[[noreturn]] void refuse_line(int number, const std::string& what) {
    throw InputError(text::fill(text::tr_text("materials", "强度等级表第 %1 行有误：%2。"),
                                {format_int(number), what}));
}

double number_field(std::string_view text, const char* column, int line) {
    double value = 0.0;
    if (!try_parse_real(text, value) || value < 0) {
        refuse_line(line, text::fill(text::tr_text("materials", "“%1”%2应为不小于 0 的数"),
                                     {column, quote_text(text)}));
    }
    return value;
}

GradeRow parse_row(const std::vector<std::string_view>& f, int line) {
    GradeRow row;
    row.table = f[0];
    row.grade = f[1];
    if (row.table.empty() || row.grade.empty())
        refuse_line(line, text::tr_text("materials", "缺少表名或强度等级"));
    row.thickness_max = f[2].empty() ? 0.0 : number_field(f[2], "t_max", line);
    row.standard = number_field(f[3], "standard", line);
    row.design = number_field(f[4], "design", line);
    row.modulus = number_field(f[5], "modulus", line);
    row.source = f[6];
    return row;
}

}  // namespace

std::vector<GradeRow> parse_grade_rows(std::string_view text) {
    std::vector<GradeRow> rows;
    bool header = true;
    int line_number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trim_blanks(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++line_number;
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> fields = split_fields(line);
        if (fields.size() != kColumns) {
            refuse_line(line_number,
                        text::fill(text::tr_text("materials", "应有 %1 列，实有 %2 列"),
                                   {format_int(kColumns),
                                    format_int(static_cast<long long>(fields.size()))}));
        }
        if (header) {
            header = false;
            continue;
        }
        GradeRow row = parse_row(fields, line_number);
        // A grade's rows by thickness must rise, so the first row thick enough is the one.
        const auto previous = std::find_if(rows.rbegin(), rows.rend(), [&](const GradeRow& r) {
            return r.table == row.table && r.grade == row.grade;
        });
        if (previous != rows.rend() &&
            (row.thickness_max <= previous->thickness_max || previous->thickness_max == 0)) {
            refuse_line(
                line_number,
                text::fill(
                    text::tr_text("materials",
                                  "“%1”有多行：同一等级的多行按板厚 t_max 分档，须由小到大排列"),
                    {row.grade}));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::vector<GradeRow>& grade_rows() {
    static const std::vector<GradeRow> rows = parse_grade_rows(kGradesCsv);
    return rows;
}

std::vector<std::string> grade_names(std::string_view table) {
    std::vector<std::string> names;
    for (const GradeRow& r : grade_rows()) {
        if (r.table == table && std::find(names.begin(), names.end(), r.grade) == names.end())
            names.push_back(r.grade);
    }
    return names;
}

}  // namespace zelqor
