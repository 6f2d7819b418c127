#include "names/section_file.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "model/section_kinds.h"
#include "model/strict_json.h"
#include "names/field_controls.h"
#include "text/file_io.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

constexpr const char* kFormat = "zelqor-section";
constexpr std::size_t kMaxSectionFileBytes = 1 << 20;

struct ColourSlot {
    const char* key;
    Colour SectionColours::*field;
};

const ColourSlot kColours[] = {
    {"CLR_CONC0", &SectionColours::CLR_CONC0}, {"CLR_CONC1", &SectionColours::CLR_CONC1},
    {"CLR_CONC2", &SectionColours::CLR_CONC2}, {"CLR_BAR", &SectionColours::CLR_BAR},
    {"CLR_STEEL", &SectionColours::CLR_STEEL},
};

std::string colour_text(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", (c >> 16) & 0xFFu, (c >> 8) & 0xFFu,
                  c & 0xFFu);
    return text;
}

bool parse_colour(const std::string& text, Colour& c) {
    if (text.size() != 7 || text[0] != '#') return false;
    Colour value = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char h = text[i];
        int digit = -1;
        if (h >= '0' && h <= '9') digit = h - '0';
        if (h >= 'A' && h <= 'F') digit = h - 'A' + 10;
        if (h >= 'a' && h <= 'f') digit = h - 'a' + 10;
        if (digit < 0) return false;
        value = value * 16 + static_cast<Colour>(digit);
    }
    c = value;
    return true;
}

[[noreturn]] void damaged(const std::string& name, const std::string& what) {
    throw InputError(
        text::fill(text::tr_text("names", "截面文件“%1”已损坏，无法打开：%2。"), {name, what}));
}

// The text of a top-level number member as the file writes it (a version too large for any
// number type keeps its digits), or the parsed value's text when it cannot be found.
std::string number_as_written(const std::string& text, const std::string& key,
                              const nlohmann::json& value) {
    const std::size_t at = text.find("\"" + key + "\"");
    if (at != std::string::npos) {
        std::size_t i = text.find_first_not_of(" \t\r\n", at + key.size() + 2);
        if (i != std::string::npos && text[i] == ':') {
            i = text.find_first_not_of(" \t\r\n", i + 1);
            const std::size_t end = text.find_first_not_of("+-0123456789.eE", i);
            if (i != std::string::npos && end != i) return text.substr(i, end - i);
        }
    }
    return value.dump();
}

}  // namespace

std::string section_file_text(const SectionFile& file) {
    nlohmann::ordered_json j;
    j["format"] = kFormat;
    j["version"] = kSectionFileVersion;
    int index = 0;
    if (try_parse_int(file.inputs.text(Field::SectionType), index) &&
        selector_kind(index) != nullptr) {
        j["section"] = selector_kind(index)->name;  // as written, whatever the language
    }
    nlohmann::ordered_json controls = nlohmann::ordered_json::object();
    for (const FormField& f : form_fields())
        controls[control_name(f.field)] = file.inputs.text(f.field);
    j["controls"] = controls;
    nlohmann::ordered_json colours = nlohmann::ordered_json::object();
    for (const ColourSlot& slot : kColours)
        colours[slot.key] = colour_text(file.colours.*slot.field);
    j["colours"] = colours;
    return j.dump(1) + "\n";
}

SectionFile parse_section_file(const std::string& text, const std::string& name) {
    std::string duplicate_key;
    nlohmann::json j = parse_strict_json(text, duplicate_key);
    if (j.is_discarded() && text.find(kFormat) != std::string::npos) {
        damaged(name, text::tr_text("names", "文件内容不完整或有语法错误"));
    }
    if (j.is_discarded() || !j.is_object() || !j.contains("format") || j["format"] != kFormat) {
        throw InputError(text::fill(
            text::tr_text(
                "names",
                "“%1”不是 Zelqor 截面文件：截面文件是扩展名为 .zsec 的 JSON 文本，由“保存截面”写出。"),
            {name}));
    }
    if (!duplicate_key.empty()) {
        damaged(name, text::fill(text::tr_text("names", "项%1写了两次（每一项只能写一次）"),
                                 {quote_text(duplicate_key)}));
    }
    if (!j.contains("version") || !j["version"].is_number())
        damaged(name, text::tr_text("names", "缺少格式版本号"));
    const nlohmann::json& version = j["version"];
    const std::string version_text = number_as_written(text, "version", version);
    if (version.get<double>() > kSectionFileVersion) {
        throw InputError(text::fill(
            text::tr_text(
                "names",
                "截面文件“%1”的格式版本为 %2，比本程序能读取的版本 %3 新：请用较新版本的 Zelqor 打开。"),
            {name, version_text, std::to_string(kSectionFileVersion)}));
    }
    if (!version.is_number_integer() || version.get<long long>() < 1) {
        damaged(name, text::fill(text::tr_text("names", "格式版本号 %1 无效"), {version_text}));
    }
    if (!j.contains("controls") || !j["controls"].is_object())
        damaged(name, text::tr_text("names", "缺少“controls”部分"));
    if (!j.contains("colours") || !j["colours"].is_object())
        damaged(name, text::tr_text("names", "缺少“colours”部分"));

    SectionFile file;
    for (auto& [control, value] : j["controls"].items()) {
        if (!is_input_control(control))
            damaged(name,
                    text::fill(text::tr_text("names", "含有未知的控件%1"), {quote_text(control)}));
        if (!value.is_string())
            damaged(name, text::fill(text::tr_text("names", "控件%1的内容不是文本"),
                                     {quote_text(control)}));
        set_control_text(file.inputs, control, value.get<std::string>());
    }
    int index = -1;
    const std::string& type_text = file.inputs.text(Field::SectionType);
    if (!try_parse_int(type_text, index) || selector_kind(index) == nullptr) {
        const auto kinds = static_cast<long long>(section_kinds().size());
        throw InputError(text::fill(
            text::tr_text(
                "names",
                "截面文件“%1”中的截面类型%2未知：本程序只认识 %3 种截面类型（序号 0 到 %4）。"),
            {name, quote_text(type_text), format_int(kinds), format_int(kinds - 1)}));
    }
    for (const ColourSlot& slot : kColours) {
        const auto it = j["colours"].find(slot.key);
        if (it == j["colours"].end() || !it->is_string() ||
            !parse_colour(it->get<std::string>(), file.colours.*slot.field)) {
            damaged(name, text::fill(text::tr_text("names", "颜色“%1”缺失或不是 #RRGGBB 形式"),
                                     {slot.key}));
        }
    }
    return file;
}

SectionFile read_section_file(const std::string& path) {
    return parse_section_file(read_whole_file(path, kMaxSectionFileBytes), path);
}

void write_section_file(const std::string& path, const SectionFile& file) {
    write_file_atomically(path, section_file_text(file));
}

}  // namespace zelqor
