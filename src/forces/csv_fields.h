#pragma once
#include <array>
#include <string_view>

namespace zelqor {

// A force file line holds at most this many fields; later ones are ignored.
constexpr int kCsvMaxFields = 40;

// CSV_FIELD: the fields 1..40 of the line last split. Index 0 is never written and reads as
// empty text. The views point into the line that was split.
using CsvFields = std::array<std::string_view, kCsvMaxFields + 1>;

// Splits one line of a force file at every comma. There is no quoting: a comma between
// quotation marks still separates and the quotation marks stay in the fields. Each field is
// trimmed of leading and trailing characters with codes up to 32. A line with c commas has
// c + 1 fields; fields 1..40 go to CSV_FIELD, later ones are ignored, and the fields the line
// does not have stay empty. Returns the number of fields the line has (c + 1).
int GETSTR(std::string_view STR, CsvFields& CSV_FIELD);

}  // namespace zelqor
