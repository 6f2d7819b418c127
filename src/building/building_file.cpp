#include "building/building_file.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "model/section_file.h"
#include "text/file_io.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

constexpr const char* kFormat = "zelqor-building";
constexpr std::size_t kMaxBuildingFileBytes = 1 << 22;

// The line (from 1) where each element of the top-level array "rules" starts, in order.
std::vector<int> rule_lines(const std::string& text) {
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
            if (depth == 1) in_rules = false;
        }
    }
    return lines;
}

class BuildingParser {
   public:
    BuildingParser(const std::string& text, const std::string& name)
        : text_(text), name_(name), folder_(std::filesystem::path(name).parent_path()) {}

    BuildingFile parse() {
        nlohmann::json j = nlohmann::json::parse(text_, nullptr, false);
        if (j.is_discarded() && text_.find(kFormat) != std::string::npos)
            damaged(text::tr_text("building", "文件内容不完整或有语法错误"));
        if (j.is_discarded() || !j.is_object() || !j.contains("format") || j["format"] != kFormat) {
            throw InputError(text::fill(
                text::tr_text(
                    "building",
                    "“%1”不是 Zelqor 整楼验算文件：整楼验算文件是扩展名为 .zbld 的 JSON 文本，\"format\" 为 \"zelqor-building\"。"),
                {name_}));
        }
        check_version(j);
        for (const auto& [key, value] : j.items()) {
            if (key != "format" && key != "version" && key != "forces" && key != "rules")
                damaged(text::fill(
                    text::tr_text("building",
                                  "含有未知的项%1（允许的项：format、version、forces、rules）"),
                    {quote_text(key)}));
        }
        if (!j.contains("forces") || !j["forces"].is_string() ||
            j["forces"].get<std::string>().empty())
            damaged(text::tr_text("building", "缺少“forces”（内力文件的路径）"));
        if (!j.contains("rules") || !j["rules"].is_array() || j["rules"].empty())
            damaged(text::tr_text("building", "缺少“rules”（截面规则的列表，至少一条）"));

        BuildingFile file;
        file.name = name_;
        file.forces = resolve(j["forces"].get<std::string>());
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file.forces, ec)) {
            throw InputError(text::fill(
                text::tr_text(
                    "building",
                    "整楼验算文件“%1”中的内力文件%2不存在（在“%3”处没有找到）：“forces”应为 ETABS 柱内力表的路径，相对路径从整楼验算文件所在的文件夹算起。"),
                {name_, quote_text(j["forces"].get<std::string>()), file.forces}));
        }
        const std::vector<int> lines = rule_lines(text_);
        int number = 0;
        for (const nlohmann::json& r : j["rules"]) {
            ++number;
            const int line = static_cast<size_t>(number) <= lines.size()
                                 ? lines[static_cast<size_t>(number - 1)]
                                 : 0;
            file.rules.push_back(parse_rule(r, number, line));
        }
        return file;
    }

   private:
    [[noreturn]] void damaged(const std::string& what) const {
        throw InputError(text::fill(
            text::tr_text("building", "整楼验算文件“%1”已损坏，无法打开：%2。"), {name_, what}));
    }

    void check_version(const nlohmann::json& j) const {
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

    std::string resolve(const std::string& written) const {
        const std::filesystem::path p = std::filesystem::path(written);
        return p.is_absolute() ? written : (folder_ / p).string();
    }

    [[noreturn]] void bad_rule(const BuildingRule& rule, const std::string& what) const {
        throw InputError(
            text::fill(text::tr_text("building", "整楼验算文件“%1”第 %2 行的第 %3 条规则%4"),
                       {name_, format_int(rule.line), format_int(rule.number), what}));
    }

    BuildingRule parse_rule(const nlohmann::json& r, int number, int line) const {
        BuildingRule rule;
        rule.number = number;
        rule.line = line;
        if (!r.is_object())
            bad_rule(
                rule,
                text::tr_text(
                    "building",
                    "不是 {\"section\": ..., \"columns\": ..., \"stories\": ...} 形式的对象。"));
        for (const auto& [key, value] : r.items()) {
            if (key != "section" && key != "columns" && key != "stories")
                bad_rule(
                    rule,
                    text::fill(text::tr_text(
                                   "building",
                                   "含有未知的项%1：规则只能有 section、columns 和 stories 三项。"),
                               {quote_text(key)}));
        }
        if (!r.contains("section") || !r["section"].is_string() ||
            r["section"].get<std::string>().empty())
            bad_rule(rule,
                     text::tr_text("building",
                                   "缺少“section”：每条规则都要写明截面文件（.zsec）的路径。"));
        rule.section = r["section"].get<std::string>();
        rule.path = resolve(rule.section);
        rule.columns = parse_labels(
            r, "columns",
            ZTR_NOOP(
                "building",
                "：“columns”应为列表，每项是一个柱号（如 \"C1\"）或一个范围（如 {\"from\": \"C1\", \"to\": \"C8\"}）；省略这一项表示全部柱号。"),
            rule);
        rule.stories = parse_labels(
            r, "stories",
            ZTR_NOOP(
                "building",
                "：“stories”应为列表，每项是一个楼层（如 \"C1\"）或一个范围（如 {\"from\": \"C1\", \"to\": \"C8\"}）；省略这一项表示全部楼层。"),
            rule);
        for (const LabelPick& pick : rule.columns.picks) {
            if (pick.is_range()) check_column_range(pick, rule);
        }
        try {
            rule.inputs = read_section_file(rule.path).inputs;
        } catch (const InputError& e) {
            bad_rule(rule, text::fill(text::tr_text("building", "的截面文件%1无法使用：%2"),
                                      {quote_text(rule.section), e.what()}));
        }
        return rule;
    }

    // `allowed_text`: what the item `key` may hold, said after a refusal.
    LabelSet parse_labels(const nlohmann::json& r, const char* key, const char* allowed_text,
                          const BuildingRule& rule) const {
        LabelSet set;
        if (!r.contains(key)) return set;
        const std::string allowed = text::tr_text("building", allowed_text);
        const nlohmann::json& list = r[key];
        if (!list.is_array() || list.empty())
            bad_rule(rule, text::fill(text::tr_text("building", "的“%1”%2无效%3"),
                                      {key, list.dump(), allowed}));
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
                bad_rule(rule, text::fill(text::tr_text("building", "的“%1”中的%2无效%3"),
                                          {key, quote_text(item.dump()), allowed}));
            }
            set.picks.push_back(std::move(pick));
        }
        return set;
    }

    void check_column_range(const LabelPick& pick, const BuildingRule& rule) const {
        const LabelNumber from = split_label_number(pick.from), to = split_label_number(pick.to);
        if (!from.has_number || !to.has_number || from.prefix != to.prefix) {
            bad_rule(
                rule,
                text::fill(
                    text::tr_text(
                        "building",
                        "的柱号范围%1到%2无效：范围两端应为同一前缀加数字，例如 \"C1\" 到 \"C8\"。"),
                    {quote_text(pick.from), quote_text(pick.to)}));
        }
    }

    const std::string& text_;
    const std::string& name_;
    std::filesystem::path folder_;
};

}  // namespace

LabelNumber split_label_number(const std::string& label) {
    LabelNumber n;
    size_t digits = label.size();
    while (digits > 0 && label[digits - 1] >= '0' && label[digits - 1] <= '9') --digits;
    n.prefix = label.substr(0, digits);
    const std::string number = label.substr(digits);
    n.has_number = !number.empty() && number.size() <= 9;
    n.number = n.has_number ? std::stol(number) : 0;
    return n;
}

BuildingFile parse_building_file(const std::string& text, const std::string& name) {
    return BuildingParser(text, name).parse();
}

BuildingFile read_building_file(const std::string& path) {
    return parse_building_file(read_whole_file(path, kMaxBuildingFileBytes), path);
}

BuildingDraft draft_of(const BuildingFile& file) {
    BuildingDraft draft;
    draft.forces = file.forces;
    for (const BuildingRule& rule : file.rules) {
        draft.rules.push_back({rule.path, rule.columns, rule.stories});
    }
    return draft;
}

namespace {

std::string written_path(const std::string& path, const std::filesystem::path& folder) {
    const std::filesystem::path p(path);
    if (!p.is_absolute() || folder.empty()) return path;
    const std::filesystem::path relative = p.lexically_normal().lexically_relative(folder);
    if (relative.empty() || *relative.begin() == "..") return path;
    return relative.generic_string();
}

nlohmann::ordered_json labels_json(const LabelSet& set) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LabelPick& pick : set.picks) {
        if (pick.is_range()) {
            list.push_back({{"from", pick.from}, {"to", pick.to}});
        } else {
            list.push_back(pick.from);
        }
    }
    return list;
}

}  // namespace

std::string building_file_text(const BuildingDraft& draft, const std::string& path) {
    const std::filesystem::path folder =
        std::filesystem::absolute(std::filesystem::path(path)).parent_path().lexically_normal();
    std::string text =
        std::string("{\n \"format\": \"") + kFormat +
        "\",\n \"version\": " + std::to_string(kBuildingFileVersion) +
        ",\n \"forces\": " + nlohmann::json(written_path(draft.forces, folder)).dump() +
        ",\n \"rules\": [";
    for (size_t k = 0; k < draft.rules.size(); ++k) {
        const BuildingDraftRule& rule = draft.rules[k];
        nlohmann::ordered_json r = {{"section", written_path(rule.section, folder)}};
        if (!rule.columns.every) r["columns"] = labels_json(rule.columns);
        if (!rule.stories.every) r["stories"] = labels_json(rule.stories);
        text += (k ? ",\n  " : "\n  ") + r.dump(-1, ' ', false);
    }
    return text + "\n ]\n}\n";
}

}  // namespace zelqor
