#include "forces/force_reader.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

const char* const kColumnNames[3] = {ZTR_NOOP("forces", "轴力P"), ZTR_NOOP("forces", "弯矩MX"),
                                     ZTR_NOOP("forces", "弯矩MY")};

std::string column_name(int k) { return text::tr_text("forces", kColumnNames[k]); }

int column_of(const ForceColumns& c, int k) { return k == 0 ? c.P : (k == 1 ? c.MX : c.MY); }

bool is_title_line(std::string_view line) { return trim_blanks(line).substr(0, 6) == "TABLE:"; }

// A unit word such as "kN", "kN-m" or "tonf-m": some letters and no digit.
bool is_unit_word(std::string_view field) {
    bool has_letter = false;
    for (char ch : field) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= '0' && c <= '9') return false;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80) has_letter = true;
    }
    return has_letter;
}

bool is_units_row(const CsvFields& fields, const ForceColumns& c) {
    for (int k = 0; k < 3; ++k) {
        if (!is_unit_word(fields[static_cast<size_t>(column_of(c, k))])) return false;
    }
    return true;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char ch) {
            return (ch >= 'A' && ch <= 'Z') ? char(ch - 'A' + 'a') : ch;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The text of a field for a message: at most 40 characters, cut at a character boundary; bytes
// that are not UTF-8 (a file read before its encoding is known) are taken as GB18030.
std::string shown(std::string_view raw) {
    const std::string decoded =
        is_valid_utf8(raw) ? std::string(raw) : decode_force_text(std::string(raw)).text;
    const std::string_view text(decoded);
    const size_t kMaxChars = 40;
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (chars++ == kMaxChars) return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

// `file`: the file as the messages name it (force_file_subject).
[[noreturn]] void refuse_field(const std::string& file, int line_no, int column, int k,
                               int field_count, std::string_view line, std::string_view field) {
    if (trim_blanks(line).empty()) {
        throw InputError(text::fill(
            text::tr_text(
                "forces",
                "%1第 %2 行是空行：表头以下的每一行都应是一个内力组合，请删去空行后再导入。"),
            {file, format_int(line_no)}));
    }
    if (column > field_count) {
        throw InputError(text::fill(
            text::tr_text("forces",
                          "%1第 %2 行只有 %3 列，读不到第 %4 列（%5）：请检查列号设置或文件内容。"),
            {file, format_int(line_no), format_int(field_count), format_int(column),
             column_name(k)}));
    }
    if (field.empty()) {
        throw InputError(text::fill(
            text::tr_text(
                "forces",
                "%1第 %2 行第 %3 列（%4）是空的：这一列应为数字，请检查列号设置或文件内容。"),
            {file, format_int(line_no), format_int(column), column_name(k)}));
    }
    throw InputError(text::fill(
        text::tr_text(
            "forces",
            "%1第 %2 行第 %3 列（%4）的内容%5不是数值：这一列应为数字，例如 -1500、12.5 或 1.2e3，请检查列号设置或文件内容。"),
        {file, format_int(line_no), format_int(column), column_name(k), quote_text(shown(field))}));
}

[[noreturn]] void refuse_value(const std::string& file, int line_no, int column, int k,
                               std::string_view field) {
    throw InputError(text::fill(
        text::tr_text("forces",
                      "%1第 %2 行第 %3 列（%4）的数值%5超出允许范围：内力的绝对值应不超过 1e15。"),
        {file, format_int(line_no), format_int(column), column_name(k), quote_text(shown(field))}));
}

void check_columns(const ForceColumns& c) {
    for (int k = 0; k < 3; ++k) {
        const int column = column_of(c, k);
        if (column < 1 || column > kCsvMaxFields) {
            throw InputError(text::fill(
                text::tr_text("forces",
                              "“%1”的列号为 %2，超出允许范围：列号应为 1 到 40 之间的整数。"),
                {column_name(k), format_int(column)}));
        }
    }
}

}  // namespace

ForceDisplay::ForceDisplay(std::shared_ptr<const std::string> text, std::vector<LineSpan> lines,
                           int header_row, int columns)
    : text_(std::move(text)),
      lines_(std::move(lines)),
      header_row_(header_row),
      columns_(std::clamp(columns, 1, kCsvMaxFields)) {}

int ForceDisplay::row_count() const { return lines_.empty() ? 1 : static_cast<int>(lines_.size()); }

ForceDisplayRow ForceDisplay::row(int row) const {
    ForceDisplayRow cells(static_cast<size_t>(columns_));
    if (row < 0 || static_cast<size_t>(row) >= lines_.size()) return cells;
    CsvFields fields;
    GETSTR(line(row), fields);
    for (int k = 0; k < columns_; ++k)
        cells[static_cast<size_t>(k)] = std::string(fields[static_cast<size_t>(k + 1)]);
    return cells;
}

std::string ForceDisplay::cell(int row, int column) const {
    if (row < 0 || static_cast<size_t>(row) >= lines_.size() || column < 1 || column > columns_)
        return {};
    CsvFields fields;
    GETSTR(line(row), fields);
    return std::string(fields[static_cast<size_t>(column)]);
}

std::string_view ForceDisplay::line(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= lines_.size()) return {};
    const LineSpan span = lines_[static_cast<size_t>(row)];
    return std::string_view(*text_).substr(span.begin, span.end - span.begin);
}

std::string force_file_subject(const std::string& name) {
    if (name.empty()) return text::tr_text("forces", "内力文件");
    return text::fill(text::tr_text("forces", "内力文件“%1”"), {name});
}

ForceColumns pick_columns_by_name(const CsvFields& header, const std::string& name) {
    const char* const names[3] = {"P", "M3", "M2"};
    int found[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        for (int column = 1; column <= kCsvMaxFields && found[k] == 0; ++column) {
            if (equals_ignoring_case(header[static_cast<size_t>(column)], names[k]))
                found[k] = column;
        }
        if (found[k] == 0) {
            throw InputError(text::fill(
                text::tr_text(
                    "forces",
                    "%1的表头中没有名为“%2”的列（%3）：按列名选择列时，表头应含有 P、M3 和 M2 三列；也可以改用列号导入。"),
                {force_file_subject(name), names[k], column_name(k)}));
        }
    }
    return {found[0], found[1], found[2]};
}

ForceLineReader::ForceLineReader(const std::optional<ForceColumns>& columns,
                                 const std::string& name)
    : given_(columns), name_(name) {
    if (columns) {
        check_columns(*columns);
        columns_ = *columns;
    }
}

ForceLineKind ForceLineReader::take(std::string_view line) {
    if (lines_ >= INT_MAX - 1) {
        throw InputError(text::fill(text::tr_text("forces", "%1的行数太多，无法读取。"),
                                    {force_file_subject(name_)}));
    }
    const int line_no = ++lines_;
    CsvFields& fields = fields_;
    if (line_no == 1 && is_title_line(line)) {
        header_row_ = 1;
        return ForceLineKind::Title;
    }
    if (line_no == header_row_ + 1) {
        widest_ = std::max(widest_, std::min(GETSTR(line, fields), kCsvMaxFields));
        if (!given_) {
            columns_ = pick_columns_by_name(fields, name_);
            picked_ = true;
        }
        return ForceLineKind::Header;
    }
    const int field_count = GETSTR(line, fields);
    widest_ = std::max(widest_, std::min(field_count, kCsvMaxFields));
    if (line_no == header_row_ + 2 && is_units_row(fields, columns_)) {
        units_row_ = true;
        return ForceLineKind::Units;
    }
    double values[3];
    for (int k = 0; k < 3; ++k) {
        const int column = column_of(columns_, k);
        const std::string_view field = fields[static_cast<size_t>(column)];
        if (!try_parse_real(field, values[k]))
            refuse_field(force_file_subject(name_), line_no, column, k, field_count, line, field);
        if (std::fabs(values[k]) > kMaxForceValue)
            refuse_value(force_file_subject(name_), line_no, column, k, field);
    }
    forces_.push_back(
        {0.0 - values[0], values[1], values[2]});  // compression positive; a zero stays +0
    return ForceLineKind::Combination;
}

ForceTable ForceLineReader::finish(std::shared_ptr<const std::string> text,
                                   std::vector<LineSpan> lines, TextEncoding encoding) {
    if (!given_ && !picked_) {
        throw InputError(
            text::fill(text::tr_text("forces", "%1没有表头行，无法按列名选择列：请改用列号导入。"),
                       {force_file_subject(name_)}));
    }
    ForceTable table;
    forces_.shrink_to_fit();
    table.FORCE = std::move(forces_);
    table.columns = columns_;
    table.encoding = encoding;
    table.units_row = units_row_;
    lines.shrink_to_fit();
    table.display = ForceDisplay(std::move(text), std::move(lines), header_row_, widest_);
    return table;
}

ForceTable read_force_table(std::string bytes, const std::optional<ForceColumns>& columns) {
    ForceLineReader reader(columns);
    DecodedText decoded = decode_force_text(std::move(bytes));
    if (decoded.text.size() > kMaxTextBytes)
        throw InputError(text::tr_text("forces", "内力文件太大，无法读取。"));
    decoded.text.shrink_to_fit();  // the text stays for the import table: keep no spare room
    auto text = std::make_shared<const std::string>(std::move(decoded.text));
    const std::string_view all(*text);
    std::vector<LineSpan> lines;
    size_t pos = 0;
    LineSpan line;
    while (next_line(all, pos, line)) {
        lines.push_back(line);
        reader.take(all.substr(line.begin, line.end - line.begin));
    }
    return reader.finish(std::move(text), std::move(lines), decoded.encoding);
}

}  // namespace zelqor
