#pragma once
// What an English text must not hold, for the tests of the English outputs.
#include <string>
#include <string_view>

namespace zelqor::test {

// The first Chinese character of a UTF-8 text (a Han character, Chinese or full-width
// punctuation), "" when there is none. Curly quotation marks are not counted.
inline std::string first_chinese(std::string_view text, bool count_curly_quotes = false) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? c : c & (0x7F >> length);
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        const bool chinese = (code >= 0x4E00 && code <= 0x9FFF) ||
                             (code >= 0x3000 && code <= 0x303F) ||
                             (code >= 0xFF00 && code <= 0xFFEF);
        const bool curly_quote = code == 0x201C || code == 0x201D;
        if (chinese || (count_curly_quotes && curly_quote)) {
            return std::string(text.substr(i, length));
        }
        i += length;
    }
    return {};
}

// The same, counting the curly quotation marks “ ” too: English quotes with "…".
inline std::string first_not_english(std::string_view text) { return first_chinese(text, true); }

}  // namespace zelqor::test
