// The laws' own power against the C library's std::pow, over dense sweeps of the ranges the
// laws take it on: the code curve's (1 − ε/ε0)^n for every grade past C50, Mander's x^r for
// strains up to 40 times the peak's and curve exponents from nearly 1 to 32 (an Ec barely
// above the secant modulus). The worst error is
// printed and bounded in units in the last place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "materials/laws.h"

namespace zelqor {
namespace {

double by_logarithm(double x, double y) {
    return scalar_laws::power_by_logarithm<scalar_laws::Ops>(x, y);
}

// How many doubles lie between two positive finite doubles.
double ulps_apart(double a, double b) {
    std::int64_t ia = 0, ib = 0;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return std::fabs(double(ia - ib));
}

struct Worst {
    double ulps = 0, x = 0, y = 0;
    void see(double x_, double y_, double got) {
        const double want = std::pow(x_, y_);
        if (want < 0x1p-1022) return;  // flushed to 0: EndsOfTheRange
        ASSERT_TRUE(std::isfinite(got) && got > 0) << x_ << "^" << y_ << " gave " << got;
        const double d = ulps_apart(got, want);
        if (d > ulps) *this = {d, x_, y_};
    }
};

// Bases from `low` to `high`: evenly spaced and evenly spaced in their logarithm, many of each.
std::vector<double> bases(double low, double high) {
    std::vector<double> out;
    const int n = 20000;
    for (int i = 0; i <= n; ++i) {
        out.push_back(low + (high - low) * i / n);
        out.push_back(low * std::pow(high / low, double(i) / n));
    }
    // Both sides of 1 and of every sixteenth's edge, where the table changes.
    for (int e = -3; e <= 3; ++e)
        for (int s = 0; s <= 16; ++s) {
            const double edge = std::ldexp(1.0 + s / 16.0, e);
            if (edge < low || edge > high) continue;
            out.push_back(edge);
            out.push_back(std::nextafter(edge, 0.0));
            out.push_back(std::nextafter(edge, 10.0));
        }
    return out;
}

TEST(LawPower, CodeCurvePowersAreWithinAFewUlps) {
    Worst worst;
    for (int grade = 51; grade <= 79; ++grade) {
        const double n = code_curve_shape(grade).n;
        ASSERT_EQ(power_form(n), kPowerByLogarithm) << grade;
        // 1 − η for η in (0, 1]: the smallest steps of η below 1 too.
        std::vector<double> xs = bases(0x1p-52, 1.0);
        for (int i = 1; i <= 64; ++i) xs.push_back(std::ldexp(double(i), -53));
        for (double x : xs) worst.see(x, n, by_logarithm(x, n));
    }
    std::printf("code curve: worst %.0f ulp at %.17g^%.17g\n", worst.ulps, worst.x, worst.y);
    EXPECT_LE(worst.ulps, 2);
}

TEST(LawPower, ManderPowersAreWithinAFewUlps) {
    Worst worst;
    for (double r : {1.0001, 1.05, 1.2, 1.31, 1.5 + 1e-12, 1.77, 2.0 + 1e-9, 2.5, 3.3, 5.0, 7.2,
                     10.0, 16.0 + 1e-9, 23.7, 32.0}) {
        ASSERT_EQ(power_form(r), kPowerByLogarithm) << r;
        for (double x : bases(1e-12, 40.0)) worst.see(x, r, by_logarithm(x, r));
    }
    std::printf("Mander: worst %.0f ulp at %.17g^%.17g\n", worst.ulps, worst.x, worst.y);
    EXPECT_LE(worst.ulps, 3);
}

// The closed forms, as the laws prepare them: the code curve up to C50 squares, at C80 takes
// x·√x; anything else goes by the logarithm.
TEST(LawPower, ClosedFormsAreChosenForExactExponentsAndAreWithinAnUlp) {
    EXPECT_EQ(power_form(code_curve_shape(15).n), kPowerSquare);
    EXPECT_EQ(power_form(code_curve_shape(50).n), kPowerSquare);
    EXPECT_EQ(power_form(code_curve_shape(80).n), kPowerSquareTimesRoot);
    EXPECT_EQ(power_form(std::nextafter(2.0, 0.0)), kPowerByLogarithm);
    EXPECT_EQ(power_form(1.31), kPowerByLogarithm);
    EXPECT_EQ(concrete_law2_params(27.5, 40).p3, kPowerSquare);
    EXPECT_EQ(concrete_law2_params(27.5, 60).p3, kPowerByLogarithm);
    const ManderShape s = mander_shape(27.5, 2, 26220);
    EXPECT_EQ(concrete_law4_params(27.5, 2, 26220, 0.015).p4, power_form(s.r));
    Worst square, root;
    for (double x : bases(0x1p-52, 1.0)) {
        square.see(x, 2.0, scalar_laws::power<scalar_laws::Ops>(x, 2.0, kPowerSquare));
        root.see(x, 1.5, scalar_laws::power<scalar_laws::Ops>(x, 1.5, kPowerSquareTimesRoot));
    }
    // x·x is the square rounded once; the C library's power is within 0.52 ulp of the true
    // value, so where the square lies exactly halfway between two doubles the two may differ by
    // one (the compiler also takes pow(x, 2.0) as x·x where it can see the exponent).
    EXPECT_LE(square.ulps, 1);
    EXPECT_LE(root.ulps, 1);
}

// The ends: 0 and bases whose power is below 2^-1022 give 0, 1 gives 1, and a power past the
// largest double is infinite.
TEST(LawPower, EndsOfTheRange) {
    EXPECT_EQ(by_logarithm(0.0, 1.83), 0.0);
    EXPECT_EQ(by_logarithm(std::numeric_limits<double>::denorm_min(), 1.0), 0.0);
    EXPECT_EQ(by_logarithm(1e-200, 6.0), 0.0);
    EXPECT_NEAR(by_logarithm(1.0, 1.83), 1.0, 0x1p-52);
    EXPECT_EQ(by_logarithm(1e200, 6.0), HUGE_VAL);
    EXPECT_LE(ulps_apart(by_logarithm(1e-30, 10.0), std::pow(1e-30, 10.0)),
              2);  // 1e-300, still normal
}

}  // namespace
}  // namespace zelqor
