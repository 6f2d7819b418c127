#include "analysis/sweep_kernel.h"

#include <immintrin.h>

#include "analysis/sweep_vectors.h"

namespace zelqor {

namespace generic {
inline bool any_lane(VecOf<1>::mask m) { return m[0] != 0; }
inline bool any_lane(VecOf<2>::mask m) { return _mm_movemask_pd(reinterpret_cast<__m128d>(m)) != 0; }
#include "analysis/sweep_block_body.h"
}  // namespace generic

#pragma GCC push_options
#pragma GCC target("avx2")
namespace avx2 {
inline bool any_lane(VecOf<4>::mask m) { return _mm256_movemask_pd(reinterpret_cast<__m256d>(m)) != 0; }
#include "analysis/sweep_block_body.h"
}  // namespace avx2
#pragma GCC pop_options

#pragma GCC push_options
#pragma GCC target("avx512f")
namespace avx512 {
inline bool any_lane(VecOf<8>::mask m) {
    const __m512i bits = reinterpret_cast<__m512i>(m);
    return _mm512_test_epi64_mask(bits, bits) != 0;
}
#include "analysis/sweep_block_body.h"
}  // namespace avx512
#pragma GCC pop_options

namespace {

constexpr int kVectorsPerPass = 2;

}  // namespace

bool sweep_isa_supported(SweepIsa isa) {
    switch (isa) {
        case SweepIsa::Avx512: return __builtin_cpu_supports("avx512f");
        case SweepIsa::Avx2: return __builtin_cpu_supports("avx2");
        default: return true;
    }
}

SweepIsa best_sweep_isa() {
    static const SweepIsa best = sweep_isa_supported(SweepIsa::Avx512) ? SweepIsa::Avx512
                                 : sweep_isa_supported(SweepIsa::Avx2)  ? SweepIsa::Avx2
                                                                        : SweepIsa::Sse2;
    return best;
}

int sweep_block_planes(SweepIsa isa) {
    switch (isa) {
        case SweepIsa::Avx512: return 8 * kVectorsPerPass;
        case SweepIsa::Avx2: return 4 * kVectorsPerPass;
        case SweepIsa::Sse2: return 2 * kVectorsPerPass;
        default: return 1;
    }
}

void sweep_block(SweepIsa isa, const SearchSection& sec, const double* u, double sq, int count,
                 const double* C, const double* phi, PlaneSums* out) {
    const SearchFiber* f = sec.fibers.data();
    const FiberRun* r = sec.runs.data();
    const int n = static_cast<int>(sec.runs.size());
    switch (isa) {
        case SweepIsa::Avx512: avx512::block<8, kVectorsPerPass>(f, r, n, u, sq, count, C, phi, out); break;
        case SweepIsa::Avx2: avx2::block<4, kVectorsPerPass>(f, r, n, u, sq, count, C, phi, out); break;
        case SweepIsa::Sse2: generic::block<2, kVectorsPerPass>(f, r, n, u, sq, count, C, phi, out); break;
        default: generic::block<1, 1>(f, r, n, u, sq, count, C, phi, out); break;
    }
}

}  // namespace zelqor
