#include "text/translate.h"

namespace zelqor::text {

namespace {
Translator installed = nullptr;
}  // namespace

std::string tr_text(const char* context, const char* source) {
    if (installed == nullptr) return source;
    return installed(context, source);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < args.size()) {
                out += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

void set_translator(Translator translator) { installed = translator; }

bool translating() { return installed != nullptr; }

}  // namespace zelqor::text
