#pragma once
#include <atomic>
#include <exception>
#include <mutex>

#include "analysis/plane_search.h"
#include "analysis/progress.h"

namespace zelqor {

// Runs body(i, scratch) for every independent point i = 0..count−1 on all cores. Each point is
// computed whole by one thread, so the results do not depend on the number of threads. One
// progress step per point. A cancelled run throws Cancelled after the threads have stopped;
// the first error thrown by a point is rethrown the same way.
template <class Body>
void for_each_point(long long count, Progress& progress, Body body) {
    ProgressSteps steps(progress, count);
    std::exception_ptr error;
    std::mutex error_mutex;
    std::atomic<bool> failed{false};
#pragma omp parallel
    {
        SearchScratch scratch;
#pragma omp for schedule(dynamic, 1)
        for (long long i = 0; i < count; ++i) {
            if (progress.cancelled() || failed.load(std::memory_order_relaxed)) continue;
            try {
                body(i, scratch);
                steps.step();
            } catch (...) {
                std::lock_guard<std::mutex> lock(error_mutex);
                if (!error) error = std::current_exception();
                failed.store(true, std::memory_order_relaxed);
            }
        }
    }
    if (error) std::rethrow_exception(error);
    progress.throw_if_cancelled();
}

}  // namespace zelqor
