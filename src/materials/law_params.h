#pragma once

namespace zelqor {

// The kernel's name of a law (FiberRun::law): one value per entry of the law table that the
// plane search evaluates. A fiber whose law code names no law has None and contributes nothing.
enum class FiberLaw : int { None = 0, Concrete = 1, Steel = 2 };

// A law's parameters as its stress function reads them, prepared once per fiber from the
// fiber's values (law_table.cpp): negations and quotients are taken here, not per strain.
// Concrete law 1: p0 = −E0, p1 = −FC. Steel law 1: p0 = εy = FY / ES, p1 = −εy, p2 = ES,
// p3 = FY, p4 = −FY.
struct LawParams {
    double p0 = 0.0, p1 = 0.0, p2 = 0.0, p3 = 0.0, p4 = 0.0;
};

inline LawParams concrete_law1_params(double FC, double E0) { return {-E0, -FC, 0.0, 0.0, 0.0}; }

// ES must not be 0 (its range refuses it before any law is evaluated).
inline LawParams steel_law1_params(double ES, double FY) {
    const double ey = FY / ES;
    return {ey, -ey, ES, FY, -FY};
}

}  // namespace zelqor
