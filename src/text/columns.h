#pragma once
#include <string>

namespace zelqor {

// Columns a UTF-8 text takes in a terminal: Chinese characters take two.
inline size_t display_width(const std::string& text) {
    size_t width = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        width += length >= 3 ? 2 : 1;
        i += length;
    }
    return width;
}

// The text right-aligned in a cell of `width` columns (a text as wide or wider keeps one blank
// after it).
inline std::string cell(const std::string& text, size_t width) {
    const size_t w = display_width(text);
    return w >= width ? text + " " : std::string(width - w, ' ') + text;
}

}  // namespace zelqor
