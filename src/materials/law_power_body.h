// x^y for the laws' powers, written once over a policy Ops like the laws themselves
// (law_stress_body.h includes this file, so it is compiled once per instruction set and once
// for one double). No include guard, on purpose; uses nothing from the standard library. The
// includer includes materials/law_power_tables.h and materials/law_params.h first.
//
// Only +, −, ×, fused multiply-add (the policy's fma: one rounding of a·b + c, never a contraction
// the compiler chose, as the core is built without it), exact bit operations, comparisons,
// selects and table look-ups, in the same order on one double and in every lane, so every
// instruction set and the plain loop get the same bits. Besides the laws' policy
// (law_stress_body.h), Ops provides U (64-bit unsigned lanes), bits(V) and from_bits(U) (the
// same bits seen as the other type), lookup(table, i) (table[i] in each lane, i < 16),
// sqrt(V) (rounded to nearest, as IEEE's square root) and fma(a, b, c) (a·b + c rounded once to
// nearest: the instruction where the set has it, else the C library's correctly rounded fma).
//
// For 0 ≤ x < ∞ and 1 ≤ y ≤ 32: x = 2^k·m with m in [1, 2) in the sixteenth of middle c;
// log2 x = k + log2 c + log2(1 + r), r = (m − c)/c, |r| < 1/32, the last by its series to r^10;
// then x^y = 2^t, t = y·log2 x = (16n + j)/16 + f with n, j integers, 0 ≤ j < 16 and
// |f| < 1/32 + y/1500, so x^y = 2^n · 2^(j/16) · 2^f, 2^(j/16) from its table and 2^f by its
// series to f^7. The large parts of t are exact products (y split in halves of 26 bits, log2 c
// with a head of 26 bits), so f is within about y·2^-56, and the result within a few units in
// the last place of x^y (tests/materials/law_power_test.cpp measures it). x = 0 and subnormal x
// give 0 (with y ≥ 1 their power is below 2^-1022), as do results below about 2^-1022; results
// beyond about 2^1024 are infinite.

// x^y by logarithm and exponential, for any exponent of the range above.
template <class Ops>
static inline typename Ops::V power_by_logarithm(typename Ops::V x, double y) {
    typedef typename Ops::V V;
    typedef typename Ops::U U;
    const double shifter = 0x1.8p52;  // x + shifter rounds x to an integer, kept in the low bits
    // k, the exponent, as a double: the exponent field put under 2^52's, less 2^52 + 1023.
    const U b = Ops::bits(x);
    const V k = Ops::from_bits(((b >> 52) & 0x7FFUL) | 0x4330000000000000UL) - (0x1p52 + 1023.0);
    // m in [1, 2), the middle c of its sixteenth (m's first four fraction bits, then a one), and
    // r = (m − c)/c: m − c is exact, the quotient is taken by the tabled 1/c.
    const U fraction = b & 0x000FFFFFFFFFFFFFUL;
    const U sixteenth = fraction >> 48;
    const V m = Ops::from_bits(fraction | 0x3FF0000000000000UL);
    const V c = Ops::from_bits((fraction & 0x000F000000000000UL) | 0x3FF0800000000000UL);
    const V r = (m - c) * Ops::lookup(kPowerInverseCentre, sixteenth);
    // log2(1 + r) = r·Σ (−1)^(j+1) r^(j−1) / (j·ln 2), to r^10 (its rest is below 2^-58), the
    // sum by Estrin's pairs so its chain of operations stays short.
    const V r2 = r * r, r4 = r2 * r2, r8 = r4 * r4;
    const V a01 = Ops::fma(r, Ops::splat(-0x1.71547652b82fep-1), Ops::splat(0x1.71547652b82fep+0));
    const V a23 = Ops::fma(r, Ops::splat(-0x1.71547652b82fep-2), Ops::splat(0x1.ec709dc3a03fdp-2));
    const V a45 = Ops::fma(r, Ops::splat(-0x1.ec709dc3a03fdp-3), Ops::splat(0x1.2776c50ef9bfep-2));
    const V a67 = Ops::fma(r, Ops::splat(-0x1.71547652b82fep-3), Ops::splat(0x1.a61762a7aded9p-3));
    const V a89 = Ops::fma(r, Ops::splat(-0x1.2776c50ef9bfep-3), Ops::splat(0x1.484b13d7c02a9p-3));
    const V a03 = Ops::fma(a23, r2, a01), a47 = Ops::fma(a67, r2, a45);
    const V log_1r = r * Ops::fma(a89, r8, Ops::fma(a47, r4, a03));
    const double split = 134217729.0;  // 2^27 + 1
    const double y_split = split * y;
    const double y_high = y_split - (y_split - y), y_low = y - y_high;
    const V head = Ops::lookup(kPowerLog2CentreHead, sixteenth);
    const V k_head = k + head;  // exact: k has 11 bits, head 26 from 2^-5 down
    V estimate = Ops::fma(r, Ops::splat(0x1.71547652b82fep+0), k_head) * y;
    // Below about 2^-1022 the result is 0, beyond about 2^1024 infinite.
    const typename Ops::M underflow = Ops::lt(estimate, Ops::splat(-1022.0));
    const typename Ops::M overflow = Ops::gt(estimate, Ops::splat(1024.0));
    estimate = Ops::select(underflow, Ops::splat(-1022.0), estimate);
    estimate = Ops::select(overflow, Ops::splat(1024.0), estimate);
    const V rounded = Ops::fma(estimate, Ops::splat(16.0), Ops::splat(shifter));  // 16n + j low
    const U whole = Ops::bits(rounded);
    const U j = whole & 0xFUL;
    const V small = Ops::fma(k_head, Ops::splat(y_low),
                             (Ops::lookup(kPowerLog2CentreTail, sixteenth) + log_1r) * y);
    // head·y_high is exact, so adding it by a fused multiply-add is the same plain sum.
    const V big_part = Ops::fma(rounded - shifter, Ops::splat(-0.0625), k * y_high);
    const V f = Ops::fma(head, Ops::splat(y_high), big_part) + small;
    // 2^f − 1 = f·Σ (ln 2)^i f^(i−1) / i!, to f^7 (its rest is below 2^-59), by Estrin's pairs.
    const V f2 = f * f, f4 = f2 * f2;
    const V e01 = Ops::fma(f, Ops::splat(0x1.ebfbdff82c58fp-3), Ops::splat(0x1.62e42fefa39efp-1));
    const V e23 = Ops::fma(f, Ops::splat(0x1.3b2ab6fba4e77p-7), Ops::splat(0x1.c6b08d704a0c0p-5));
    const V e45 = Ops::fma(f, Ops::splat(0x1.430912f86c787p-13), Ops::splat(0x1.5d87fe78a6731p-10));
    const V e03 = Ops::fma(e23, f2, e01);
    const V e46 = Ops::fma(Ops::splat(0x1.ffcbfc588b0c7p-17), f2, e45);
    // 2^(j/16)·2^f = T + (T·f·Σ + T's rest), then 2^n from its exponent field.
    const V t_j = Ops::lookup(kPowerExp2Sixteenth, j);
    const V value =
        t_j + Ops::fma(t_j * f, Ops::fma(e46, f4, e03), Ops::lookup(kPowerExp2SixteenthRest, j));
    const V scale = Ops::from_bits(((whole >> 4) + 1023UL) << 52);
    return Ops::select(underflow, Ops::splat(0.0),
                       Ops::select(overflow, Ops::splat(__builtin_huge_val()), value * scale));
}

// x^y as the law's prepared form says (law_params.h, power_form): exactly 2 as x·x, exactly
// 1.5 as x·√x, any other by the logarithm.
template <class Ops>
static inline typename Ops::V power(typename Ops::V x, double y, double form) {
    if (form == kPowerSquare) return x * x;
    if (form == kPowerSquareTimesRoot) return x * Ops::sqrt(x);
    return power_by_logarithm<Ops>(x, y);
}
