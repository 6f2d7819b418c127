/*
 * Turns a building file's text into a draft and a draft into a loaded building, and writes a draft
 * back as text. DraftParser checks the JSON strictly: format marker, duplicate keys, version,
 * known keys, and the required forces and rules. It reads each rule and tags it with the line
 * where it starts, found by a separate scan of the raw text; every refusal throws InputError
 * naming the file. load_building then resolves paths against the building file's folder, checks
 * the force file and reads each section file. written_draft and building_file_text go the other
 * way, making paths inside the folder relative and choosing the lowest version that holds the
 * draft.
 */
#include "building/building_file.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "building/label_text.h"
#include "model/strict_json.h"
#include "names/section_file.h"
#include "text/file_io.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

constexpr const char* kFormat = "zelqor-building";
// A 4 MiB cap on the text read from disk, passed to read_whole_file.
constexpr std::size_t kMaxBuildingFileBytes = 1 << 22;

// The line (from 1) where each element of the top-level array "rules" starts, in order.
std::vector<int> rule_lines(const std::string& text) {
    // A small scanner that tracks only string state and nesting depth, so it needs no full parse.
    // At depth 1 the last string seen before a '[' is that array's key. Each '{' opened directly
    // inside the "rules" array, at depth 2, is a rule start.
    std::vector<int> lines;
    int line = 1, depth = 0;
    bool in_string = false, escaped = false, in_rules = false;
    std::string last_key, string_text;
    for (char c : text) {
        if (c == '\n') ++line;
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
                // Any string at depth 1 is recorded, but a key always directly precedes its value,
                // so the right key is in place when its '[' arrives.
                if (depth == 1) last_key = string_text;
            } else {
                string_text += c;
            }
            continue;
        }
        if (c == '"') {
            in_string = true;
            string_text.clear();
        } else if (c == '{' || c == '[') {
            if (depth == 1 && c == '[') in_rules = last_key == "rules";
            if (depth == 2 && in_rules && c == '{') lines.push_back(line);
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
            // Closing back to depth 1 ends the rules array, so a later array under another key is
            // not taken for rules.
            if (depth == 1) in_rules = false;
        }
    }
    return lines;
}

// Holds references to the text and the name, so it must not outlive them; parse_building_draft
// uses it as a temporary.
class DraftParser {
   public:
    DraftParser(const std::string& text, const std::string& name) : text_(text), name_(name) {}

    BuildingDraft parse() {
        std::string duplicate_key;
        // The duplicate key is reported through the out-parameter, because a discarded parse and a
        // duplicate are separate failures.
        nlohmann::json j = parse_strict_json(text_, duplicate_key);
        // Text that mentions the format marker but does not parse is called a damaged building
        // file, not a foreign one.
        if (j.is_discarded() && text_.find(kFormat) != std::string::npos)
            damaged(text::tr_text("building", "文件内容不完整或有语法错误"));
        // A foreign file throws directly rather than through damaged, since it is not a building
        // file at all.
        if (j.is_discarded() || !j.is_object() || !j.contains("format") || j["format"] != kFormat) {
            throw InputError(text::fill(
                text::tr_text(
                    "building",
                    "“%1”不是 Zelqor 整楼验算文件：整楼验算文件是扩展名为 .zbld 的 JSON 文本，\"format\" 为 \"zelqor-building\"。"),
                {name_}));
        }
        // Duplicates are checked only after the format, so a foreign JSON file with a repeated key
        // still gets the not-a-building-file message.
        if (!duplicate_key.empty()) {
            damaged(text::fill(text::tr_text("building", "项%1写了两次（每一项只能写一次）"),
                               {quote_text(duplicate_key)}));
        }
        // The version is checked before the keys, so a newer file with keys this program lacks is
        // reported as newer, not as having unknown keys.
        check_version(j);
        for (const auto& [key, value] : j.items()) {
            if (key != "format" && key != "version" && key != "forces" && key != "rules" &&
                key != "design")
                damaged(text::fill(
                    text::tr_text(
                        "building",
                        "含有未知的项%1（允许的项：format、version、forces、rules、design）"),
                    {quote_text(key)}));
        }
        if (!j.contains("forces") || !j["forces"].is_string() ||
            j["forces"].get<std::string>().empty())
            damaged(text::tr_text("building", "缺少“forces”（内力文件的路径）"));
        if (!j.contains("rules") || !j["rules"].is_array() || j["rules"].empty())
            damaged(text::tr_text("building", "缺少“rules”（截面规则的列表，至少一条）"));

        BuildingDraft draft;
        draft.forces = j["forces"].get<std::string>();
        const std::vector<int> lines = rule_lines(text_);
        int number = 0;
        for (const nlohmann::json& r : j["rules"]) {
            ++number;
            const int line = static_cast<size_t>(number) <= lines.size()
                                 ? lines[static_cast<size_t>(number - 1)]
                                 : 0;
            draft.rules.push_back(parse_rule(r, number, line));
        }
        if (j.contains("design")) {
            draft.design = parse_building_design(
                j["design"], [this](const std::string& what) { damaged(what); });
        }
        return draft;
    }

   private:
    [[noreturn]] void damaged(const std::string& what) const {
        throw InputError(text::fill(
            text::tr_text("building", "整楼验算文件“%1”已损坏，无法打开：%2。"), {name_, what}));
    }

    void check_version(const nlohmann::json& j) const {
        // The version is compared as a number before its type is checked. 3 or 2.5 is reported as
        // newer; 1.5, 0 or -1 is reported as invalid; 1 and 2 pass.
        if (!j.contains("version") || !j["version"].is_number())
            damaged(text::tr_text("building", "缺少格式版本号"));
        const nlohmann::json& version = j["version"];
        if (version.get<double>() > kBuildingFileVersion) {
            throw InputError(text::fill(
                text::tr_text(
                    "building",
                    "整楼验算文件“%1”的格式版本为 %2，比本程序能读取的版本 %3 新：请用较新版本的 Zelqor 打开。"),
                {name_, version.dump(), std::to_string(kBuildingFileVersion)}));
        }
        if (!version.is_number_integer() || version.get<long long>() < 1)
            damaged(text::fill(text::tr_text("building", "格式版本号 %1 无效"), {version.dump()}));
    }

    // `line` may be 0 when the scan found no start for the rule, and the message still prints it.
    [[noreturn]] void bad_rule(int number, int line, const std::string& what) const {
        throw InputError(
            text::fill(text::tr_text("building", "整楼验算文件“%1”第 %2 行的第 %3 条规则%4"),
                       {name_, format_int(line), format_int(number), what}));
    }

    BuildingDraftRule parse_rule(const nlohmann::json& r, int number, int line) const {
        BuildingDraftRule rule;
        rule.line = line;
        if (!r.is_object())
            bad_rule(
                number, line,
                text::tr_text(
                    "building",
                    "不是 {\"section\": ..., \"columns\": ..., \"stories\": ...} 形式的对象。"));
        for (const auto& [key, value] : r.items()) {
            if (key != "section" && key != "columns" && key != "stories" && key != "position" &&
                key != "height")
                bad_rule(
                    number, line,
                    text::fill(
                        text::tr_text(
                            "building",
                            "含有未知的项%1：规则只能有 section、columns、stories、position 和 height 这几项。"),
                        {quote_text(key)}));
        }
        if (!r.contains("section") || !r["section"].is_string() ||
            r["section"].get<std::string>().empty())
            bad_rule(number, line,
                     text::tr_text("building",
                                   "缺少“section”：每条规则都要写明截面文件（.zsec）的路径。"));
        rule.section = r["section"].get<std::string>();
        // The explanation is translated inside parse_labels, where it is used.
        rule.columns = parse_labels(
            r, "columns",
            ZTR_NOOP(
                "building",
                "：“columns”应为列表，每项是一个柱号（如 \"C1\"）或一个范围（如 {\"from\": \"C1\", \"to\": \"C8\"}）；省略这一项表示全部柱号。"),
            number, line);
        rule.stories = parse_labels(
            r, "stories",
            ZTR_NOOP(
                "building",
                "：“stories”应为列表，每项是一个楼层（如 \"C1\"）或一个范围（如 {\"from\": \"C1\", \"to\": \"C8\"}）；省略这一项表示全部楼层。"),
            number, line);
        // Appends the closing full stop that the design parsers' messages lack, matching the other
        // rule messages.
        const auto bad = [&](const std::string& what) {
            bad_rule(number, line, what + text::tr_text("building", "。"));
        };
        if (r.contains("position")) rule.position = parse_column_position(r["position"], bad);
        if (r.contains("height")) rule.height = parse_member_height(r["height"], bad);
        // Only column ranges are checked here; a story range depends on the force file's order and
        // is not checked.
        for (const LabelPick& pick : rule.columns.picks) {
            if (!pick.is_range()) continue;
            const std::string why = column_range_problem(pick.from, pick.to);
            if (!why.empty()) {
                bad_rule(number, line,
                         text::fill(text::tr_text("building", "的柱号范围%1到%2无效：%3。"),
                                    {quote_text(pick.from), quote_text(pick.to), why}));
            }
        }
        return rule;
    }

    // `allowed_text`: what the item `key` may hold, said after a refusal.
    LabelSet parse_labels(const nlohmann::json& r, const char* key, const char* allowed_text,
                          int number, int line) const {
        LabelSet set;
        // An absent key leaves `every` true with no picks. A present key must be a non-empty list,
        // so "every" comes only from leaving the key out.
        if (!r.contains(key)) return set;
        const std::string allowed = text::tr_text("building", allowed_text);
        const nlohmann::json& list = r[key];
        if (!list.is_array() || list.empty())
            bad_rule(number, line,
                     text::fill(text::tr_text("building", "的“%1”%2无效%3"),
                                {key, shown_text(list.dump()), allowed}));
        set.every = false;
        for (const nlohmann::json& item : list) {
            LabelPick pick;
            if (item.is_string() && !item.get<std::string>().empty()) {
                pick.from = item.get<std::string>();
            } else if (item.is_object() && item.size() == 2 && item.contains("from") &&
                       item.contains("to") && item["from"].is_string() && item["to"].is_string() &&
                       !item["from"].get<std::string>().empty() &&
                       !item["to"].get<std::string>().empty()) {
                pick.from = item["from"].get<std::string>();
                pick.to = item["to"].get<std::string>();
            } else {
                bad_rule(number, line,
                         text::fill(text::tr_text("building", "的“%1”中的%2无效%3"),
                                    {key, quote_text(item.dump()), allowed}));
            }
            set.picks.push_back(std::move(pick));
        }
        return set;
    }

    const std::string& text_;
    const std::string& name_;
};

// The folder relative paths of the building file `name` start from.
std::filesystem::path folder_of(const std::string& name) {
    // A bare file name has an empty parent, so its relative paths stay relative to the current
    // directory.
    return std::filesystem::path(name).parent_path();
}

std::string resolve(const std::string& written, const std::filesystem::path& folder) {
    const std::filesystem::path p = std::filesystem::path(written);
    // For example, a building "proj/b.zbld" with "C800.zsec" resolves it to "proj/C800.zsec",
    // while an absolute path is kept as written.
    return p.is_absolute() ? written : (folder / p).string();
}

// A label set as a message quotes it: its text on the page, or "全部".
std::string quoted_labels(const LabelSet& set) {
    return quote_text(set.every ? text::tr_text("building", "全部") : label_set_text(set));
}

// How messages name rule `number` of the building `name`.
std::string rule_place(const BuildingDraftRule& rule, int number, const std::string& name) {
    // A rule with a line is named by its place in the file. A rule edited on the page is named by
    // its section and label sets instead.
    if (rule.line > 0) {
        return text::fill(text::tr_text("building", "整楼验算文件“%1”第 %2 行的第 %3 条规则"),
                          {name, format_int(rule.line), format_int(number)});
    }
    return text::fill(text::tr_text("building", "第 %1 条规则（截面文件%2，柱号%3，楼层%4）"),
                      {format_int(number), quote_path(rule.section), quoted_labels(rule.columns),
                       quoted_labels(rule.stories)});
}

}  // namespace

LabelNumber split_label_number(const std::string& label) {
    LabelNumber n;
    // Counts back from the end over ASCII digits. "C12" gives prefix "C", 2 digits and number 12;
    // "CA" gives no digits; "12" gives an empty prefix.
    size_t digits = label.size();
    while (digits > 0 && label[digits - 1] >= '0' && label[digits - 1] <= '9') --digits;
    n.prefix = label.substr(0, digits);
    const std::string number = label.substr(digits);
    n.digits = number.size();
    // Capping at kMaxLabelDigits keeps std::stol in range: nine digits are at most 999999999,
    // which fits even a 32-bit long.
    n.has_number = !number.empty() && number.size() <= kMaxLabelDigits;
    n.number = n.has_number ? std::stol(number) : 0;
    return n;
}

std::string column_range_problem(const std::string& from, const std::string& to) {
    const LabelNumber a = split_label_number(from), b = split_label_number(to);
    // The digit count is checked first so an over-long number gets its own message, naming `from`
    // when it is the long one, otherwise `to`.
    if (a.digits > kMaxLabelDigits || b.digits > kMaxLabelDigits) {
        return text::fill(
            text::tr_text("building",
                          "范围两端的编号最多 %1 位数字（%2有 %3 位）；更长的柱号请逐个列出"),
            {std::to_string(kMaxLabelDigits), quote_text(a.digits > kMaxLabelDigits ? from : to),
             std::to_string(std::max(a.digits, b.digits))});
    }
    // "C3" to "D8" fails on the prefix and "C3" to "CA" on the missing number; an empty return
    // means the range is usable.
    if (!a.has_number || !b.has_number || a.prefix != b.prefix)
        return text::tr_text("building", "范围两端应为同一前缀加数字，例如 \"C1\" 到 \"C8\"");
    return "";
}

BuildingDraft parse_building_draft(const std::string& text, const std::string& name) {
    return DraftParser(text, name).parse();
}

BuildingDraft read_building_draft(const std::string& path) {
    // The path doubles as the name quoted in messages.
    return parse_building_draft(read_whole_file(path, kMaxBuildingFileBytes), path);
}

BuildingFile load_building(const BuildingDraft& draft, const std::string& name,
                           const BuildingDraft* shown) {
    const std::filesystem::path folder = folder_of(name);
    BuildingFile file;
    file.name = name;
    file.forces = resolve(draft.forces, folder);
    // A non-empty reason from not_a_regular_file refuses the force file, quoting both the path as
    // written and as resolved.
    if (const std::string why = not_a_regular_file(file.forces); !why.empty()) {
        throw InputError(text::fill(
            text::tr_text(
                "building",
                "整楼验算文件“%1”中的内力文件%2无法使用：%3（在“%4”处）。“forces”应为 ETABS 柱内力表的路径，相对路径从整楼验算文件所在的文件夹算起。"),
            {name, quote_path(draft.forces), why, file.forces}));
    }
    file.design = draft.design;
    int number = 0;
    for (const BuildingDraftRule& d : draft.rules) {
        BuildingRule rule;
        rule.number = ++number;
        rule.line = d.line;
        rule.section = d.section;
        rule.path = resolve(d.section, folder);
        rule.columns = d.columns;
        rule.stories = d.stories;
        rule.position = d.position;
        rule.height = d.height;
        // The shown draft is used only when its rule count matches, so its rules line up with this
        // draft's by index.
        const bool as_shown = shown != nullptr && shown->rules.size() == draft.rules.size();
        rule.place =
            rule_place(as_shown ? shown->rules[static_cast<size_t>(number - 1)] : d, number, name);
        try {
            // A section-file error is thrown again prefixed with the rule's place; the first
            // failing rule stops the load and nothing partial is returned.
            rule.inputs = read_section_file(rule.path).inputs;
        } catch (const InputError& e) {
            throw InputError(text::fill(text::tr_text("building", "%1的截面文件%2无法使用：%3"),
                                        {rule.place, quote_path(rule.section), e.what()}));
        }
        file.rules.push_back(std::move(rule));
    }
    return file;
}

BuildingFile parse_building_file(const std::string& text, const std::string& name) {
    return load_building(parse_building_draft(text, name), name);
}

BuildingFile read_building_file(const std::string& path) {
    return load_building(read_building_draft(path), path);
}

BuildingDraft resolved_draft(const BuildingDraft& draft, const std::string& path) {
    const std::filesystem::path folder = folder_of(path);
    BuildingDraft out = draft;
    out.forces = resolve(draft.forces, folder);
    for (BuildingDraftRule& rule : out.rules) rule.section = resolve(rule.section, folder);
    return out;
}

BuildingDraft draft_of(const BuildingFile& file) {
    BuildingDraft draft;
    draft.forces = file.forces;
    draft.design = file.design;
    for (const BuildingRule& rule : file.rules) {
        // The resolved `path` becomes the draft's section, so a draft made from a loaded file
        // holds resolved paths and keeps each rule's line.
        draft.rules.push_back(
            {rule.path, rule.columns, rule.stories, rule.line, rule.position, rule.height});
    }
    return draft;
}

namespace {

std::string written_path(const std::string& path, const std::filesystem::path& folder) {
    const std::filesystem::path p(path);
    // A relative path, or no folder to compare with, is kept as is.
    if (!p.is_absolute() || folder.empty()) return path;
    const std::filesystem::path relative = p.lexically_normal().lexically_relative(folder);
    // An empty result means no relation, for example another root; a leading ".." means outside
    // the folder. Both keep the absolute path, so "/p/s/C.zsec" under "/p" becomes "s/C.zsec" but
    // "/q/x.csv" stays.
    if (relative.empty() || *relative.begin() == "..") return path;
    // The generic string uses '/' separators, so the saved file reads the same on every platform.
    return relative.generic_string();
}

nlohmann::ordered_json labels_json(const LabelSet& set) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LabelPick& pick : set.picks) {
        // The inverse of parse_labels: a single label as a string, a range as an object with
        // "from" and "to".
        if (pick.is_range()) {
            list.push_back({{"from", pick.from}, {"to", pick.to}});
        } else {
            list.push_back(pick.from);
        }
    }
    return list;
}

}  // namespace

BuildingDraft written_draft(const BuildingDraft& draft, const std::string& path) {
    // The folder is made absolute and normalized so it compares with the normalized absolute paths
    // even when `path` is relative.
    const std::filesystem::path folder =
        std::filesystem::absolute(std::filesystem::path(path)).parent_path().lexically_normal();
    BuildingDraft out = draft;
    out.forces = written_path(draft.forces, folder);
    for (BuildingDraftRule& rule : out.rules) rule.section = written_path(rule.section, folder);
    return out;
}

std::string building_file_text(const BuildingDraft& draft, const std::string& path) {
    const BuildingDraft written = written_draft(draft, path);
    // Version 1 unless the file holds what only version 2 has, so earlier programs read it.
    bool designed = draft.design.has_value();
    for (const BuildingDraftRule& rule : draft.rules) {
        designed = designed || rule.position || rule.height;
    }
    // Built by hand so the top-level keys keep a fixed order and each rule sits on its own line;
    // dump escapes the forces path.
    std::string text = std::string("{\n \"format\": \"") + kFormat +
                       "\",\n \"version\": " + std::to_string(designed ? 2 : 1) +
                       ",\n \"forces\": " + nlohmann::json(written.forces).dump() +
                       ",\n \"rules\": [";
    for (size_t k = 0; k < written.rules.size(); ++k) {
        const BuildingDraftRule& rule = written.rules[k];
        nlohmann::ordered_json r = {{"section", rule.section}};
        // A set covering every label is left out, since an absent key means every label when read
        // back.
        if (!rule.columns.every) r["columns"] = labels_json(rule.columns);
        if (!rule.stories.every) r["stories"] = labels_json(rule.stories);
        if (rule.position) r["position"] = std::string(design::key_of(*rule.position));
        if (rule.height) r["height"] = *rule.height;
        // Compact one-line JSON per rule, with non-ASCII text written as UTF-8; the first rule
        // follows a bare newline and later ones a comma.
        text += (k ? ",\n  " : "\n  ") + r.dump(-1, ' ', false);
    }
    text += "\n ]";
    // The design is written last and only when present.
    if (written.design) {
        text += ",\n \"design\": " + building_design_json(*written.design).dump(-1, ' ', false);
    }
    return text + "\n}\n";
}

}  // namespace zelqor
