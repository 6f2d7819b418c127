#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/form_inputs.h"
#include "model/section_colours.h"
#include "model/section_model.h"
#include "text/file_io.h"

namespace CLI {
class App;
}

namespace zelqor {

// How a command shows the progress of a long computation on standard error (CliProgress).
enum class ProgressDisplay {
    Off,       // --no-progress, or standard error is a file or a pipe without --progress
    Terminal,  // standard error is a terminal: one line rewritten in place
    Lines,     // --progress with standard error in a file or a pipe: a line at every tenth
};

// What a command works with: the inputs (defaults, then the section file, then --type and
// --set), a fresh model, the display colours of the section picture (the defaults or the
// section file's), the output streams, the section file read (its path; "" when none) and how
// progress is shown.
struct CliContext {
    FormInputs inputs = FormInputs::defaults();
    SectionModel model;
    SectionColours colours = default_section_colours();
    std::ostream& out;
    std::ostream& err;
    std::string section_file;      // --section; empty: none
    bool section_changed = false;  // --type, --set or --apply-presets changed its inputs
    ProgressDisplay progress = ProgressDisplay::Off;
};

// Refuses, before anything is written, output files that are empty, one of the command's inputs
// (the section file of --section among them) or each other (check_output_files).
void check_outputs(const CliContext& ctx, const std::vector<NamedFile>& outputs,
                   std::vector<NamedFile> inputs = {});

// A command's work, chosen while the command line is parsed and run after it.
using CliAction = std::function<void(CliContext&)>;

// Sets up one subcommand: its options, and a callback that stores the action in `action`.
using CommandSetup = void (*)(CLI::App& sub, CliAction& action);

// Each command file registers its subcommand with a static RegisterCommand.
struct RegisterCommand {
    RegisterCommand(const char* name, const char* description, CommandSetup setup);
};

// The axial level of a command: its --level text when given, checked against the range of
// "轴力水平" (Edit30), otherwise the text of Edit30.
double read_level(const CliContext& ctx, const std::optional<std::string>& level);

// A bending direction typed after `option`: degrees, −360 to 360.
double read_angle(const std::string& text, const char* option);

// A whole number typed after `option`, from `least` to `most`.
int read_count(const std::string& text, const char* option, int least, int most);

// The text of --columns: "" (the column numbers of Edit54 to Edit56) or "auto" (by header name);
// anything else is refused.
void check_columns_option(const std::string& columns);

// Runs the tool; returns the exit status: 0 success; 2 refused input, bad usage, not enough
// memory for the input, or results that could not be written (standard output full or
// closed), each with its message on `err`. `err_is_terminal`: standard error is a terminal,
// where long computations show their progress.
int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
            bool err_is_terminal = false);

}  // namespace zelqor
