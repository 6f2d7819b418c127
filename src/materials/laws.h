#pragma once
#include "materials/law_params.h"
#include "materials/law_power_tables.h"

namespace zelqor {

namespace scalar_laws {

// The laws' policy for one double: masks are bools.
struct Ops {
    typedef double V;
    typedef bool M;
    typedef unsigned long U;
    static_assert(sizeof(U) == sizeof(V), "a double's bits in one integer");
    static double splat(double x) { return x; }
    static bool lt(double a, double b) { return a < b; }
    static bool le(double a, double b) { return a <= b; }
    static bool gt(double a, double b) { return a > b; }
    static bool ge(double a, double b) { return a >= b; }
    static bool both(bool m, bool n) { return m && n; }
    static bool either(bool m, bool n) { return m || n; }
    static double select(bool m, double a, double b) { return m ? a : b; }
    static bool any_lane(bool m) { return m; }
    static U bits(double x) { return __builtin_bit_cast(U, x); }
    static double from_bits(U u) { return __builtin_bit_cast(double, u); }
    static double lookup(const double* table, U i) { return table[i]; }
    static double sqrt(double x) { return __builtin_sqrt(x); }
    // The C library's fma, rounded once as the vector sets' fused multiply-add.
    static double fma(double a, double b, double c) { return __builtin_fma(a, b, c); }
};

#include "materials/law_stress_body.h"

}  // namespace scalar_laws

// The stress of `Law` (a struct of law_stress_body.h) at one strain.
template <class Law>
double law_stress(const LawParams& p, double EE) {
    return Law::template stress<scalar_laws::Ops>(EE, p);
}

// Concrete law code 1: parabola to fc at strain -e0, then a plateau at -fc; nothing in
// tension. Returns the stress at strain EE; a law code other than 1 returns SS unchanged.
// FCU and ECU are carried for the caller and not read by the law.
inline double CONCRETE01(double FC, double E0, double FCU, double ECU, double SS, double EE,
                         int CONCTYPE) {
    (void)FCU;
    (void)ECU;
    if (CONCTYPE != 1) return SS;
    return law_stress<scalar_laws::ConcreteLaw1>(concrete_law1_params(FC, E0), EE);
}

// Steel law code 1: elastic-perfectly plastic, symmetric, no strain limit. Returns the stress
// at strain EE; a law code other than 1 returns SS unchanged. ES must not be 0 (callers refuse
// it before the law is evaluated).
inline double STEEL01(double ES, double FY, double SS, double EE, int STEELTYPE) {
    if (STEELTYPE != 1) return SS;
    return law_stress<scalar_laws::SteelLaw1>(steel_law1_params(ES, FY), EE);
}

}  // namespace zelqor
