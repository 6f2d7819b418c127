#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

namespace zelqor::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the command-line tool in-process with string streams.
inline CliResult run(const std::vector<std::string>& args) {
    std::vector<const char*> argv = {"zelqor-cli"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    CliResult r;
    r.status = run_cli(static_cast<int>(argv.size()), argv.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

}  // namespace zelqor::test
