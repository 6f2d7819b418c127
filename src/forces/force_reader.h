#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forces/csv_fields.h"
#include "forces/force_text.h"
#include "model/section_model.h"

namespace zelqor {

// The largest magnitude of a force or moment a force file may hold: far beyond any column, and
// small enough that no factor within its range makes it infinite.
constexpr double kMaxForceValue = 1e15;

// Column numbers (1..40) of P, MX and MY in a force file.
struct ForceColumns {
    int P = 0;
    int MX = 0;
    int MY = 0;
};

// The cells of one line of a force table as the import table shows them: CSV_FIELD[1..n].
using ForceDisplayRow = std::vector<std::string>;

// What the file holds, as the import table shows it: one row per line of the file (title,
// header and units rows included), at least one row (the fixed title row). Rows are split
// when asked for, so a large file costs its text and eight bytes per line.
class ForceDisplay {
   public:
    ForceDisplay() = default;
    // `columns`: the most fields a line of the file has (at most kCsvMaxFields).
    ForceDisplay(std::shared_ptr<const std::string> text, std::vector<LineSpan> lines,
                 int header_row, int columns);

    int row_count() const;
    // The columns shown: the most fields a line of the file has, at least 1, at most 40.
    int column_count() const { return columns_; }
    // Columns 1..column_count() of line `row` (counted from 0); empty cells where the line has
    // fewer fields, and for a row past the file.
    ForceDisplayRow row(int row) const;
    // Column `column` (1..column_count()) of line `row`; empty where the line has none.
    std::string cell(int row, int column) const;
    // The whole text of line `row` (counted from 0); empty past the file.
    std::string_view line(int row) const;
    // The row that holds the header (0, or 1 under a "TABLE:" title line).
    int header_row() const { return header_row_; }

   private:
    std::shared_ptr<const std::string> text_;
    std::vector<LineSpan> lines_;
    int header_row_ = 0;
    int columns_ = 1;
};

// A force file as read: the combinations and what the file holds.
struct ForceTable {
    OneBased<TFORCE> FORCE;  // FORCE[1..NLOAD]
    ForceColumns columns;
    TextEncoding encoding = TextEncoding::Utf8;
    bool units_row = false;  // a units row under the header was skipped
    ForceDisplay display;
};

// The force file as a message names it: "内力文件", or "内力文件“name”" for a named one.
std::string force_file_subject(const std::string& name);

// The columns named P, M3 and M2 in a header (case ignored): P is the axial force, M3 the
// moment MX and M2 the moment MY. Throws InputError naming a column the header lacks (and the
// file, when `name` is given).
ForceColumns pick_columns_by_name(const CsvFields& header, const std::string& name = "");

// Reads the bytes of a force file. The first line is the header, unless it starts with
// "TABLE:" (the title of newer ETABS exports), in which case the header is the second line.
// A line right under the header whose P, MX and MY fields all hold unit words ("kN", "kN-m")
// is the units row. Every later line is one combination: P is stored negated (ETABS writes
// compression negative), MX and MY as read. `columns` gives the column numbers (1..40), or
// none to pick them from the header by name. A field that is not a number, or a number beyond
// kMaxForceValue, throws InputError naming the line, the column and the text; the file is read
// line by line and refused at its first bad line.
ForceTable read_force_table(std::string bytes, const std::optional<ForceColumns>& columns);

// What a line of a force file turned out to be.
enum class ForceLineKind { Title, Header, Units, Combination };

// The rules of read_force_table applied one line at a time, for readers that take the lines as
// they arrive: each line is checked when it is taken (InputError at the first bad one), and
// only the combinations read so far are held.
class ForceLineReader {
   public:
    // Checks `columns` (1..40) at once; none: picked from the header by name. `name`: the
    // file's name for the messages (none: "内力文件").
    explicit ForceLineReader(const std::optional<ForceColumns>& columns,
                             const std::string& name = "");
    // The next line of the file, without its line break; its bytes need only be ASCII where
    // the numbers, commas and quotation marks are. Returns what the line was.
    ForceLineKind take(std::string_view line);
    // The fields of the header or combination line just taken (views into that line).
    const CsvFields& fields() const { return fields_; }
    // The combinations taken so far (P compression positive).
    const OneBased<TFORCE>& forces() const { return forces_; }
    // The table of the lines taken; `text` and `lines` are what the import table shows.
    ForceTable finish(std::shared_ptr<const std::string> text, std::vector<LineSpan> lines,
                      TextEncoding encoding);

   private:
    std::optional<ForceColumns> given_;
    std::string name_;
    ForceColumns columns_{};
    bool picked_ = false;
    int lines_ = 0;
    int header_row_ = 0;
    int widest_ = 1;  // the most fields of a line taken (at most kCsvMaxFields)
    bool units_row_ = false;
    OneBased<TFORCE> forces_;
    CsvFields fields_;  // the fields of the line being taken, kept for their buffer
};

}  // namespace zelqor
