#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelqor {

// A force file line holds at most this many fields; later ones are ignored.
constexpr int kCsvMaxFields = 40;

// CSV_FIELD: the fields 1..40 of the line last split. Index 0 is never written and reads as
// empty text. The views point into the line that was split, or, for a quoted field holding a
// doubled quotation mark, into the fields' own copy of its text; they stay valid until the next
// split. Not copyable, so no view can outlive the text it points into.
class CsvFields {
   public:
    CsvFields() = default;
    CsvFields(const CsvFields&) = delete;
    CsvFields& operator=(const CsvFields&) = delete;

    std::string_view& operator[](std::size_t k) { return views_[k]; }
    const std::string_view& operator[](std::size_t k) const { return views_[k]; }
    auto begin() const { return views_.begin(); }
    auto end() const { return views_.end(); }

   private:
    friend int GETSTR(std::string_view STR, CsvFields& CSV_FIELD);
    std::array<std::string_view, kCsvMaxFields + 1> views_{};
    std::string unquoted_;  // quoted fields with their doubled quotation marks made single
};

// Splits one line of a force file into fields at its commas, as the CSV convention has them:
// a field that starts (after blanks) with a quotation mark runs to the matching closing mark,
// may hold commas, and a doubled mark inside it stands for one; the marks themselves are not
// part of the field, and text between the closing mark and the next comma is kept after it.
// A quoted field without its closing mark runs to the end of the line. Every field is trimmed
// of leading and trailing characters with codes up to 32. A line without quotation marks at the
// start of a field splits at every comma. Fields 1..40 go to CSV_FIELD, later ones are ignored,
// and the fields the line does not have stay empty. Returns the number of fields the line has.
int GETSTR(std::string_view STR, CsvFields& CSV_FIELD);

// One line of a CSV file written for a spreadsheet or for GETSTR: the fields joined by commas,
// a field quoted when it holds a comma, a quotation mark or a line break (its marks doubled),
// ended by CR LF.
std::string csv_line(const std::vector<std::string>& fields);

}  // namespace zelqor
