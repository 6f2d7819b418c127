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
