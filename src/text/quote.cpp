#include "text/quote.h"

#include "text/translate.h"

namespace zelqor {

std::string quote_text(std::string_view text) {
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
    // The quotation marks of the language in use: “text” in Chinese, "text" in English.
    return text::fill(text::tr_text("text", "“%1”"), {out});
}

}  // namespace zelqor
