#include "forces/column_forces.h"

#include <charconv>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <unordered_map>

#include "forces/csv_fields.h"
#include "forces/force_file.h"
#include "forces/force_reader.h"
#include "text/file_io.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A label with an envelope's step joined to it: "ENV Max".
std::string case_with_step(std::string_view load_case, std::string_view step) {
    return step.empty() ? std::string(load_case) : std::string(load_case) + " " + std::string(step);
}

// The header's column (1..40) named one of `names`, case ignored; 0 when there is none.
int column_named(const CsvFields& header, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        for (int k = 1; k <= kCsvMaxFields; ++k) {
            if (same_ignoring_case(header[static_cast<size_t>(k)], name)) return k;
        }
    }
    return 0;
}

// Numbers for the distinct texts of one label, in the order they first appear.
class LabelTable {
   public:
    explicit LabelTable(std::vector<std::string>& names) : names_(names) {}
    int number_of(std::string_view text) {
        const auto [it, added] = numbers_.try_emplace(std::string(text), names_.size());
        if (added) names_.emplace_back(text);
        return it->second;
    }

   private:
    std::vector<std::string>& names_;
    std::unordered_map<std::string, int> numbers_;
};

class ColumnForceParser {
   public:
    explicit ColumnForceParser(const std::string& name, ColumnForces& out)
        : name_(name), out_(out), stories_(out.stories), columns_(out.columns), cases_(out.cases) {}

    void take(std::string_view line) {
        ++line_no_;
        const ForceLineKind kind = reader_.take(line);
        if (kind == ForceLineKind::Header) read_label_columns();
        if (kind == ForceLineKind::Combination) add_row();
    }

    void finish() {
        if (line_no_ == 0 || labels_.story == 0) {
            throw InputError(text::fill(
                text::tr_text(
                    "forces",
                    "%1没有表头行：整楼验算需要 ETABS 导出的柱内力表（含 Story、Column、Output Case、P、M2、M3 等列）。"),
                {force_file_subject(name_)}));
        }
    }

    int lines() const { return line_no_; }

   private:
    void read_label_columns() {
        labels_ = find_label_columns(reader_.fields());
        const auto missing = [&](const char* what) {
            throw InputError(text::fill(
                text::tr_text(
                    "forces",
                    "%1第 %2 行的表头中没有%3：整楼验算按楼层和柱号归类内力，表头应含有 Story（楼层）、Column（柱号）和 Output Case（或旧版的 Load，荷载组合）列，即 ETABS 导出的柱内力表。"),
                {force_file_subject(name_), format_int(line_no_), text::tr_text("forces", what)}));
        };
        if (labels_.story == 0) missing(ZTR_NOOP("forces", "“Story”列（楼层）"));
        if (labels_.column == 0) missing(ZTR_NOOP("forces", "“Column”列（柱号）"));
        if (labels_.load_case == 0)
            missing(ZTR_NOOP("forces", "“Output Case”或“Load”列（荷载组合）"));
    }

    std::string_view label(int column, const char* what) {
        const std::string_view text = reader_.fields()[static_cast<size_t>(column)];
        if (text.empty()) {
            throw InputError(text::fill(
                text::tr_text(
                    "forces",
                    "%1第 %2 行第 %3 列（%4）是空的：每一行都应写明楼层、柱号和荷载组合。"),
                {force_file_subject(name_), format_int(line_no_), format_int(column),
                 text::tr_text("forces", what)}));
        }
        return text;
    }

    void add_row() {
        ColumnForceRow row;
        row.line = line_no_;
        row.story = stories_.number_of(label(labels_.story, ZTR_NOOP("forces", "楼层")));
        row.column = columns_.number_of(label(labels_.column, ZTR_NOOP("forces", "柱号")));
        const CsvFields& fields = reader_.fields();
        const std::string_view step =
            labels_.step != 0 ? fields[static_cast<size_t>(labels_.step)] : std::string_view();
        const std::string_view load_case = label(labels_.load_case, ZTR_NOOP("forces", "荷载组合"));
        row.load_case = cases_.number_of(case_with_step(load_case, step));
        if (labels_.unique_name != 0)
            row.unique_name = fields[static_cast<size_t>(labels_.unique_name)];
        double station = 0.0;
        if (labels_.station != 0) {
            row.station = fields[static_cast<size_t>(labels_.station)];
            if (!try_parse_real(row.station, station)) {
                throw InputError(text::fill(
                    text::tr_text(
                        "forces",
                        "%1第 %2 行第 %3 列（位置 Station）的内容%4不是数值：位置应为数字，例如 0 或 3.6。"),
                    {force_file_subject(name_), format_int(line_no_), format_int(labels_.station),
                     quote_text(row.station)}));
            }
        }
        const TFORCE& f = reader_.forces()[reader_.forces().size()];
        row.P = f.P;
        row.MX = f.MX;
        row.MY = f.MY;
        check_unique(row, station);
        out_.rows.push_back(std::move(row));
    }

    void check_unique(const ColumnForceRow& row, double station) {
        std::string key(3 * sizeof(int) + sizeof(double), '\0');
        const int labels[3] = {row.story, row.column, row.load_case};
        station += 0.0;  // -0 and 0 are the same station
        std::memcpy(key.data(), labels, sizeof labels);
        std::memcpy(key.data() + sizeof labels, &station, sizeof station);
        const auto [it, added] = seen_.try_emplace(std::move(key), row.line);
        if (added) return;
        throw InputError(text::fill(
            text::tr_text(
                "forces",
                "%1第 %2 行与第 %3 行重复：楼层%4、柱%5、组合%6、位置%7相同。同一楼层、柱号、荷载组合和位置只能有一行，请删去重复的行。"),
            {force_file_subject(name_), format_int(row.line), format_int(it->second),
             quote_text(out_.stories[static_cast<size_t>(row.story)]),
             quote_text(out_.columns[static_cast<size_t>(row.column)]),
             quote_text(out_.cases[static_cast<size_t>(row.load_case)]), quote_text(row.station)}));
    }

    const std::string& name_;
    ColumnForces& out_;
    ForceLineReader reader_{std::nullopt, name_};
    LabelTable stories_, columns_, cases_;
    LabelColumns labels_;
    std::unordered_map<std::string, int> seen_;
    int line_no_ = 0;
};

}  // namespace

LabelColumns find_label_columns(const CsvFields& header) {
    LabelColumns labels;
    // The headers of ETABS's tables and of their Chinese exports, as the files hold them.
    labels.story = column_named(header, {"Story", "楼层"});  // untranslated: a file's header
    labels.column = column_named(header, {"Column", "Label", "柱", "柱号"});  // untranslated
    labels.load_case = column_named(
        header, {"Output Case", "Load Case/Combo", "Load", "Combo", "荷载组合"});  // untranslated
    labels.step = column_named(header, {"Step Type"});
    labels.unique_name = column_named(header, {"Unique Name", "唯一名称"});  // untranslated
    labels.station = column_named(header, {"Station", "Loc", "位置"});       // untranslated
    return labels;
}

std::vector<CombinationLabel> combination_labels(const ForceDisplay& display, bool units_row) {
    std::vector<CombinationLabel> labels;
    CsvFields fields;
    GETSTR(display.line(display.header_row()), fields);
    const LabelColumns columns = find_label_columns(fields);
    if (columns.story == 0 && columns.column == 0 && columns.load_case == 0) return labels;
    // Column 0 reads as empty text.
    const auto field = [&fields](int column) { return fields[static_cast<size_t>(column)]; };
    for (int row = display.header_row() + (units_row ? 2 : 1); row < display.row_count(); ++row) {
        GETSTR(display.line(row), fields);
        labels.push_back({std::string(field(columns.story)), std::string(field(columns.column)),
                          case_with_step(field(columns.load_case), field(columns.step))});
    }
    return labels;
}

ColumnForces parse_column_forces(std::string bytes, const std::string& name) {
    ColumnForces out;
    DecodedText decoded = decode_force_text(std::move(bytes));
    if (decoded.text.size() > kMaxTextBytes) {
        throw InputError(
            text::fill(text::tr_text("forces", "%1太大，无法读取。"), {force_file_subject(name)}));
    }
    out.encoding = decoded.encoding;
    ColumnForceParser parser(name, out);
    const std::string_view all(decoded.text);
    size_t pos = 0;
    LineSpan line;
    while (next_line(all, pos, line)) parser.take(all.substr(line.begin, line.end - line.begin));
    parser.finish();
    return out;
}

ColumnForces read_column_forces(const std::string& path) {
    return parse_column_forces(read_whole_file(path, kMaxForceFileBytes), path);
}

std::string member_force_table(const ColumnForces& forces, int story, int column) {
    const auto exact = [](double value) {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        return std::string(text, end);
    };
    std::string table =
        csv_line({"Story", "Column", "Unique Name", "Output Case", "Station", "P", "M2", "M3"});
    for (const ColumnForceRow& row : forces.rows) {
        if (row.story != story || row.column != column) continue;
        table += csv_line({forces.stories[static_cast<size_t>(story)],
                           forces.columns[static_cast<size_t>(column)], row.unique_name,
                           forces.cases[static_cast<size_t>(row.load_case)], row.station,
                           exact(-row.P), exact(row.MY), exact(row.MX)});
    }
    return table;
}

}  // namespace zelqor
