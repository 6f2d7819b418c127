#pragma once

namespace zelqor {

// The kernel's name of a law (FiberRun::law): one value per entry of the law table that the
// plane search evaluates. A fiber whose law code names no law has None and contributes nothing.
enum class FiberLaw : int {
    None = 0,
    Concrete = 1,
    Steel = 2,
    ConcreteCode = 3,
    ConcreteDescending = 4,
    ConcreteMander = 5,
    SteelHardening = 6
};

// A law's parameters as its stress function reads them, prepared once per fiber from the
// fiber's values (law_table.cpp): negations, quotients and powers of the inputs are taken
// here, not per strain.
// Concrete law 1: p0 = −E0, p1 = −FC.
// Concrete law 2: p0 = −ε0, p1 = −FC, p2 = n, p3 = the form of the power (ε0 and n from the
//   grade FCUK).
// Concrete law 3: p0 = −E0, p1 = −FC, p2 = −ECU, p3 = −FCU, p4 = the slope of the line from
//   (−E0, −FC) to (−ECU, −FCU) (0 when E0 = ECU: the line is empty).
// Concrete law 4: p0 = −εcc, p1 = −f'cc, p2 = r, p3 = −εcu (ECUM), p4 = the form of the power.
// Steel law 1: p0 = εy = FY / ES, p1 = −εy, p2 = ES, p3 = FY, p4 = −FY.
// Steel law 2: p0 = εy = FY / ES, p1 = ES, p2 = FY, p3 = B·ES, p4 = ESU.
struct LawParams {
    double p0 = 0.0, p1 = 0.0, p2 = 0.0, p3 = 0.0, p4 = 0.0;
};

// How a law takes its power x^y (law_power_body.h), chosen once per fiber when its parameters
// are prepared and kept among them: an exponent of exactly 2 (the code curve up to C50) as x·x,
// exactly 1.5 (C80) as x·√x, any other by the logarithm and the exponential.
inline constexpr double kPowerByLogarithm = 0.0;
inline constexpr double kPowerSquare = 1.0;
inline constexpr double kPowerSquareTimesRoot = 2.0;
inline double power_form(double y) {
    if (y == 2.0) return kPowerSquare;
    if (y == 1.5) return kPowerSquareTimesRoot;
    return kPowerByLogarithm;
}

inline LawParams concrete_law1_params(double FC, double E0) { return {-E0, -FC, 0.0, 0.0, 0.0}; }

// The strain at the peak, the exponent and the ultimate strain of the code's curve for a
// concrete of grade FCUK (MPa, the cube strength): GB 50010-2010, 6.2.6.
struct CodeCurveShape {
    double n;
    double e0;
    double ecu;
};
inline CodeCurveShape code_curve_shape(double FCUK) {
    const double over = FCUK - 50.0;
    double n = 2.0 - over / 60.0;
    double e0 = 0.002 + 0.5 * over * 1e-5;
    double ecu = 0.0033 - over * 1e-5;
    if (n > 2.0) n = 2.0;
    if (e0 < 0.002) e0 = 0.002;
    if (ecu > 0.0033) ecu = 0.0033;
    return {n, e0, ecu};
}

inline LawParams concrete_law2_params(double FC, double FCUK) {
    const CodeCurveShape s = code_curve_shape(FCUK);
    return {-s.e0, -FC, s.n, power_form(s.n), 0.0};
}

// The stress the descending branch (law 3) is given at its ultimate strain when a grade or the
// law is chosen: 0.85·fc, where Hognestad's curve (1951) ends its straight descent.
inline constexpr double kDescendingUltimateRatio = 0.85;

inline LawParams concrete_law3_params(double FC, double E0, double FCU, double ECU) {
    const double slope = ECU > E0 ? (FC - FCU) / (E0 - ECU) : 0.0;
    return {-E0, -FC, -ECU, -FCU, slope};
}

// The largest ratio f'l/fc of Mander's law: its confined strength (Mander, Priestley and Park,
// 1988) was drawn from the multiaxial failure surface for confining stresses up to 0.3·f'co.
// Beyond, the formula leaves what it was calibrated on: f'cc peaks at f'l ≈ 2.4·fc, then falls,
// and turns negative (at about 500 MPa for fc 27.5).
inline constexpr double kManderMostConfinementRatio = 0.3;

// The confined strength, its strain, the secant modulus and the curve's exponent of Mander's
// law for an unconfined strength FC, a lateral confining stress FL and a modulus EC (MPa).
struct ManderShape {
    double fcc;
    double ecc;
    double esec;
    double r;
};
ManderShape mander_shape(double FC, double FL, double EC);

LawParams concrete_law4_params(double FC, double FL, double EC, double ECUM);

// ES must not be 0 (its range refuses it before any law is evaluated).
inline LawParams steel_law1_params(double ES, double FY) {
    const double ey = FY / ES;
    return {ey, -ey, ES, FY, -FY};
}

inline LawParams steel_law2_params(double ES, double FY, double B, double ESU) {
    return {FY / ES, ES, FY, B * ES, ESU};
}

}  // namespace zelqor
