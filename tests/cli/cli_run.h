#pragma once
#include <algorithm>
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

// Whether the tool was built with its pictures: the build without plots (the sanitizer build of
// the core) has no plot, state or report command and no building --pdf.
#ifdef ZELQOR_HAVE_PLOTS
inline constexpr bool kToolDraws = true;
#else
inline constexpr bool kToolDraws = false;
#endif

// Whether a command line needs the pictures: a case the build without them leaves out.
inline bool needs_pictures(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(), [](const std::string& a) {
        return a == "plot" || a == "state" || a == "report" || a == "--pdf";
    });
}

// Whether this build can run the tool under a limit of its address space: AddressSanitizer
// reserves terabytes of shadow memory as it starts, so a limited run ends before the tool does.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceCanBeLimited = false;
#else
inline constexpr bool kAddressSpaceCanBeLimited = true;
#endif

}  // namespace zelqor::test
