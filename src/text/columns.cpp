#include "text/columns.h"

#include <algorithm>

namespace zelqor {

namespace {

// The code point of the UTF-8 character at `i`, and its length in bytes (a byte that starts no
// character counts as one character of its own).
char32_t decode(const std::string& text, std::size_t i, std::size_t& length) {
    const auto c = static_cast<unsigned char>(text[i]);
    length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (c < 0x80 || c < 0xC0 || i + length > text.size()) {
        length = 1;
        return c;
    }
    char32_t cp = c & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < length; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return cp;
}

bool is_combining(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
           (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
           (cp >= 0xFE20 && cp <= 0xFE2F) || cp == 0x200B;
}

// The wide ranges of Unicode's East Asian Width table (W and F), in outline.
bool is_wide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0x303E) ||
           (cp >= 0x3041 && cp <= 0x33FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xA000 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x1F300 && cp <= 0x1F64F) ||
           (cp >= 0x1F900 && cp <= 0x1F9FF) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

}  // namespace

std::size_t display_width(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const char32_t cp = decode(text, i, length);
        width += is_combining(cp) ? 0 : is_wide(cp) ? 2 : 1;
        i += length;
    }
    return width;
}

TextTable::TextTable(std::vector<Column> columns) : columns_(std::move(columns)) {}

void TextTable::add(std::vector<std::string> cells, std::string after) {
    cells.resize(columns_.size());
    rows_.push_back(std::move(cells));
    after_.push_back(std::move(after));
}

std::string TextTable::text() const {
    std::vector<std::size_t> widths;
    for (const Column& c : columns_) widths.push_back(display_width(c.title));
    for (const auto& row : rows_) {
        for (std::size_t k = 0; k < row.size(); ++k)
            widths[k] = std::max(widths[k], display_width(row[k]));
    }
    const auto line = [&](const std::vector<std::string>& cells, const std::string& after) {
        std::string out;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const std::string pad(widths[k] - display_width(cells[k]), ' ');
            const bool last = k + 1 == cells.size();
            if (k > 0) out += "  ";
            if (columns_[k].align == Align::Right) {
                out += pad + cells[k];
            } else {
                out += cells[k];
                if (!last || !after.empty()) out += pad;
            }
        }
        return out + after + "\n";
    };
    std::vector<std::string> titles;
    for (const Column& c : columns_) titles.push_back(c.title);
    std::string out = line(titles, "");
    for (std::size_t r = 0; r < rows_.size(); ++r) out += line(rows_[r], after_[r]);
    return out;
}

}  // namespace zelqor
