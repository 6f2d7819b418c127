#pragma once

namespace zelqor {

// Concrete law code 1: parabola to fc at strain -e0, then a plateau at -fc; nothing in
// tension. Returns the stress at strain EE; a law code other than 1 returns SS unchanged.
// FCU and ECU are carried for the caller and not read by the law.
inline double CONCRETE01(double FC, double E0, double FCU, double ECU, double SS, double EE,
                         int CONCTYPE) {
    (void)FCU;
    (void)ECU;
    if (CONCTYPE != 1) return SS;
    if (EE >= 0) SS = 0;
    if (EE < 0 && EE >= -E0) {
        const double eta = EE / (-E0);
        SS = -FC * (2 * eta - eta * eta);
    }
    if (EE < -E0) SS = -FC;
    return SS;
}

// Steel law code 1: elastic-perfectly plastic, symmetric, no strain limit. Returns the stress
// at strain EE; a law code other than 1 returns SS unchanged. ES must not be 0 (callers refuse
// it before the law is evaluated).
inline double STEEL01(double ES, double FY, double SS, double EE, int STEELTYPE) {
    if (STEELTYPE != 1) return SS;
    const double ey = FY / ES;
    if (-ey <= EE && EE <= ey) SS = ES * EE;
    if (EE < -ey || EE > ey) SS = (EE < 0 ? -1.0 : 1.0) * FY;
    return SS;
}

}  // namespace zelqor
