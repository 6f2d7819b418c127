#pragma once
#include <string>

#include "cli/cli_app.h"
#include "text/translate.h"

namespace zelqor {

// A result computed as asked but worth a second look: each line of `text` on standard error,
// after "警告：". Nothing for an empty text; the exit status is not changed.
inline void warn(CliContext& ctx, const std::string& text) {
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        ctx.err << zelqor::text::tr_text("cli", "警告：") << text.substr(begin, end - begin)
                << "\n";
        begin = end + 1;
    }
}

}  // namespace zelqor
