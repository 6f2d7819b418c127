// The stress of each law at a strain, written once for a single double and for the vectors of
// the plane search's kernel. No include guard, on purpose: laws.h includes this file inside a
// namespace with the scalar policy, and sweep_kernel.cpp once per instruction set, inside that
// set's own namespace and under its `#pragma GCC target`, so every copy is a distinct function
// built for its own set and the linker never merges one set's copy into another's place. Uses
// nothing from the standard library, for the same reason.
//
// Each law is a struct with one function template, stress<Ops>(strain, params), where Ops is
// the including namespace's policy: the value type V (double or a vector of doubles), splat(x)
// (x in every lane, −0 included), the comparisons lt, le, gt, ge (false for NaN, as the C
// operators), both(m, n), either(m, n), select(mask, a, b) and any_lane(mask). The parameters
// are those prepared by the law table (law_params.h). Lane by lane, the arithmetic is the same
// IEEE operations in the same order as on one double, so every lane has the bits of the scalar.
// A power is power<Ops> (law_power_body.h, included here), in the form its parameters name.

#include "materials/law_power_body.h"

// Concrete law 1 (CONCRETE01): 0 in tension, a parabola down to −E0, the plateau −FC beyond.
struct ConcreteLaw1 {
    template <class Ops>
    static inline typename Ops::V stress(typename Ops::V ee, const LawParams& p) {
        typedef typename Ops::V V;
        const V zero = Ops::splat(0.0);
        const V neg_e0 = Ops::splat(p.p0), neg_fc = Ops::splat(p.p1);
        // The parabola and the plateau never hold together (with E0 ≤ 0 there is no
        // parabola), so the division is skipped when no lane is on the parabola.
        V ss = Ops::select(Ops::lt(ee, neg_e0), neg_fc, zero);
        const typename Ops::M on_parabola = Ops::both(Ops::lt(ee, zero), Ops::ge(ee, neg_e0));
        if (Ops::any_lane(on_parabola)) {
            const V eta = ee / neg_e0;
            ss = Ops::select(on_parabola, neg_fc * ((2.0 * eta) - (eta * eta)), ss);
        }
        return ss;
    }
};

// Steel law 1 (STEEL01): elastic within ±εy, ±FY beyond; symmetric, no strain limit.
struct SteelLaw1 {
    template <class Ops>
    static inline typename Ops::V stress(typename Ops::V ee, const LawParams& p) {
        typedef typename Ops::V V;
        const V zero = Ops::splat(0.0);
        const V ey = Ops::splat(p.p0), neg_ey = Ops::splat(p.p1), es = Ops::splat(p.p2);
        const V fy = Ops::splat(p.p3), neg_fy = Ops::splat(p.p4);
        V ss = Ops::select(Ops::both(Ops::le(neg_ey, ee), Ops::le(ee, ey)), es * ee, zero);
        ss = Ops::select(Ops::either(Ops::lt(ee, neg_ey), Ops::gt(ee, ey)),
                         Ops::select(Ops::lt(ee, zero), neg_fy, fy), ss);
        return ss;
    }
};

// Concrete law 2 (the code's curve, GB 50010-2010 6.2.6): 0 in tension, −fc·[1 − (1 − ε/ε0)^n]
// down to −ε0, the plateau −fc beyond (past εcu too: the last stress holds).
struct ConcreteLaw2 {
    template <class Ops>
    static inline typename Ops::V stress(typename Ops::V ee, const LawParams& p) {
        typedef typename Ops::V V;
        const V zero = Ops::splat(0.0), one = Ops::splat(1.0);
        const V neg_e0 = Ops::splat(p.p0), neg_fc = Ops::splat(p.p1);
        V ss = Ops::select(Ops::lt(ee, neg_e0), neg_fc, zero);
        const typename Ops::M on_curve = Ops::both(Ops::lt(ee, zero), Ops::ge(ee, neg_e0));
        if (Ops::any_lane(on_curve)) {
            // Off the curve 1 − η may be negative; its power is never selected there.
            const V eta = ee / neg_e0;
            ss = Ops::select(on_curve, neg_fc * (one - power<Ops>(one - eta, p.p2, p.p3)), ss);
        }
        return ss;
    }
};

// Concrete law 3 (descending branch, as OpenSees' Concrete01 without its unloading): 0 in
// tension, law 1's parabola down to −E0, a straight line from −FC to −FCU at −ECU, then −FCU.
struct ConcreteLaw3 {
    template <class Ops>
    static inline typename Ops::V stress(typename Ops::V ee, const LawParams& p) {
        typedef typename Ops::V V;
        const V zero = Ops::splat(0.0);
        const V neg_e0 = Ops::splat(p.p0), neg_fc = Ops::splat(p.p1);
        const V neg_ecu = Ops::splat(p.p2), neg_fcu = Ops::splat(p.p3), slope = Ops::splat(p.p4);
        V ss = Ops::select(Ops::lt(ee, neg_ecu), neg_fcu, zero);
        const typename Ops::M on_line = Ops::both(Ops::lt(ee, neg_e0), Ops::ge(ee, neg_ecu));
        ss = Ops::select(on_line, neg_fc + ((ee - neg_e0) * slope), ss);
        const typename Ops::M on_parabola = Ops::both(Ops::lt(ee, zero), Ops::ge(ee, neg_e0));
        if (Ops::any_lane(on_parabola)) {
            const V eta = ee / neg_e0;
            ss = Ops::select(on_parabola, neg_fc * ((2.0 * eta) - (eta * eta)), ss);
        }
        return ss;
    }
};

// Concrete law 4 (Mander's confined concrete, Popovics' curve): 0 in tension,
// −f'cc·x·r / (r − 1 + x^r) with x = ε/εcc down to −εcu, 0 beyond (crushed).
struct ConcreteLaw4 {
    template <class Ops>
    static inline typename Ops::V stress(typename Ops::V ee, const LawParams& p) {
        typedef typename Ops::V V;
        const V zero = Ops::splat(0.0);
        const V neg_ecc = Ops::splat(p.p0), neg_fcc = Ops::splat(p.p1), r = Ops::splat(p.p2);
        const V neg_ecu = Ops::splat(p.p3), r_less_one = Ops::splat(p.p2 - 1.0);
        V ss = zero;
        const typename Ops::M on_curve = Ops::both(Ops::lt(ee, zero), Ops::ge(ee, neg_ecu));
        if (Ops::any_lane(on_curve)) {
            const V x = ee / neg_ecc;
            ss = Ops::select(on_curve,
                             ((neg_fcc * x) * r) / (r_less_one + power<Ops>(x, p.p2, p.p4)), ss);
        }
        return ss;
    }
};

// Steel law 2 (bilinear with hardening): elastic within ±εy, then fy + b·Es·(|ε| − εy) up to
// εsu, 0 beyond (fractured); symmetric, worked on |ε| and given the strain's sign.
struct SteelLaw2 {
    template <class Ops>
    static inline typename Ops::V stress(typename Ops::V ee, const LawParams& p) {
        typedef typename Ops::V V;
        const V zero = Ops::splat(0.0);
        const V ey = Ops::splat(p.p0), es = Ops::splat(p.p1), fy = Ops::splat(p.p2);
        const V hardening = Ops::splat(p.p3), esu = Ops::splat(p.p4);
        const typename Ops::M negative = Ops::lt(ee, zero);
        const V mag = Ops::select(negative, -ee, ee);
        V ss = Ops::select(Ops::le(mag, esu), fy + (hardening * (mag - ey)), zero);
        ss = Ops::select(Ops::le(mag, ey), es * mag, ss);
        return Ops::select(negative, -ss, ss);
    }
};
