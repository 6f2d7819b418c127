#include "cli/cli_progress.h"

#include <ostream>

#include "text/columns.h"
#include "text/translate.h"

namespace zelqor {

CliProgress::CliProgress(CliContext& ctx)
    : Progress([this](int percent) { show(percent); }), ctx_(ctx) {}

CliProgress::~CliProgress() { clear(); }

void CliProgress::show(int percent) {
    const ProgressDisplay mode = ctx_.progress;
    if (mode == ProgressDisplay::Off) return;
    if (mode == ProgressDisplay::Lines) {
        // A chain reports 0 when it ends: the next one counts its tenths again.
        if (percent == 0) last_tenth_ = 0;
        if (percent / 10 <= last_tenth_) return;
        last_tenth_ = percent / 10;
        ctx_.err << text::fill(text::tr_text("cli", "计算中… %1%"), {std::to_string(percent)})
                 << "\n"
                 << std::flush;
        return;
    }
    if (percent == 0) return clear();
    if (shown_width_ == 0 && std::chrono::steady_clock::now() - start_ < kProgressDelay) return;
    const std::string line =
        text::fill(text::tr_text("cli", "计算中… %1%"), {std::to_string(percent)});
    const std::size_t width = display_width(line);
    ctx_.err << "\r" << line << std::string(shown_width_ > width ? shown_width_ - width : 0, ' ')
             << std::flush;
    shown_width_ = std::max(shown_width_, width);
}

void CliProgress::clear() {
    if (shown_width_ == 0) return;
    ctx_.err << "\r" << std::string(shown_width_, ' ') << "\r" << std::flush;
    shown_width_ = 0;
}

}  // namespace zelqor
