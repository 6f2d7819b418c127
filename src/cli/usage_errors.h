#pragma once
#include <string>
#include <vector>

namespace CLI {
class ParseError;
}

namespace zelqor {

// What was wrong with a command line the parser refused, in the language in use, with where to
// look: an unknown command (the first word that is no option's value and no command), a missing
// command, option or value, an argument no command takes. `args`: the words after the program's
// name; `commands`: the command names.
std::string usage_error_text(const CLI::ParseError& error, const std::vector<std::string>& args,
                             const std::vector<std::string>& commands);

// The language asked for by "--lang CODE" or "--lang=CODE" among `args`, as typed ("" when none),
// known before the whole line is parsed so a refusal speaks it.
std::string language_asked(const std::vector<std::string>& args);

}  // namespace zelqor
