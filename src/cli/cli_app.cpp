#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <iostream>
#include <new>
#include <vector>

#include "analysis/moment_curvature.h"
#include "cli/usage_errors.h"
#include "i18n/language.h"
#include "input/column_input.h"
#include "materials/grade_presets.h"
#include "model/field_ranges.h"
#include "model/section_kinds.h"
#include "names/field_controls.h"
#include "names/section_file.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

struct CommandEntry {
    const char* name;
    const char* description;
    CommandSetup setup;
};

std::vector<CommandEntry>& registry() {
    static std::vector<CommandEntry> commands;
    return commands;
}

}  // namespace

RegisterCommand::RegisterCommand(const char* name, const char* description, CommandSetup setup) {
    registry().push_back({name, description, setup});
}

double read_level(const CliContext& ctx, const std::optional<std::string>& level) {
    if (!level) return ctx.inputs.real(Field::MmAxialLevel);
    const double value = parse_real(*level, "--level");
    const FieldRange& range = *field_range(Field::MmAxialLevel);
    if (!in_range(value, range)) {
        throw InputError(
            text::fill(text::tr_text("cli", "“--level”为 %1，超出允许范围：%2。"),
                       {shown_text(trim_blanks(*level)), text::tr_text("model", range.allowed)}));
    }
    return value;
}

double read_angle(const std::string& text, const char* option) {
    const double angle = parse_real(text, option);
    if (!(angle >= -kMaxBendingAngle && angle <= kMaxBendingAngle)) {
        throw InputError(text::fill(
            text::tr_text("cli", "“%1”为 %2，超出允许范围：应为 -360 到 360 之间的角度（度）。"),
            {option, shown_text(trim_blanks(text))}));
    }
    return angle;
}

int read_count(const std::string& text, const char* option, int least, int most) {
    const int count = parse_int(text, option);
    if (count < least || count > most) {
        throw InputError(text::fill(
            text::tr_text("cli", "“%1”为 %2，超出允许范围：应为 %3 到 %4 的整数。"),
            {option, shown_text(trim_blanks(text)), std::to_string(least), std::to_string(most)}));
    }
    return count;
}

void check_columns_option(const std::string& columns) {
    if (columns.empty() || columns == "auto") return;
    throw InputError(text::fill(
        text::tr_text(
            "cli",
            "“--columns”为%1：只能是 auto（按表头的名称找 P、M3、M2 列）；不写这个选项则用 Edit54 到 Edit56 的列号。"),
        {quote_text(columns)}));
}

void check_outputs(const CliContext& ctx, const std::vector<NamedFile>& outputs,
                   std::vector<NamedFile> inputs) {
    if (!ctx.section_file.empty()) inputs.push_back({"--section", ctx.section_file});
    check_output_files(outputs, inputs);
}

namespace {

// The names of the commands, in the order they registered.
std::vector<std::string> command_names() {
    std::vector<std::string> names;
    for (const CommandEntry& c : registry()) names.emplace_back(c.name);
    return names;
}

// The inputs as the options give them: the section file, --type, --set and the presets.
void read_inputs(CliContext& ctx, const CLI::App& app, const std::string& type_text,
                 const std::vector<std::string>& sets, bool fill_presets) {
    if (app.count("--section") != 0 && ctx.section_file.empty()) {
        throw InputError(text::tr_text(
            "cli",
            "“--section”没有给出文件名：请写出截面文件（.zsec）的路径，或去掉这个选项以使用默认截面。"));
    }
    if (!ctx.section_file.empty()) {
        const SectionFile file = read_section_file(ctx.section_file);
        ctx.inputs = file.inputs;
        ctx.colours = file.colours;
    }
    if (app.count("--type") != 0) {
        const int type = parse_int(type_text, "--type");
        const SectionKind* kind = find_section_kind(type);
        if (kind == nullptr) {
            throw InputError(text::fill(
                text::tr_text("cli", "“--type”为 %1，超出允许范围：截面类型应为 1 到 %2。"),
                {std::to_string(type), std::to_string(section_kinds().size())}));
        }
        ctx.inputs.set(Field::SectionType, std::to_string(kind - section_kinds().data()));
    }
    for (const std::string& s : sets) {
        const size_t eq = s.find('=');
        if (eq == std::string::npos || eq == 0) {
            throw InputError(text::fill(
                text::tr_text("cli",
                              "“--set %1”的格式不对：应写成 控件名=文本，例如 --set Edit1=1800。"),
                {shown_text(s)}));
        }
        set_control_text(ctx.inputs, s.substr(0, eq), s.substr(eq + 1));
    }
    if (fill_presets) apply_presets(ctx.inputs);
}

}  // namespace

int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
            bool err_is_terminal) {
    CLI::App app{"Zelqor: fiber analysis of column cross-sections"};
    app.require_subcommand(1);
    std::string type_text;
    std::string section_file;
    std::vector<std::string> sets;
    app.add_option("--type", type_text, "section type 1 to 8 (sets ComboBox1)");
    app.add_option("--section", section_file, "read the inputs from a section file (.zsec)");
    app.add_option("--set", sets, "CONTROL=TEXT: set the text of an input control")->take_all();
    bool fill_presets = false;
    app.add_flag(
        "--apply-presets", fill_presets,
        "fill each material zone's boxes from its chosen grade (ComboBox8 ... ComboBox17), "
        "after --section, --type and --set, as choosing the grade in the window does");

    std::string language_text = "zh";
    app.add_option("--lang", language_text,
                   "language of the messages and reports: zh (default) or en");
    bool progress_always = false, progress_never = false;
    CLI::Option* always = app.add_flag(
        "--progress", progress_always,
        "show the progress of long computations on standard error even when it is not a "
        "terminal (a line at every tenth)");
    app.add_flag("--no-progress", progress_never,
                 "never show progress (by default a terminal shows it after a second)")
        ->excludes(always);

    CliAction action;
    for (const CommandEntry& c : registry()) {
        CLI::App* sub = app.add_subcommand(c.name, c.description);
        c.setup(*sub, action);
    }

    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        // In the language the line asks for, when it names one.
        const LanguageScope scope(
            language_from_code(language_asked(args)).value_or(Language::Chinese));
        err << usage_error_text(e, args, command_names()) << "\n";
        return 2;
    }

    const std::optional<Language> language = language_from_code(language_text);
    if (!language) {
        // No language is in use yet: the message is given in both.
        err << "“--lang " << language_text
            << "”不是可用的语言：应为 zh（中文）或 en（English）。\n"  // untranslated: no language
                                                                       // yet
            << "\"--lang " << language_text << "\" is not a language: use zh or en.\n";
        return 2;
    }
    const LanguageScope language_scope(*language);

    const ProgressDisplay progress = progress_never    ? ProgressDisplay::Off
                                     : err_is_terminal ? ProgressDisplay::Terminal
                                     : progress_always ? ProgressDisplay::Lines
                                                       : ProgressDisplay::Off;
    CliContext ctx{FormInputs::defaults(),
                   SectionModel{},
                   default_section_colours(),
                   out,
                   err,
                   section_file,
                   false,
                   progress};
    try {
        read_inputs(ctx, app, type_text, sets, fill_presets);
        ctx.section_changed = app.count("--type") != 0 || !sets.empty() || fill_presets;
        if (action) action(ctx);
    } catch (const InputError& e) {
        err << e.what() << "\n";
        return 2;
    } catch (const std::bad_alloc&) {
        err << text::tr_text("cli", "内存不足，无法完成这一步：请减少网格数量或划分点数。") << "\n";
        return 2;
    }
    // Results that did not reach standard output (a full disk, a closed pipe) are a failure.
    out.flush();
    if (!out) {
        // The write that failed is long past: one more byte tells why.
        out.clear();
        errno = 0;
        out << '\n' << std::flush;
        const int error = errno;
        err << (error != 0
                    ? text::fill(text::tr_text("cli", "无法写出结果：标准输出写入失败（%1）。"),
                                 {error_reason(error)})
                    : text::tr_text("cli", "无法写出结果：标准输出写入失败。"))
            << "\n";
        return 2;
    }
    return 0;
}

}  // namespace zelqor
