#include "forces/csv_fields.h"

#include "text/parse.h"

namespace zelqor {

namespace {

bool is_blank(char c) { return static_cast<unsigned char>(c) <= 32; }

// One field as csv_line writes it.
std::string csv_field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char ch : text) {
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    quoted += '"';
    return quoted;
}

}  // namespace

int GETSTR(std::string_view STR, CsvFields& CSV_FIELD) {
    CSV_FIELD.views_.fill(std::string_view());
    CSV_FIELD.unquoted_.clear();
    if (STR.find('"') != std::string_view::npos) {
        CSV_FIELD.unquoted_.reserve(STR.size());  // never reallocates below: the views stay valid
    }
    int count = 0;
    size_t pos = 0;
    while (true) {
        size_t start = pos;
        while (start < STR.size() && is_blank(STR[start])) ++start;
        std::string_view field;
        if (start < STR.size() && STR[start] == '"') {
            // Quoted: copy the text with doubled marks made single, then what follows the
            // closing mark up to the comma.
            std::string& out = CSV_FIELD.unquoted_;
            const size_t first = out.size();
            size_t i = start + 1;
            while (i < STR.size()) {
                if (STR[i] == '"') {
                    if (i + 1 < STR.size() && STR[i + 1] == '"') {
                        out += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += STR[i++];
            }
            const size_t comma = STR.find(',', i);
            pos = comma == std::string_view::npos ? STR.size() : comma;
            out.append(STR.substr(i, pos - i));
            field = trim_blanks(std::string_view(out).substr(first));
        } else {
            const size_t comma = STR.find(',', start);
            pos = comma == std::string_view::npos ? STR.size() : comma;
            field = trim_blanks(STR.substr(start, pos - start));
        }
        ++count;
        if (count <= kCsvMaxFields) CSV_FIELD.views_[static_cast<size_t>(count)] = field;
        if (pos >= STR.size()) return count;
        ++pos;  // past the comma
    }
}

std::string csv_line(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) line += ',';
        line += csv_field(fields[k]);
    }
    line += "\r\n";
    return line;
}

}  // namespace zelqor
