#include "text/quote.h"

#include "text/translate.h"

namespace zelqor {

namespace {

// Whether the byte starts a character of UTF-8 text (it is not a continuation byte).
bool starts_character(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }

// `text` with its control characters shown as \xNN.
std::string escaped(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c == 127) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

std::string quoted(const std::string& text) {
    // The quotation marks of the language in use: “text” in Chinese, "text" in English.
    return text::fill(text::tr_text("text", "“%1”"), {text});
}

}  // namespace

std::string shown_text(std::string_view text) {
    std::size_t characters = 0;
    std::size_t head_end = text.size();  // where the first kShownTextHead characters end
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!starts_character(text[i])) continue;
        if (characters == kShownTextHead) head_end = i;
        ++characters;
    }
    const bool cut = characters > kShownTextMax;
    return cut ? escaped(text.substr(0, head_end)) + "…" : escaped(text);
}

std::string quote_text(std::string_view text) { return quoted(shown_text(text)); }

std::string quote_path(std::string_view path) { return quoted(escaped(path)); }

}  // namespace zelqor
