#pragma once
#include "analysis/search_section.h"

namespace zelqor {

// The instruction sets the fiber loop is built for. Each evaluates a block of trial planes of
// one sweep together, one plane per SIMD lane; every plane's sums are still taken fiber by
// fiber in table order, so all of them give the same bits as a plain loop.
enum class SweepIsa { Sse2, Avx2, Avx512 };

bool sweep_isa_supported(SweepIsa isa);
// The widest instruction set this processor runs.
SweepIsa best_sweep_isa();
// How many planes `isa` evaluates in one pass over the fibers.
int sweep_block_planes(SweepIsa isa);
constexpr int kMaxBlockPlanes = 16;

// The sums over all fibers of σ·A, σ·A·Y and σ·A·X (N, N·mm) for one trial plane.
struct PlaneSums {
    double S = 0.0;
    double Sx = 0.0;
    double Sy = 0.0;
};

// Evaluates `count` (1..sweep_block_planes(isa)) trial planes that share a slope: plane k has
// offset C[k] and strain scale phi[k]. Fiber i takes the strain phi·((u[i] + C) / sq), with
// u[i] = t·X − Y precomputed and sq = √(1 + t²), and its law's stress σ.
//
// quotient_ok: every u[i] and C[k] passes in_quotient_range and 1 ≤ sq ≤ 2^100. The division
// by sq is then done with fused multiply-adds (AVX2, AVX-512), with the same bits; a sum of
// two such numbers is 0 or at least 2^-853 in size, far from underflow and overflow.
void sweep_block(SweepIsa isa, const SearchSection& sec, const double* u, double sq, int count,
                 const double* C, const double* phi, bool quotient_ok, PlaneSums* out);

// Whether x is 0 or between 2^-800 and 2^800 in size.
inline bool in_quotient_range(double x) {
    const double a = x < 0 ? -x : x;
    return a == 0 || (a >= 0x1p-800 && a <= 0x1p800);
}

}  // namespace zelqor
