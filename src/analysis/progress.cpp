#include "analysis/progress.h"

#include <cmath>

namespace zelqor {

void Progress::report(int percent) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (percent == last_) return;
    last_ = percent;
    if (on_change_) on_change_(percent);
}

void ProgressSteps::step() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++done_;
    if (total_ > 0) progress_.report(static_cast<int>(std::nearbyint(100.0 * done_ / total_)));
}

}  // namespace zelqor
