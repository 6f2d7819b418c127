#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>

#include "text/translate.h"

namespace zelqor {

// Thrown by a long computation that was asked to stop. The model is left as it was.
class Cancelled : public std::runtime_error {
   public:
    Cancelled() : std::runtime_error(text::tr_text("analysis", "计算已取消。")) {}
};

// The progress (0..100) of a long computation and the request to stop it.
//
// The computation runs on worker threads: `report` calls the callback on whichever worker
// thread finished a step, one call at a time, only when the value changes. A window must hand
// the value over to its own thread (for example through a queued signal). `cancel` may be called
// from any thread; the computation stops at its next check and throws Cancelled.
class Progress {
   public:
    using Callback = std::function<void(int percent)>;

    Progress() = default;
    explicit Progress(Callback on_change) : on_change_(std::move(on_change)) {}
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void report(int percent);

    void cancel() noexcept { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const noexcept { return cancelled_.load(std::memory_order_relaxed); }
    void throw_if_cancelled() const {
        if (cancelled()) throw Cancelled();
    }

   private:
    Callback on_change_;
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    int last_ = -1;
};

// Counts finished steps of a computation of `total` steps and reports the share done, rounded
// to a whole percent (halves to even). Safe to call from several threads; the values reported
// never go down.
class ProgressSteps {
   public:
    ProgressSteps(Progress& progress, long long total) : progress_(progress), total_(total) {}
    void step();

   private:
    Progress& progress_;
    long long total_;
    long long done_ = 0;
    std::mutex mutex_;
};

}  // namespace zelqor
