#pragma once
#include <string>
#include <vector>

namespace zelqor {

// One line of a CSV file a person opens in a spreadsheet: the fields joined by commas, ended by
// CR LF. A field that would start a formula there (its first character =, +, -, @, a tab or a
// CR) and is not a number is written as text: a single quotation mark before it, the field in
// double quotes, as spreadsheets expect ("=C1" becomes "'=C1"); a number ("-12.50", "+3",
// "1e5") stays a number. A field holding a comma, a double quotation mark or a line break is
// quoted, its marks doubled.
std::string spreadsheet_csv_line(const std::vector<std::string>& fields);

}  // namespace zelqor
