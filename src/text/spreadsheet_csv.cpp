#include "text/spreadsheet_csv.h"

#include "text/parse.h"

namespace zelqor {

namespace {

bool starts_formula(const std::string& text) {
    if (text.empty()) return false;
    const char c = text.front();
    if (c != '=' && c != '+' && c != '-' && c != '@' && c != '\t' && c != '\r') return false;
    double number = 0.0;
    return !try_parse_real(text, number);
}

std::string spreadsheet_field(const std::string& text) {
    const bool formula = starts_formula(text);
    if (!formula && text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = formula ? "\"'" : "\"";
    for (char ch : text) {
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + '"';
}

}  // namespace

std::string spreadsheet_csv_line(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) line += ',';
        line += spreadsheet_field(fields[k]);
    }
    return line + "\r\n";
}

}  // namespace zelqor
