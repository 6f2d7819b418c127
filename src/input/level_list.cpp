#include "input/level_list.h"

#include <algorithm>
#include <string_view>

#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// The text with every separator made a comma.
std::string commas_only(const std::string& text) {
    const std::string_view separators[] = {"，", "；", "、", ";"};  // untranslated: typed input
    std::string spaced;
    for (size_t i = 0; i < text.size();) {
        size_t taken = 0;
        for (const std::string_view sep : separators) {
            if (text.compare(i, sep.size(), sep) == 0) taken = sep.size();
        }
        if (taken > 0) {
            spaced += ',';
            i += taken;
        } else {
            spaced += text[i++];
        }
    }
    return spaced;
}

}  // namespace

std::vector<double> parse_level_list(const std::string& text, const std::string& label,
                                     const FieldRange& range, std::size_t most) {
    const std::string spaced = commas_only(text);
    std::vector<double> levels;
    size_t start = 0;
    while (start <= spaced.size()) {
        const size_t end = std::min(spaced.find(',', start), spaced.size());
        const std::string_view piece =
            trim_blanks(std::string_view(spaced).substr(start, end - start));
        start = end + 1;
        if (piece.empty()) continue;
        double v = 0;
        if (!try_parse_real(piece, v)) {
            throw InputError(text::fill(
                text::tr_text(
                    "input",
                    "“%1”中的“%2”不是数：应为一个或几个以逗号分隔的轴力（kN，受压为正），如“1200, 3600”。"),
                {label, shown_text(piece)}));
        }
        if (!in_range(v, range)) {
            throw InputError(
                text::fill(text::tr_text("input", "“%1”中的 %2 超出允许范围：%3。"),
                           {label, shown_text(piece), text::tr_text("model", range.allowed)}));
        }
        levels.push_back(v);
    }
    if (levels.empty()) {
        throw InputError(text::fill(
            text::tr_text(
                "input",
                "“%1”为“%2”：应为一个或几个以逗号分隔的轴力（kN，受压为正），如“1200, 3600”。"),
            {label, shown_text(trim_blanks(text))}));
    }
    if (levels.size() > most) {
        throw InputError(
            text::fill(text::tr_text("input", "“%1”为“%2”，有 %3 个轴力：最多 %4 个。"),
                       {label, shown_text(trim_blanks(text)),
                        format_int(static_cast<long long>(levels.size())),
                        format_int(static_cast<long long>(most))}));
    }
    return levels;
}

}  // namespace zelqor
