// The independent points of a curve run on all cores: a failure inside one of them reaches the
// caller as what it was (memory running out stays std::bad_alloc), never ends the program.
#include "analysis/parallel_points.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <new>
#include <string>

#include "text/input_error.h"

namespace zelqor {
namespace {

TEST(ParallelPoints, AFailureInsideAThreadReachesTheCaller) {
    start_search_threads(4);
    const struct {
        const char* what;
        std::function<void()> fail;
    } failures[] = {
        {"memory", [] { throw std::bad_alloc(); }},
        {"refusal", [] { throw InputError("点 7 无法计算"); }},
    };
    for (const auto& f : failures) {
        Progress progress;
        bool caught = false;
        try {
            for_each_point(1000, progress, [&](long long i, SearchScratch&) {
                if (i == 7) f.fail();
            });
        } catch (const std::bad_alloc&) {
            caught = std::string(f.what) == "memory";
        } catch (const InputError& e) {
            caught = std::string(e.what()) == "点 7 无法计算";
        }
        EXPECT_TRUE(caught) << f.what;
    }
}

// The threads asked for start at once, or as many as the system gives; the searches then use
// them all and the results do not depend on how many there are.
TEST(ParallelPoints, SearchThreadsStartOnceAndAreUsed) {
    const int threads = start_search_threads(3);
    EXPECT_GE(threads, 1);
    EXPECT_LE(threads, 3);
    EXPECT_EQ(omp_get_max_threads(), threads);
    std::atomic<int> team{0};
    Progress progress;
    for_each_point(64, progress, [&](long long, SearchScratch&) {
        int seen = team.load();
        while (seen < omp_get_num_threads() &&
               !team.compare_exchange_weak(seen, omp_get_num_threads())) {
        }
    });
    EXPECT_EQ(team.load(), threads);
    start_search_threads(omp_get_num_procs());
}

}  // namespace
}  // namespace zelqor
