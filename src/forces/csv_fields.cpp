#include "forces/csv_fields.h"

#include "text/parse.h"

namespace zelqor {

int GETSTR(std::string_view STR, CsvFields& CSV_FIELD) {
    CSV_FIELD.fill(std::string_view());
    int count = 0;
    size_t begin = 0;
    while (true) {
        const size_t comma = STR.find(',', begin);
        const size_t end = comma == std::string_view::npos ? STR.size() : comma;
        ++count;
        if (count <= kCsvMaxFields) CSV_FIELD[static_cast<size_t>(count)] = trim_blanks(STR.substr(begin, end - begin));
        if (comma == std::string_view::npos) return count;
        begin = comma + 1;
    }
}

}  // namespace zelqor
