#include "analysis/sweep_kernel.h"

#include <immintrin.h>

#include "analysis/sweep_vectors.h"
#include "materials/law_params.h"
#include "materials/law_power_tables.h"

namespace zelqor {

// quotient(a, b, y): division by a divisor b shared by many quotients, without the divider.
// With y = RN(1/b), q0 = RN(a·y) is within 1.5 units in the last place of a/b; one correction
// q1 = RN(q0 + RN(a − b·q0)·y) makes it faithful (within one unit), and then, by Markstein's
// theorem, q2 = RN(q1 + (a − b·q1)·y) is RN(a/b) itself, bit for bit, as long as nothing
// overflows or underflows (the caller checks the ranges). Each step is one rounding: a fused
// multiply-add. A zero a may come out as +0 for −0; a zero strain gives the same stress.

// The laws' policy for GCC's vector types: the comparisons give vectors of all-ones or zero
// lanes. Each instruction set's namespace has its own struct Lanes, so the laws' copies built
// for it are functions of their own. A power is the laws' own (law_power_body.h), in the
// vector unit with the same operations as on one double; its table look-ups and square root
// are the set's own instructions, exact in any set, and its fused multiply-add is rounded once
// everywhere: the instruction in AVX2 and AVX-512, the C library's correctly rounded fma lane
// by lane in the base set (as for one double).
#define ZELQOR_VECTOR_LANES(VEC, ANY_LANE, SQRT, LOOKUP, FMA)                \
    struct Lanes {                                                           \
        typedef VEC::type V;                                                 \
        typedef VEC::mask M;                                                 \
        typedef VEC::bits U;                                                 \
        static V splat(double x) {                                           \
            const V zero = {};                                               \
            return x - zero; /* x − 0 is x in every lane, −0 included */ \
        }                                                                    \
        static M lt(V a, V b) { return a < b; }                              \
        static M le(V a, V b) { return a <= b; }                             \
        static M gt(V a, V b) { return a > b; }                              \
        static M ge(V a, V b) { return a >= b; }                             \
        static M both(M m, M n) { return m & n; }                            \
        static M either(M m, M n) { return m | n; }                          \
        static V select(M m, V a, V b) { return m ? a : b; }                 \
        static bool any_lane(M m) { return ANY_LANE; }                       \
        static U bits(V x) { return reinterpret_cast<U>(x); }                \
        static V from_bits(U u) { return reinterpret_cast<V>(u); }           \
        static V sqrt(V x) { return SQRT; }                                  \
        static V lookup(const double* table, U i) { return LOOKUP; }         \
        static V fma(V a, V b, V c) { return FMA; }                          \
    };

namespace generic {
ZELQOR_VECTOR_LANES(VecOf<2>, _mm_movemask_pd(reinterpret_cast<__m128d>(m)) != 0, _mm_sqrt_pd(x),
                    (V{table[i[0]], table[i[1]]}),
                    (V{__builtin_fma(a[0], b[0], c[0]), __builtin_fma(a[1], b[1], c[1])}))
#include "materials/law_stress_body.h"
// No fused multiply-add in the base instruction set: the divider.
inline VecOf<2>::type quotient(VecOf<2>::type a, VecOf<2>::type b, VecOf<2>::type) { return a / b; }
#include "analysis/sweep_block_body.h"
}  // namespace generic

#pragma GCC push_options
#pragma GCC target("avx2,fma")
namespace avx2 {
ZELQOR_VECTOR_LANES(VecOf<4>, _mm256_movemask_pd(reinterpret_cast<__m256d>(m)) != 0,
                    _mm256_sqrt_pd(x), _mm256_i64gather_pd(table, reinterpret_cast<__m256i>(i), 8),
                    _mm256_fmadd_pd(a, b, c))
#include "materials/law_stress_body.h"
inline VecOf<4>::type quotient(VecOf<4>::type va, VecOf<4>::type vb, VecOf<4>::type vy) {
    const __m256d a = va, b = vb, y = vy;
    const __m256d q0 = _mm256_mul_pd(a, y);
    const __m256d q1 = _mm256_fmadd_pd(_mm256_fnmadd_pd(b, q0, a), y, q0);
    return _mm256_fmadd_pd(_mm256_fnmadd_pd(b, q1, a), y, q1);
}
#include "analysis/sweep_block_body.h"
}  // namespace avx2
#pragma GCC pop_options

#pragma GCC push_options
#pragma GCC target("avx512f")
namespace avx512 {
// AVX-512 compares into its mask registers: one bit per lane, no vector of lanes to build.
struct Lanes {
    typedef VecOf<8>::type V;
    typedef __mmask8 M;
    static V splat(double x) {
        const V zero = {};
        return x - zero;
    }
    static M lt(V a, V b) { return _mm512_cmp_pd_mask(a, b, _CMP_LT_OQ); }
    static M le(V a, V b) { return _mm512_cmp_pd_mask(a, b, _CMP_LE_OQ); }
    static M gt(V a, V b) { return _mm512_cmp_pd_mask(a, b, _CMP_GT_OQ); }
    static M ge(V a, V b) { return _mm512_cmp_pd_mask(a, b, _CMP_GE_OQ); }
    static M both(M m, M n) { return static_cast<M>(m & n); }
    static M either(M m, M n) { return static_cast<M>(m | n); }
    static V select(M m, V a, V b) { return _mm512_mask_blend_pd(m, b, a); }
    static bool any_lane(M m) { return m != 0; }
    typedef VecOf<8>::bits U;
    static U bits(V x) { return reinterpret_cast<U>(x); }
    static V from_bits(U u) { return reinterpret_cast<V>(u); }
    // (GCC 12 warns of _mm512_sqrt_pd's undefined source; with every lane chosen it is unread.)
    static V sqrt(V x) { return _mm512_maskz_sqrt_pd(static_cast<__mmask8>(0xFF), x); }
    // Sixteen entries are two registers: one permute looks each lane's up.
    static V lookup(const double* table, U i) {
        return _mm512_permutex2var_pd(_mm512_load_pd(table), reinterpret_cast<__m512i>(i),
                                      _mm512_load_pd(table + 8));
    }
    static V fma(V a, V b, V c) { return _mm512_fmadd_pd(a, b, c); }
};
#include "materials/law_stress_body.h"
inline VecOf<8>::type quotient(VecOf<8>::type va, VecOf<8>::type vb, VecOf<8>::type vy) {
    const __m512d a = va, b = vb, y = vy;
    const __m512d q0 = _mm512_mul_pd(a, y);
    const __m512d q1 = _mm512_fmadd_pd(_mm512_fnmadd_pd(b, q0, a), y, q0);
    return _mm512_fmadd_pd(_mm512_fnmadd_pd(b, q1, a), y, q1);
}
#include "analysis/sweep_block_body.h"
}  // namespace avx512
#pragma GCC pop_options

#undef ZELQOR_VECTOR_LANES

static_assert(kMaxBlockPlanes >= 8 * kMaxVectors, "a block of the widest set must fit");

bool sweep_isa_supported(SweepIsa isa) {
    switch (isa) {
        case SweepIsa::Avx512: return __builtin_cpu_supports("avx512f");
        case SweepIsa::Avx2: return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
        default: return true;
    }
}

SweepIsa best_sweep_isa() {
    static const SweepIsa best = sweep_isa_supported(SweepIsa::Avx512) ? SweepIsa::Avx512
                                 : sweep_isa_supported(SweepIsa::Avx2) ? SweepIsa::Avx2
                                                                       : SweepIsa::Sse2;
    return best;
}

int sweep_block_planes(SweepIsa isa) {
    switch (isa) {
        case SweepIsa::Avx512: return 8 * kMaxVectors;
        case SweepIsa::Avx2: return 4 * kMaxVectors;
        default: return 2 * kMaxVectors;
    }
}

void sweep_block(SweepIsa isa, const SearchSection& sec, const double* u, double sq, int count,
                 const double* C, const double* phi, bool quotient_ok, PlaneSums* out) {
    const SearchFiber* f = sec.fibers.data();
    const FiberRun* r = sec.runs.data();
    const int n = static_cast<int>(sec.runs.size());
    switch (isa) {
        case SweepIsa::Avx512:
            avx512::run<8>(f, r, n, u, sq, count, C, phi, quotient_ok, out);
            break;
        case SweepIsa::Avx2: avx2::run<4>(f, r, n, u, sq, count, C, phi, quotient_ok, out); break;
        default: generic::run<2>(f, r, n, u, sq, count, C, phi, false, out); break;
    }
}

}  // namespace zelqor
