#include "building/label_text.h"

#include <vector>

#include "text/format.h"
#include "text/input_error.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

const std::string kFullWidthComma = "\xEF\xBC\x8C";  // ，
const std::string kFullWidthTilde = "\xEF\xBD\x9E";  // ～

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// `text` with every `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::string label_set_text(const LabelSet& set) {
    if (set.every) return "";
    std::string text;
    for (const LabelPick& pick : set.picks) {
        if (!text.empty()) text += ", ";
        text += pick.is_range() ? pick.from + "~" + pick.to : pick.from;
    }
    return text;
}

LabelSet parse_label_text(const std::string& text, LabelKind kind, int rule) {
    LabelSet set;
    const std::string plain = replaced(replaced(text, kFullWidthComma, ","), kFullWidthTilde, "~");
    if (trimmed(plain).empty()) return set;
    const auto refuse = [&](const std::string& why) {
        const std::string pattern =
            kind == LabelKind::Column
                ? text::tr_text(
                      "building",
                      "第 %1 条规则的“柱号”%2无效：%3。应写成用逗号隔开的柱号，范围用 ~ 连接两端，例如 “C1, C3~C8”；留空表示全部柱号。")
                : text::tr_text(
                      "building",
                      "第 %1 条规则的“楼层”%2无效：%3。应写成用逗号隔开的楼层，范围用 ~ 连接两端，例如 “L1~L10, RF”；留空表示全部楼层。");
        throw InputError(text::fill(pattern, {format_int(rule), quote_text(text), why}));
    };
    set.every = false;
    for (const std::string& part : split(plain, ',')) {
        const std::vector<std::string> ends = split(part, '~');
        LabelPick pick;
        pick.from = trimmed(ends[0]);
        if (ends.size() > 2)
            refuse(
                text::fill(text::tr_text("building", "%1中有两个 ~"), {quote_text(trimmed(part))}));
        if (ends.size() == 2) {
            pick.to = trimmed(ends[1]);
            if (pick.from.empty() || pick.to.empty())
                refuse(text::fill(text::tr_text("building", "范围%1缺少一端"),
                                  {quote_text(trimmed(part))}));
        } else if (pick.from.empty()) {
            refuse(text::tr_text("building", "两个逗号之间是空的"));
        }
        if (pick.is_range() && kind == LabelKind::Column) {
            const std::string why = column_range_problem(pick.from, pick.to);
            if (!why.empty()) refuse(why);
        }
        set.picks.push_back(std::move(pick));
    }
    return set;
}

}  // namespace zelqor
