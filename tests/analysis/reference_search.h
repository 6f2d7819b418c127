#pragma once
// A plain transcription of the sweep-and-narrow searches: one trial plane at a time, every
// fiber of the model's table in order through CONCRETE01 and STEEL01, work arrays of N + 1
// planes. The fast searches must give exactly its bits.
#include <cmath>
#include <vector>

#include "materials/law_table.h"
#include "materials/laws.h"
#include "model/section_kinds.h"
#include "model/section_model.h"

namespace zelqor::reference {

constexpr double kDeg = 0.017453292519943295;

struct Sums {
    double S = 0, Sx = 0, Sy = 0;
};

// One trial plane. A fiber's stress starts as it stands in a fresh table (0): CONCRETE01 and
// STEEL01 leave it so for a law code other than 1; the other laws of the table are evaluated
// through the table's scalar stress, one fiber at a time.
inline Sums plane(const SectionModel& m, double t, double C, double phi) {
    Sums r;
    for (int i = 1; i <= m.FIB.size(); ++i) {
        const TFIB& f = m.FIB[i];
        const double d = (t * f.X - f.Y + C) / std::sqrt(1 + t * t);
        const double EE = phi * d;
        double SS = 0;
        if (f.TY == 0 || f.TY == 1 || f.TY == 2)
            SS = CONCRETE01(f.FC, f.E0, f.FCU, f.ECU, SS, EE, f.CONCTYPE);
        const bool deduction = f.TY == 30 || f.TY == 31 || f.TY == 32;
        if (deduction) SS = -CONCRETE01(f.FC, f.E0, f.FCU, f.ECU, SS, EE, f.CONCTYPE);
        if (f.TY == 11 || f.TY == 12) SS = STEEL01(f.ES, f.FY, SS, EE, f.STEELTYPE);
        const Law* law = fiber_law(f);
        if (law != nullptr && law->code != 1) {
            SS = law->stress(law->prepare(f), EE);
            if (deduction) SS = -SS;
        }
        r.S = r.S + SS * f.A;
        r.Sx = r.Sx + SS * f.A * f.Y;
        r.Sy = r.Sy + SS * f.A * f.X;
    }
    return r;
}

// Least of the four limits; a corner exactly on the line sets none.
inline double scale(double dmin, double dmax, double ecu) {
    double phi = 1e20;
    if (dmin < 0) phi = std::fmin(phi, ecu / dmin);
    if (dmin > 0) phi = std::fmin(phi, 0.01 / dmin);
    if (dmax > 0) phi = std::fmin(phi, 0.01 / dmax);
    if (dmax < 0) phi = std::fmin(phi, ecu / dmax);
    return phi;
}

// The least and greatest of y − t·x (c) and of t·x − y (e) over the outline on which the limits
// are checked: the corners of the rectangle B × H; for a circular kind the square D × D with its
// corners rounded to D/2, each value moved in by D/2·(|t| + 1 − √(1 + t²)) unless that is below
// the value's own rounding.
struct Span {
    double cmin = HUGE_VAL, cmax = -HUGE_VAL, emin = HUGE_VAL, emax = -HUGE_VAL;
};

inline Span outline_span(const SectionModel& m, double t) {
    const double B = m.SEC_B, H = m.SEC_H;
    const double x[4] = {-B / 2, B / 2, B / 2, -B / 2}, y[4] = {-H / 2, -H / 2, H / 2, H / 2};
    Span s;
    for (int k = 0; k < 4; ++k) {
        s.cmax = std::fmax(s.cmax, y[k] - t * x[k]);
        s.cmin = std::fmin(s.cmin, y[k] - t * x[k]);
        s.emax = std::fmax(s.emax, t * x[k] - y[k]);
        s.emin = std::fmin(s.emin, t * x[k] - y[k]);
    }
    const SectionKind* kind = find_section_kind(m.SEC_TYPE);
    if (kind != nullptr && kind->circular) {
        const double a = std::fabs(t);
        const double in = H / 2 * (2 * a / (a + 1 + std::hypot(a, 1.0)));
        for (double* high : {&s.cmax, &s.emax})
            if (in > 0x1p-53 * std::fabs(*high)) *high -= in;
        for (double* low : {&s.cmin, &s.emin})
            if (in > 0x1p-53 * std::fabs(*low)) *low += in;
    }
    return s;
}

// The sums of the plane chosen in the last sweep (NaN when no range brackets the target). P-M:
// `ends` true (j from 0 to N); Mx-My: false (j from 1 to N − 1).
inline Sums search(const SectionModel& m, double t, double target, int K, int N, double lambda,
                   double ecu, bool ends) {
    const Span span = outline_span(m, t);
    const double cmin = span.cmin, cmax = span.cmax;
    const int first = ends ? 0 : 1, last = ends ? N : N - 1;
    // The first range is doubled until the forces of its two end planes bracket the target.
    double up = lambda * cmax, low = lambda * cmin;
    for (int doubling = 0;; ++doubling) {
        double P_end[2];
        for (int e = 0; e < 2; ++e) {
            const double C = low + (double(e == 0 ? first : last) / N) * (up - low);
            const double dmin = (span.emin + C) / std::sqrt(1 + t * t);
            const double dmax = (span.emax + C) / std::sqrt(1 + t * t);
            P_end[e] = -plane(m, t, C, scale(dmin, dmax, ecu)).S / 1000;
        }
        if (std::fmin(P_end[0], P_end[1]) <= target && target <= std::fmax(P_end[0], P_end[1]))
            break;
        if (doubling == 60) return {NAN, NAN, NAN};
        lambda = 2 * lambda;
        up = lambda * cmax;
        low = lambda * cmin;
    }
    std::vector<double> P(N + 1);
    std::vector<Sums> sums(N + 1);
    int s = 0;
    for (int sweep = 0; sweep < K; ++sweep) {
        for (int j = 0; j <= N; ++j) {
            const double C = low + (double(j) / N) * (up - low);
            const double dmin = (span.emin + C) / std::sqrt(1 + t * t);
            const double dmax = (span.emax + C) / std::sqrt(1 + t * t);
            sums[j] = plane(m, t, C, scale(dmin, dmax, ecu));
            P[j] = -sums[j].S / 1000;
        }
        s = first;
        for (int j = first; j <= last; ++j) {
            if (std::fabs(P[j] - target) <= std::fabs(P[s] - target)) s = j;
        }
        const double old_low = low, old_up = up;
        low = old_low + (double(s - 1) / N) * (old_up - old_low);
        up = old_low + (double(s + 1) / N) * (old_up - old_low);
    }
    return sums[s];
}

struct Curve {
    std::vector<double> P, M;  // P-M: points 1..NPM−1
    std::vector<double> X, Y;  // Mx-My: points 0..NMM
};

inline Curve pm_curve(const SectionModel& m, int NPM, int K, int N, double lambda, double ecu,
                      double ANG) {
    Curve c;
    for (int i = 1; i <= NPM - 1; ++i) {
        const double target = (m.NMAX - m.NMIN) / NPM * i + m.NMIN;
        const Sums r = search(m, std::tan(ANG * kDeg), target, K, N, lambda, ecu, true);
        c.P.push_back(-r.S / 1000);
        c.M.push_back(std::fabs((ANG == 0 ? r.Sx : r.Sy) / 1000000));
    }
    return c;
}

inline Curve mm_curve(const SectionModel& m, int NMM, int K, int N, double lambda, double ecu,
                      double level) {
    Curve c;
    for (int j = 0; j <= NMM; ++j) {
        const double a = (j * 360) / double(NMM) * kDeg;
        double t = std::tan(a);
        if (t >= 100) t = 100;
        if (t <= -100) t = -100;
        if (0 <= t && t < 0.001) t = 0.0001;
        if (-0.001 < t && t < 0) t = -0.0001;
        const double g = std::cos(a) < 0 ? -1 : 1;
        const Sums r = search(m, t, level, K, N, lambda, ecu, false);
        c.X.push_back(g * r.Sx / 1000000);
        c.Y.push_back(g * r.Sy / 1000000);
    }
    return c;
}

}  // namespace zelqor::reference
