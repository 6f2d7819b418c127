// The fiber loop of the plane search, written once and compiled once per instruction set:
// sweep_kernel.cpp includes this file several times, each time inside its own namespace and
// under its own `#pragma GCC target`, so that every copy is built with that set's vectors.
// No include guard, on purpose. Uses nothing from the standard library, so no shared inline
// function is ever compiled for a wider instruction set than the processor may have. The
// including namespace provides, for the vectors it instantiates, the comparisons lt, le, gt,
// ge (false for NaN, as the C operators), select(mask, a, b), any_lane(mask), and
// quotient(a, b, y): a / b rounded to nearest, given y = 1 / b rounded to nearest.

// V vectors of L lanes: up to L·V planes, one per lane. GCC vector arithmetic is lane by lane
// with IEEE rounding, exactly as on single doubles (the core is built without floating-point
// contraction), and each lane adds the fibers in table order: every plane's sums have the bits
// of a plain loop. With Quotient, the division by sq is done by quotient(); the caller makes
// sure the operands are in the range where it is exact.
template <int L, int V, bool Quotient>
inline void block(const SearchFiber* fibers, const FiberRun* runs, int run_count, const double* u,
                  double sq, int count, const double* C, const double* phi, PlaneSums* out) {
    typedef typename VecOf<L>::type Vd;
    const Vd zero = {};
    const Vd sq_lanes = sq - zero, sq_inverse = (1.0 / sq) - zero;
    Vd c[V], ph[V], s[V], sx[V], sy[V];
    for (int v = 0; v < V; ++v) {
        for (int l = 0; l < L; ++l) {
            const int k =
                v * L + l < count ? v * L + l : count - 1;  // spare lanes repeat the last plane
            c[v][l] = C[k];
            ph[v][l] = phi[k];
        }
        s[v] = zero;
        sx[v] = zero;
        sy[v] = zero;
    }
    for (int r = 0; r < run_count; ++r) {
        const FiberRun run = runs[r];
        if (run.law == FiberLaw::Concrete) {
            for (int i = run.begin; i < run.end; ++i) {
                const SearchFiber& f = fibers[i];
                const double ui = u[i];
                // x − 0 is x in every lane, −0 included: a broadcast.
                const Vd neg_e0 = f.p0 - zero, neg_fc = f.p1 - zero;
                for (int v = 0; v < V; ++v) {
                    const Vd ee = ph[v] * (Quotient ? quotient(ui + c[v], sq_lanes, sq_inverse)
                                                    : (ui + c[v]) / sq);
                    // CONCRETE01: 0 in tension, a parabola down to −E0, the plateau −FC beyond.
                    // The parabola and the plateau never hold together (with E0 ≤ 0 there is no
                    // parabola), so the division is skipped when no lane is on the parabola.
                    Vd ss = select(lt(ee, neg_e0), neg_fc, zero);
                    const auto on_parabola = lt(ee, zero) & ge(ee, neg_e0);
                    if (any_lane(on_parabola)) {
                        const Vd eta = ee / neg_e0;
                        ss = select(on_parabola, neg_fc * ((2.0 * eta) - (eta * eta)), ss);
                    }
                    const Vd w = ss * f.A;
                    s[v] += w;
                    sx[v] += w * f.Y;
                    sy[v] += w * f.X;
                }
            }
        } else {
            for (int i = run.begin; i < run.end; ++i) {
                const SearchFiber& f = fibers[i];
                const double ui = u[i];
                const Vd ey = f.p0 - zero, neg_ey = f.p1 - zero, fy = f.p3 - zero,
                         neg_fy = f.p4 - zero;
                for (int v = 0; v < V; ++v) {
                    const Vd ee = ph[v] * (Quotient ? quotient(ui + c[v], sq_lanes, sq_inverse)
                                                    : (ui + c[v]) / sq);
                    // STEEL01: elastic within ±εy, ±FY beyond.
                    Vd ss = select(le(neg_ey, ee) & le(ee, ey), f.p2 * ee, zero);
                    ss = select(lt(ee, neg_ey) | gt(ee, ey), select(lt(ee, zero), neg_fy, fy), ss);
                    const Vd w = ss * f.A;
                    s[v] += w;
                    sx[v] += w * f.Y;
                    sy[v] += w * f.X;
                }
            }
        }
    }
    for (int k = 0; k < count; ++k) {
        out[k].S = s[k / L][k % L];
        out[k].Sx = sx[k / L][k % L];
        out[k].Sy = sy[k / L][k % L];
    }
}

// One block of up to L·kMaxVectors planes: one vector when they fit in one (no lane wasted),
// otherwise kMaxVectors vectors per pass over the fibers.
template <int L>
inline void run(const SearchFiber* fibers, const FiberRun* runs, int run_count, const double* u,
                double sq, int count, const double* C, const double* phi, bool quotient_ok,
                PlaneSums* out) {
    if (count <= L) {
        if (quotient_ok)
            block<L, 1, true>(fibers, runs, run_count, u, sq, count, C, phi, out);
        else
            block<L, 1, false>(fibers, runs, run_count, u, sq, count, C, phi, out);
    } else {
        if (quotient_ok)
            block<L, kMaxVectors, true>(fibers, runs, run_count, u, sq, count, C, phi, out);
        else
            block<L, kMaxVectors, false>(fibers, runs, run_count, u, sq, count, C, phi, out);
    }
}
