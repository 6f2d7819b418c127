#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "model/form_inputs.h"
#include "model/section_colours.h"
#include "model/section_model.h"

namespace CLI {
class App;
}

namespace zelqor {

// What a command works with: the inputs (defaults, then the section file, then --type and
// --set), a fresh model, the display colours of the section picture (the defaults or the
// section file's), and the output streams.
struct CliContext {
    FormInputs inputs = FormInputs::defaults();
    SectionModel model;
    SectionColours colours = default_section_colours();
    std::ostream& out;
    std::ostream& err;
    std::string section_file;      // --section; empty: none
    bool section_changed = false;  // --type, --set or --apply-presets changed its inputs
};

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

// Runs the tool; returns the exit status (0 success, 2 refused input, bad usage or not enough
// memory for the input).
int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace zelqor
