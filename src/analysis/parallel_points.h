#pragma once
#include <omp.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

#include "analysis/plane_search.h"
#include "analysis/progress.h"

namespace zelqor {

// Sets the searches of the calling thread to run on `threads` threads and starts them now, while
// the system can give them: later searches of this thread reuse them and start none, so a search
// never meets a thread the system refuses (OpenMP would end the program). When fewer can start,
// the searches use as many as did (one: the calling thread alone); the results are the same bit
// for bit. Returns the number of threads the searches use. Call it before the first search of
// a thread, at the start of a program or of a worker thread.
inline int start_search_threads(int threads) {
    // Can the system start them? Asked with threads of the size OpenMP gives its own.
    std::vector<pthread_t> started;
    for (int k = 1; k < threads; ++k) {
        pthread_t t{};
        if (pthread_create(
                &t, nullptr, [](void*) -> void* { return nullptr; }, nullptr) != 0)
            break;
        started.push_back(t);
    }
    for (pthread_t t : started) pthread_join(t, nullptr);
    const int usable = static_cast<int>(started.size()) + 1;
    omp_set_num_threads(usable);
#pragma omp parallel
    {}
    return usable;
}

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
