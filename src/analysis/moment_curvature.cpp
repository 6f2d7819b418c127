#include "analysis/moment_curvature.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "analysis/capacity.h"
#include "analysis/search_section.h"
#include "analysis/sweep_kernel.h"
#include "materials/law_table.h"
#include "model/mesh_blocks.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// Curvatures are worked in 1/mm (the fibers' unit) and reported in 1/m.
constexpr double kPerMetre = 1000.0;
// The most times a bracket is widened, and the most iterations of a root search.
constexpr int kMaxWidenings = 200;
constexpr int kMaxIterations = 200;
// A curvature root is found to this share of the curvature.
constexpr double kCurvatureTolerance = 1e-13;
// Strains differing by this much across the section are past every law: a curve still not
// limited there never will be.
constexpr double kLeastUnlimitedStrain = 10.0;
// How far inside its limits the strains are kept, as a share of the limit.
constexpr double kLimitHair = 1e-12;
// A strain at the centre whose axial force misses the level by more than this share of
// NMAX − NMIN is no equilibrium (a law that drops its stress, past the point of the drop).
constexpr double kEquilibriumMiss = 1e-6;

// A number as a person reads it: up to six significant digits.
std::string number_text(double value) { return format_significant(value, 6); }

// A steel fiber as the limits read it: its distance d, its yield strain and its limit strain.
struct SteelPoint {
    double d;
    double yield;
    double limit;
};

// The strains at the centre found for one curvature (1/mm), with the sums of that plane.
struct State {
    double kappa = 0.0;
    double eps0 = 0.0;
    PlaneSums sums;
};

// Brent's method on [a, b], f(a) and f(b) of opposite signs (or one of them 0): the point where
// f is closest to 0 when the bracket is down to `xtol` or |f| to `ftol`.
template <class F>
double brent(F f, double a, double b, double fa, double fb, double xtol, double ftol) {
    double c = a, fc = fa, d = b - a, e = d;
    for (int iter = 0; iter < kMaxIterations; ++iter) {
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            c = a;
            fc = fa;
            d = b - a;
            e = d;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol = 2 * DBL_EPSILON * std::fabs(b) + 0.5 * xtol;
        const double half = 0.5 * (c - b);
        if (std::fabs(half) <= tol || std::fabs(fb) <= ftol) break;
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            // Inverse quadratic interpolation, or the secant when two points coincide.
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            p = std::fabs(p);
            if (2 * p < std::min(3 * half * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = half;
                e = d;
            }
        } else {
            d = half;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : (half > 0 ? tol : -tol);
        fb = f(b);
    }
    return b;
}

// The section as the curve reads it: the search's flat fibers, the plane's direction in the
// kernel's terms, the limit outline's and the steel fibers' distances.
class CurvatureSection {
   public:
    CurvatureSection(const SectionModel& m, const CurvatureSettings& s, double range)
        : sec_(make_search_section(m)), isa_(best_sweep_isa()), ecu_(s.ecu), level_(s.level) {
        // The kernel's strain is φk·(t·X − Y + C)/√(1 + t²). With t = −tan θ this is
        // −φk·sgn(cos θ)·d + φk·C/√(1 + t²), d = X·sin θ + Y·cos θ: φk = −sgn(cos θ)·κ.
        const double rad = s.angle * kDegToRad;
        t_ = -std::tan(rad);
        sq_ = std::sqrt(1 + t_ * t_);
        sign_ = std::cos(rad) < 0 ? -1.0 : 1.0;
        u_.resize(sec_.fibers.size());
        u_ok_ = sq_ >= 1 && sq_ <= 0x1p100;
        for (size_t i = 0; i < sec_.fibers.size(); ++i) {
            u_[i] = t_ * sec_.fibers[i].X - sec_.fibers[i].Y;
            u_ok_ = u_ok_ && in_quotient_range(u_[i]);
        }
        // d = −sgn(cos θ)·(t·x − y)/√(1 + t²): its gradient is (t, −1)/√(1 + t²), but for sign.
        const OutlineExtent along_d = outline_extent(
            sec_.outline, [this](double x, double y) { return distance(t_ * x - y); }, t_ / sq_,
            1 / sq_);
        d_min_ = along_d.low;
        d_max_ = along_d.high;
        for (const FiberRun& run : sec_.runs) {
            const Law* law = kernel_law(run.law);
            if (law == nullptr) continue;
            if (law->family != MaterialFamily::Steel) {
                has_concrete_ = true;
                continue;
            }
            for (int i = run.begin; i < run.end; ++i) {
                const SearchFiber& f = sec_.fibers[static_cast<size_t>(i)];
                steel_.push_back({distance(u_[static_cast<size_t>(i)]), law->yield_strain(f),
                                  law->steel_limit(f)});
            }
        }
        range_ = range;
        ftol_ = 1e-11 * range;
        miss_ = kEquilibriumMiss * range;
    }

    bool has_steel() const { return !steel_.empty(); }
    double d_min() const { return d_min_; }
    // The reach of the strains across the section: the limit outline, and the steel of a
    // section without concrete.
    double span() const {
        double low = has_concrete_ ? d_min_ : HUGE_VAL, high = has_concrete_ ? d_max_ : -HUGE_VAL;
        for (const SteelPoint& p : steel_) {
            low = std::min(low, p.d);
            high = std::max(high, p.d);
        }
        return high > low ? high - low : sec_.outline.breadth();
    }

    // The sums of the plane ε = eps0 + κ·d (κ in 1/mm).
    PlaneSums sums(double eps0, double kappa) const {
        PlaneSums out;
        if (kappa == 0) {
            for (const FiberRun& run : sec_.runs) {
                // The state without curvature, which the kernel's planes cannot express, is
                // evaluated by each run's law at one strain.
                const Law* law = kernel_law(run.law);
                if (law == nullptr) continue;
                for (int i = run.begin; i < run.end; ++i) {
                    const SearchFiber& f = sec_.fibers[static_cast<size_t>(i)];
                    const double w = law->stress(f, eps0) * f.A;
                    out.S += w;
                    out.Sx += w * f.Y;
                    out.Sy += w * f.X;
                }
            }
            return out;
        }
        const double phi = -sign_ * kappa;
        const double C = eps0 * sq_ / phi;
        const bool quotient_ok = u_ok_ && in_quotient_range(C);
        sweep_block(isa_, sec_, u_.data(), sq_, 1, &C, &phi, quotient_ok, &out);
        return out;
    }

    // The axial force (kN) of a plane less the level.
    double excess(double eps0, double kappa) const { return -sums(eps0, kappa).S / 1000 - level_; }

    // The range of strains at the centre that keeps every limit at curvature κ: at its low end
    // the outline's most compressed point is at εcu (a section with concrete), at its high end the
    // most stretched steel fiber at its limit (a section with steel). NaN for an end with no limit.
    // Both ends lie a hair (kLimitHair of the limit) inside, so the kernel's rounding never
    // puts a fiber past a limit where its law drops its stress.
    double eps_low(double kappa) const {
        return has_concrete_ ? ecu_ * (1 - kLimitHair) - kappa * d_min_ : NAN;
    }
    double eps_high(double kappa) const {
        if (steel_.empty()) return NAN;
        double e = HUGE_VAL;
        for (const SteelPoint& p : steel_)
            e = std::min(e, p.limit * (1 - kLimitHair) - kappa * p.d);
        return e;
    }

    // The strain at the centre holding the level at curvature κ, within the limited range:
    // from `guess` (moved into the range) towards the level in steps doubling, the nearest
    // bracket, then Brent's method. False when no strain within the limits holds it; `short_by`
    // then gets how far the force at the end of the range stays from the level, as a share of
    // NMAX − NMIN (1 when the range is empty or has no end on that side).
    bool solve(double kappa, double guess, State& state, double* short_by = nullptr) const {
        const double lo = eps_low(kappa), hi = eps_high(kappa);
        double shortfall = 1.0;
        const bool found = [&] {
            if (lo > hi) return false;
            double a = guess;
            if (!std::isnan(lo)) a = std::max(a, lo);
            if (!std::isnan(hi)) a = std::min(a, hi);
            double fa = excess(a, kappa);
            double b = a, fb = fa;
            if (fa != 0) {
                // Too much compression: stretch the plane; too little: squeeze it.
                const bool up = fa > 0;
                const double end = up ? hi : lo;
                double step = 1e-6 + kappa * span() / 64;
                for (int k = 0;; ++k) {
                    if (k == kMaxWidenings || std::fabs(b) > 1e6) return false;
                    b = a + (up ? step : -step);
                    const bool last = !std::isnan(end) && (up ? b >= end : b <= end);
                    if (last) b = end;
                    fb = excess(b, kappa);
                    if (fb == 0 || (fb > 0) != up) break;
                    if (last) {
                        shortfall = std::fabs(fb) / range_;
                        return false;
                    }
                    a = b;
                    fa = fb;
                    step *= 2;
                }
                if (fb != 0) {
                    b = brent([&](double x) { return excess(x, kappa); }, a, b, fa, fb,
                              1e-18 + 1e-15 * std::max(std::fabs(a), std::fabs(b)), ftol_);
                }
            }
            state.kappa = kappa;
            state.eps0 = b;
            state.sums = sums(b, kappa);
            return std::fabs(-state.sums.S / 1000 - level_) <= miss_;
        }();
        if (!found && short_by != nullptr) *short_by = shortfall;
        return found;
    }

    // The share of its limit that the most strained point of the outline or steel fiber has
    // reached.
    double concrete_ratio(const State& s) const {
        return has_concrete_ ? (s.eps0 + s.kappa * d_min_) / ecu_ : -HUGE_VAL;
    }
    double steel_ratio(const State& s) const {
        double r = -HUGE_VAL;
        for (const SteelPoint& p : steel_) r = std::max(r, (s.eps0 + s.kappa * p.d) / p.limit);
        return r;
    }
    // How far the most stretched steel fiber is past its yield strain (< 0 before it yields).
    double yield_excess(const State& s) const {
        double r = -HUGE_VAL;
        for (const SteelPoint& p : steel_) r = std::max(r, (s.eps0 + s.kappa * p.d) / p.yield);
        return r - 1;
    }

    double moment(const PlaneSums& p, double angle) const {
        const double rad = angle * kDegToRad;
        return (p.Sx * std::cos(rad) + p.Sy * std::sin(rad)) / 1000000;
    }
    double moment_perp(const PlaneSums& p, double angle) const {
        const double rad = angle * kDegToRad;
        return (-p.Sx * std::sin(rad) + p.Sy * std::cos(rad)) / 1000000;
    }

   private:
    // The distance d of a point from the kernel's u = t·x − y.
    double distance(double u) const { return -sign_ * u / sq_; }

    SearchSection sec_;
    SweepIsa isa_;
    double ecu_, level_;
    double t_ = 0.0, sq_ = 1.0, sign_ = 1.0;
    std::vector<double> u_;
    bool u_ok_ = false;
    double d_min_ = 0.0, d_max_ = 0.0;
    bool has_concrete_ = false;
    std::vector<SteelPoint> steel_;
    double range_ = 1.0, ftol_ = 0.0, miss_ = 0.0;
};

// The curvature where `value` crosses 0, between `low` (value < 0) and `high` (value ≥ 0):
// the Illinois method, bisecting whenever the bracket shrinks too slowly. Returns the final
// bracket's low end (where the value is still below 0) and, through `high_end`, its high end.
template <class Value>
double curvature_root(double low, double f_low, double high, double f_high, Value value,
                      const Progress& progress, double* high_end = nullptr) {
    double fl = f_low, fh = f_high;
    int side = 0;
    double width_before = high - low;
    for (int iter = 0; iter < kMaxIterations; ++iter) {
        progress.throw_if_cancelled();
        const double width = high - low;
        if (width <= kCurvatureTolerance * high) break;
        double kappa = low + 0.5 * width;
        const bool slow = iter % 3 == 2 && width > 0.5 * width_before;
        if (iter % 3 == 2) width_before = width;
        if (!slow) {
            const double secant = (low * fh - high * fl) / (fh - fl);
            if (secant > low && secant < high) kappa = secant;
        }
        const double f = value(kappa);
        if (f < 0) {
            low = kappa;
            fl = f;
            if (side == -1) fh *= 0.5;
            side = -1;
        } else {
            high = kappa;
            fh = f;
            if (side == 1) fl *= 0.5;
            side = 1;
        }
    }
    if (high_end != nullptr) *high_end = high;
    return low;
}

// The equal-area yield point of the bilinear curve: My' solves My'²/(2K) − My'·φu + A = 0,
// K = My/φy, A the area under the curve up to φu.
std::optional<CurvaturePoint> idealised_yield(const MomentCurvature& c) {
    if (!c.first_yield || c.first_yield->phi <= 0) return std::nullopt;
    double area = 0.0, phi = 0.0, M = 0.0;
    for (const CurvatureStep& s : c.steps) {
        area += 0.5 * (M + s.M) * (s.phi - phi);
        phi = s.phi;
        M = s.M;
    }
    const double K = c.first_yield->M / c.first_yield->phi;
    const double phi_u = c.ultimate.phi;
    const double disc = K * K * phi_u * phi_u - 2 * K * area;
    if (!(K > 0) || !(disc >= 0)) return std::nullopt;
    const double My = K * phi_u - std::sqrt(disc);
    return CurvaturePoint{My / K, My};
}

}  // namespace

void check_curvature_settings(const CurvatureSettings& s) {
    if (s.steps < 1 || s.steps > kMaxCurvatureSteps) {
        throw InputError(text::fill(
            text::tr_text("analysis", "“曲率步数”为 %1，超出允许范围：应为 1 到 %2 的整数。"),
            {format_int(s.steps), format_int(kMaxCurvatureSteps)}));
    }
    if (!std::isfinite(s.angle)) {
        throw InputError(text::tr_text(
            "analysis", "“弯矩方向角”不是有限的数：应为 -360 到 360 之间的角度（度）。"));
    }
    if (std::fabs(s.angle) > kMaxBendingAngle) {
        throw InputError(text::fill(
            text::tr_text("analysis",
                          "“弯矩方向角”为 %1，超出允许范围：应为 -360 到 360 之间的角度（度）。"),
            {number_text(s.angle)}));
    }
    if (!std::isfinite(s.level)) {
        throw InputError(text::tr_text("analysis", "“轴力水平”不是有限的数：应为以 kN 计的轴力。"));
    }
}

MomentCurvature compute_moment_curvature(const SectionModel& m, const CurvatureSettings& s,
                                         Progress& progress) {
    check_curvature_settings(s);
    const AxialCapacity range = axial_capacity(m, s.ecu);
    if (!(s.level > range.NMIN && s.level < range.NMAX)) {
        throw InputError(text::fill(
            text::tr_text(
                "analysis",
                "轴力水平 %1 kN 不在截面轴力范围之内：应大于 NMIN %2 kN 且小于 NMAX %3 kN（在 NMIN、NMAX 处截面不能再承受弯矩）。"),
            {number_text(s.level), format_f2(range.NMIN), format_f2(range.NMAX)}));
    }
    MomentCurvature c;
    c.settings = s;
    c.NMAX = range.NMAX;
    c.NMIN = range.NMIN;
    const CurvatureSection sec(m, s, range.NMAX - range.NMIN);
    ProgressSteps done(progress, static_cast<long long>(s.steps) + 2);

    // No curvature: the uniform strain of the level, within the limits.
    State start;
    if (!sec.solve(0.0, 0.0, start)) {
        throw InputError(text::fill(
            text::tr_text("analysis",
                          "轴力水平 %1 kN：仅在轴力作用下截面已达到极限应变，无法再增加曲率。"),
            {number_text(s.level)}));
    }

    // How far a curvature is from the ultimate: below it (< 0) the share of its limit the most
    // strained point of the outline or steel fiber lacks; beyond it (> 0) how far the force within
    // the limits stays from the level. Each strain is found from that of the largest curvature
    // below the ultimate seen so far, so the curve follows one path of strains.
    State below = start;
    const auto to_ultimate = [&](double kappa) {
        State st;
        double short_by = 1.0;
        if (!sec.solve(kappa, below.eps0, st, &short_by)) return short_by;
        // A strain held at the end of the range (a flat force) counts as at the limit.
        const double value =
            std::max(sec.concrete_ratio(st), sec.steel_ratio(st)) - (1 - 2 * kLimitHair);
        if (value < 0 && kappa > below.kappa) below = st;
        return value;
    };
    const double start_value = to_ultimate(0.0);

    // From a first estimate, double or halve the curvature to bracket the ultimate, then close in.
    double low = 0.0, f_low = start_value, high = 0.0, f_high = 0.0;
    {
        double kappa = (std::fabs(s.ecu) + kTensionLimitStrain) / sec.span();
        double f = to_ultimate(kappa);
        if (f < 0) {
            for (int k = 0; f < 0; ++k) {
                progress.throw_if_cancelled();
                low = kappa;
                f_low = f;
                kappa *= 2;
                if (k == kMaxWidenings || kappa * sec.span() > kLeastUnlimitedStrain) {
                    throw InputError(text::fill(
                        text::tr_text(
                            "analysis",
                            "轴力水平 %1 kN：曲率增大到截面两侧应变相差 %2 仍未达到任何极限应变（没有混凝土，受拉钢材也不再伸长），无法确定极限曲率。"),
                        {number_text(s.level), number_text(kLeastUnlimitedStrain)}));
                }
                f = to_ultimate(kappa);
            }
            high = kappa;
            f_high = f;
        } else {
            high = kappa;
            f_high = f;
            for (int k = 0; k < kMaxWidenings; ++k) {
                progress.throw_if_cancelled();
                kappa /= 2;
                f = to_ultimate(kappa);
                if (f < 0) {
                    low = kappa;
                    f_low = f;
                    break;
                }
                high = kappa;
                f_high = f;
            }
        }
    }
    double kappa_u = curvature_root(low, f_low, high, f_high, to_ultimate, progress);
    State ultimate = below;
    if (ultimate.kappa != kappa_u && !sec.solve(kappa_u, below.eps0, ultimate)) {
        kappa_u = below.kappa;
        ultimate = below;
    }
    if (!(kappa_u > 0)) {
        throw InputError(text::fill(
            text::tr_text("analysis",
                          "轴力水平 %1 kN：截面在该轴力下不能承受任何曲率，请检查材料参数。"),
            {number_text(s.level)}));
    }
    {
        const double rc = sec.concrete_ratio(ultimate), rs = sec.steel_ratio(ultimate);
        if (std::max(rc, rs) < 1 - 1e-6) {
            c.limit = CurvatureLimit::Equilibrium;
        } else {
            c.limit = rc >= rs ? CurvatureLimit::Concrete : CurvatureLimit::Steel;
        }
    }
    done.step();

    // The state at a curvature up to the ultimate, from the strain of a state below it.
    const auto state_at = [&](double kappa, double guess) {
        State st;
        if (!sec.solve(kappa, guess, st)) {
            throw InputError(text::fill(
                text::tr_text(
                    "analysis",
                    "轴力水平 %1 kN：曲率 %2 1/m 处找不到满足轴力平衡的应变，请检查材料参数。"),
                {number_text(s.level), number_text(kappa * kPerMetre)}));
        }
        return st;
    };

    // The first yield of tension steel, by the same search on [0, φu].
    if (!sec.has_steel()) {
        c.yield = FirstYield::NoSteel;
    } else if (sec.yield_excess(start) >= 0) {
        c.yield = FirstYield::UnderAxialLoad;
    } else if (sec.yield_excess(ultimate) < 0) {
        c.yield = FirstYield::NotReached;
    } else {
        State before_yield = start;
        const auto past_yield = [&](double kappa) {
            const State st = state_at(kappa, before_yield.eps0);
            const double value = sec.yield_excess(st);
            if (value < 0 && kappa > before_yield.kappa) before_yield = st;
            return value;
        };
        double high_end = kappa_u;
        curvature_root(0.0, sec.yield_excess(start), kappa_u, sec.yield_excess(ultimate),
                       past_yield, progress, &high_end);
        const State yielded = state_at(high_end, before_yield.eps0);
        c.yield = FirstYield::Found;
        c.first_yield =
            CurvaturePoint{yielded.kappa * kPerMetre, sec.moment(yielded.sums, s.angle)};
    }
    done.step();

    // The steps; the last is the ultimate itself.
    State previous = start;
    for (int k = 1; k <= s.steps; ++k) {
        progress.throw_if_cancelled();
        const State st = k == s.steps ? ultimate : state_at(kappa_u * k / s.steps, previous.eps0);
        previous = st;
        CurvatureStep step;
        step.phi = st.kappa * kPerMetre;
        step.eps0 = st.eps0;
        step.M = sec.moment(st.sums, s.angle);
        step.M_perp = sec.moment_perp(st.sums, s.angle);
        step.P = -st.sums.S / 1000;
        step.depth = -st.eps0 / st.kappa - sec.d_min();
        c.steps.push_back(step);
        done.step();
    }

    c.ultimate = {c.steps.back().phi, c.steps.back().M};
    c.peak = c.ultimate;
    for (const CurvatureStep& step : c.steps) {
        if (step.M > c.peak.M) c.peak = {step.phi, step.M};
    }
    if (c.first_yield && c.first_yield->phi > 0) c.ductility = c.ultimate.phi / c.first_yield->phi;
    c.idealised_yield = idealised_yield(c);
    return c;
}

}  // namespace zelqor
