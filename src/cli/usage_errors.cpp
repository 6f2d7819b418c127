#include "cli/usage_errors.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// The options before the command that take the next word as their value.
bool takes_value(const std::string& option) {
    return option == "--type" || option == "--section" || option == "--lang" || option == "--set";
}

// The first word of the line that is neither an option, an option's value nor a --set text.
std::string first_word(const std::vector<std::string>& args) {
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (a.rfind('-', 0) == 0) continue;
        if (k > 0 && takes_value(args[k - 1])) continue;
        if (a.find('=') != std::string::npos) continue;  // CONTROL=TEXT of --set
        return a;
    }
    return "";
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : ", ") + w;
    return text;
}

// The text of `message` before `end` ("--out is required" → "--out"); "" when it does not end so.
std::string before(const std::string& message, const std::string& end) {
    const size_t at = message.find(end);
    return at == std::string::npos ? "" : message.substr(0, at);
}

// The unexpected arguments in the order they were typed. CLI11 lists them last first
// (`extras`, joined by blanks); they are found back on the command line `args` from its end, and
// `extras` is kept as it is when they are not.
std::string extras_in_order(const std::string& extras, const std::vector<std::string>& args) {
    std::vector<std::string> taken;
    size_t at = 0;
    for (auto a = args.rbegin(); a != args.rend() && at < extras.size(); ++a) {
        const size_t end = at + a->size();
        if (extras.compare(at, a->size(), *a) != 0) continue;
        if (end != extras.size() && extras[end] != ' ') continue;
        taken.push_back(*a);
        at = end + 1;
    }
    if (at < extras.size() || taken.empty()) return extras;
    std::string text;
    for (auto t = taken.rbegin(); t != taken.rend(); ++t) text += (text.empty() ? "" : " ") + *t;
    return text;
}

}  // namespace

std::string language_asked(const std::vector<std::string>& args) {
    for (size_t k = 0; k < args.size(); ++k) {
        if (args[k] == "--lang" && k + 1 < args.size()) return args[k + 1];
        if (args[k].rfind("--lang=", 0) == 0) return args[k].substr(7);
    }
    return "";
}

std::string usage_error_text(const CLI::ParseError& error, const std::vector<std::string>& args,
                             const std::vector<std::string>& commands) {
    const std::string message = error.what();
    const std::string help = text::tr_text("cli", "用 zelqor-cli --help 查看用法。");
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
        if (message.rfind("A subcommand", 0) == 0) {
            const std::string word = first_word(args);
            if (!word.empty() &&
                std::find(commands.begin(), commands.end(), word) == commands.end()) {
                return text::fill(
                    text::tr_text("cli", "%1不是 zelqor-cli 的命令：可用的命令有 %2。"),
                    {quote_text(word), joined(commands)});
            }
            return text::fill(
                text::tr_text("cli", "没有给出命令：请在选项之后写出一个命令（%1）。%2"),
                {joined(commands), help});
        }
        const std::string name = before(message, " is required");
        if (!name.empty()) {
            return text::fill(text::tr_text("cli", "缺少“%1”：这个命令必须给出它。%2"),
                              {name, help});
        }
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        const size_t colon = message.find(": ");
        const std::string extras = colon == std::string::npos ? message : message.substr(colon + 2);
        return text::fill(text::tr_text("cli", "这个命令不认识参数%1。%2"),
                          {quote_text(extras_in_order(extras, args)), help});
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        const std::string name = before(message, ":");
        if (!name.empty()) {
            return text::fill(text::tr_text("cli", "“%1”后面缺少它的值。%2"), {name, help});
        }
    }
    return text::fill(text::tr_text("cli", "命令行有误（%1）。%2"), {message, help});
}

}  // namespace zelqor
