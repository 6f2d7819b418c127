#pragma once
#include <chrono>
#include <string>

#include "analysis/progress.h"
#include "cli/cli_app.h"

namespace zelqor {

// The progress of a command's long computation on standard error, as the context asks
// (CliContext::progress): on a terminal one line rewritten in place ("计算中… 37%"), shown once
// the computation has run for kProgressDelay and cleared when it ends; written to a file or a
// pipe (--progress), a line at every tenth. Never on standard output, so the results stay as
// they are.
class CliProgress : public Progress {
   public:
    explicit CliProgress(CliContext& ctx);
    ~CliProgress();
    CliProgress(const CliProgress&) = delete;
    CliProgress& operator=(const CliProgress&) = delete;

   private:
    void show(int percent);
    void clear();

    CliContext& ctx_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::size_t shown_width_ = 0;  // of the line on the terminal; 0 when none is shown
    int last_tenth_ = 0;           // the last tenth written as a line
};

// How long a computation runs before a terminal shows its progress: short commands stay quiet.
constexpr std::chrono::milliseconds kProgressDelay{1000};

}  // namespace zelqor
