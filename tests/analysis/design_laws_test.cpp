// The plane search with the design laws after law 1: the kernel keeps the plain loop's bits
// for every law, and its P-M points match a strip integration of the section written here with
// the laws' own formulas and a bisection on the neutral axis.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/plane_search.h"
#include "analysis/search_section.h"
#include "analysis/sweep_kernel.h"
#include "analysis_fixtures.h"
#include "bisection_reference.h"
#include "input/settings.h"

namespace zelqor {
namespace {

using testing::built;

// A law choice for every concrete zone and both steel zones, with its parameters typed.
struct LawChoice {
    std::string name;
    std::vector<std::pair<Field, const char*>> texts;
    // The law written out for the strip integration: concrete and bar stress at a strain.
    std::function<double(double)> concrete;
    std::function<double(double)> steel;
};

// Law 1 of the bars (the default 206000, 330) for the concrete cases.
double steel_law1(double e) {
    const double ey = 330.0 / 206000;
    if (std::fabs(e) <= ey) return 206000 * e;
    return e < 0 ? -330.0 : 330.0;
}

double parabola(double e, double fc, double e0) {
    const double eta = -e / e0;
    return -fc * (2 * eta - eta * eta);
}

// The code's curve with peak strain e0 and exponent n.
double code_curve(double e, double fc, double e0, double n) {
    if (e >= 0) return 0.0;
    if (e < -e0) return -fc;
    return -fc * (1 - std::pow(1 - e / -e0, n));
}

// Every concrete zone on the code's curve of one grade.
LawChoice code_curve_choice(const char* grade, double e0, double n) {
    const double fc = 27.5;
    return {std::string("code curve C") + grade,
            {{Field::EdgeConcreteLaw, "1"},
             {Field::Core1ConcreteLaw, "1"},
             {Field::Core2ConcreteLaw, "1"},
             {Field::EdgeConcreteFcuk, grade},
             {Field::Core1ConcreteFcuk, grade},
             {Field::Core2ConcreteFcuk, grade},
             {Field::Core2ConcreteFc, "27.5"}},
            [=](double e) { return code_curve(e, fc, e0, n); },
            steel_law1};
}

std::vector<LawChoice> law_choices() {
    const double fc = 27.5;
    // Mander with f'c 27.5, f'l 2, Ec 26220, εcu 0.015, from its published formulas.
    const double fcc = fc * (-1.254 + 2.254 * std::sqrt(1 + 7.94 * 2 / fc) - 2 * 2 / fc);
    const double ecc = 0.002 * (1 + 5 * (fcc / fc - 1));
    const double r = 26220 / (26220 - fcc / ecc);
    return {
        // C60 takes its power by the logarithm; up to C50 the exponent is 2 (a square), at C80
        // 1.5 (x·√x).
        code_curve_choice("60", 0.00205, 2 - 10.0 / 60),
        code_curve_choice("40", 0.002, 2),
        code_curve_choice("80", 0.00215, 1.5),
        {"descending branch",
         {{Field::EdgeConcreteLaw, "2"},
          {Field::Core1ConcreteLaw, "2"},
          {Field::Core2ConcreteLaw, "2"},
          {Field::Core2ConcreteFc, "27.5"},
          {Field::EdgeConcreteFcu, "18"},
          {Field::Core1ConcreteFcu, "18"},
          {Field::Core2ConcreteFcu, "18"},
          {Field::EdgeConcreteEcu, "0.003"},
          {Field::Core1ConcreteEcu, "0.003"},
          {Field::Core2ConcreteEcu, "0.003"}},
         [=](double e) {
             if (e >= 0) return 0.0;
             if (e >= -0.002) return parabola(e, fc, 0.002);
             if (e >= -0.003) return -fc + (-e - 0.002) / 0.001 * (fc - 18);
             return -18.0;
         },
         steel_law1},
        {"Mander",
         {{Field::EdgeConcreteLaw, "3"},
          {Field::Core1ConcreteLaw, "3"},
          {Field::Core2ConcreteLaw, "3"},
          {Field::Core2ConcreteFc, "27.5"},
          {Field::Core2ConcreteEc, "26220"}},
         [=](double e) {
             if (e >= 0 || e < -0.015) return 0.0;
             const double x = -e / ecc;
             return -fcc * x * r / (r - 1 + std::pow(x, r));
         },
         steel_law1},
        {"hardening steel",
         {{Field::BarLaw, "1"},
          {Field::BarFy, "400"},
          {Field::BarHardening, "0.02"},
          {Field::BarFractureStrain, "0.05"},
          {Field::Core2ConcreteFc, "27.5"}},
         [=](double e) {
             if (e >= 0) return 0.0;
             if (e < -0.002) return -fc;
             return parabola(e, fc, 0.002);
         },
         [](double e) {
             const double a = std::fabs(e), ey = 400.0 / 206000;
             double s = 0;
             if (a <= ey)
                 s = 206000 * a;
             else if (a <= 0.05)
                 s = 400 + 0.02 * 206000 * (a - ey);
             return e < 0 ? -s : s;
         }},
    };
}

// A 400 × 600 rectangle with 4 + 4 bars of 25 on its X faces, finely meshed.
FormInputs small_section(const LawChoice& law) {
    FormInputs in = testing::inputs_with({{Field::SectionWidth, "400"},
                                          {Field::SectionDepth, "600"},
                                          {Field::XBarRows, "1"},
                                          {Field::XBarsPerRow, "4"},
                                          {Field::YBarRows, "1"},
                                          {Field::YBarsPerRow, "2"},
                                          {Field::MeshDivisionsX, "40"},
                                          {Field::MeshDivisionsY, "60"}});
    for (const auto& [field, text] : law.texts) in.set(field, text);
    return in;
}

// The axial capacities are the section's force at the searches' limits: every fiber at the
// limit strain −0.0035 for NMAX (the test's own curves: the descending branch at its last
// stress, Mander below its peak), the bars at 0.01 for NMIN. Every level between them is then
// reached by the search: the curve's top level is found, not refused.
TEST(DesignLaws, AxialCapacitiesAreTheForcesAtTheSearchLimits) {
    const SweepSettings settings;
    for (const LawChoice& law : law_choices()) {
        SCOPED_TRACE(law.name);
        const SectionModel m = built(small_section(law));
        double Ac = 0, As = 0;
        for (const TFIB& f : m.FIB) {
            if (is_concrete_type(f.TY)) Ac += f.A;
            if (is_steel_type(f.TY)) As += f.A;
        }
        const double squash = -(Ac * law.concrete(-0.0035) + As * law.steel(-0.0035)) / 1000;
        EXPECT_NEAR(m.NMAX, squash, 1e-9 * squash);
        EXPECT_NEAR(m.NMIN, -As * law.steel(0.01) / 1000, 1e-9 * As * law.steel(0.01));
        SearchScratch scratch;
        Progress progress;
        PlaneSums found;
        EXPECT_EQ(search_plane(make_search_section(m), 0.0001, 0.995 * m.NMAX, settings,
                               EndPlanes::Selectable, best_sweep_isa(), scratch, progress, found),
                  SearchOutcome::Found);
    }
}

// Every instruction set gives, plane by plane, the bits of the plain loop through the table's
// scalar laws, with planes across the whole range and strains on every bend of each law.
TEST(DesignLaws, KernelGivesThePlainLoopBitsForEveryLaw) {
    for (const LawChoice& law : law_choices()) {
        // A rectangle, a circle and the composite type 8 with its deduction fibers.
        for (const char* type : {"0", "1", "7"}) {
            FormInputs in = small_section(law);
            in.set(Field::SectionType, type);
            for (const auto& [field, text] : {std::pair{Field::ShapeYDepth, "300"},
                                              {Field::ShapeYFlangeWidth, "150"},
                                              {Field::ShapeYFlangeThickness, "15"},
                                              {Field::ShapeYWebThickness, "10"},
                                              {Field::ShapeXDepth, "200"},
                                              {Field::ShapeXFlangeWidth, "150"},
                                              {Field::ShapeXFlangeThickness, "15"},
                                              {Field::ShapeXWebThickness, "10"}})
                in.set(field, text);
            const SectionModel m = built(in);
            const SearchSection sec = make_search_section(m);
            ASSERT_FALSE(sec.runs.empty());
            bool deductions = false;
            for (int i = 1; i <= m.FIB.size(); ++i)
                deductions = deductions || m.FIB[i].TY == FT_CORE_CONCRETE1_DEDUCT;
            EXPECT_EQ(deductions, std::string(type) == "7");
            for (double t : {0.0, 0.37, -2.5}) {
                std::vector<double> C, phi;
                for (int k = 0; k < 41; ++k) {
                    C.push_back(-900.0 + 45.0 * k);
                    phi.push_back((k % 2 ? 0.0035 : 0.02) / (300.0 + 40.0 * k));
                }
                // With t = 0, a fiber at Y takes exactly the strain φ when C = Y + 1.
                const double y = m.FIB[1].Y;
                for (double strain : {0.0, -0.002, -0.00205, -0.00215, -0.003, -0.0035, -0.015,
                                      0.05, -0.05, 400.0 / 206000, -400.0 / 206000}) {
                    C.push_back(y + 1);
                    phi.push_back(strain);
                }
                std::vector<double> u;
                for (const SearchFiber& f : sec.fibers) u.push_back(t * f.X - f.Y);
                const double sq = std::sqrt(1 + t * t);
                for (SweepIsa isa : {SweepIsa::Sse2, SweepIsa::Avx2, SweepIsa::Avx512}) {
                    if (!sweep_isa_supported(isa)) continue;
                    const int block = sweep_block_planes(isa);
                    for (size_t k0 = 0; k0 < C.size(); k0 += static_cast<size_t>(block)) {
                        const int count = static_cast<int>(std::min<size_t>(block, C.size() - k0));
                        PlaneSums out[kMaxBlockPlanes];
                        sweep_block(isa, sec, u.data(), sq, count, &C[k0], &phi[k0], false, out);
                        for (int k = 0; k < count; ++k) {
                            const reference::Sums r =
                                reference::plane(m, t, C[k0 + k], phi[k0 + k]);
                            ASSERT_TRUE(testing::same_bits({out[k].S, out[k].Sx, out[k].Sy},
                                                           {r.S, r.Sx, r.Sy}))
                                << law.name << " type " << type << " t " << t << " isa " << int(isa)
                                << " plane " << k0 + k;
                        }
                    }
                }
            }
        }
    }
}

// The section's force (N) and moment about X (N·mm) at the plane strain φ·(C − Y) with the
// search's limits (most compressed edge at εcu, most stretched at 0.01): the concrete in 6000
// strips of B × H, the bars at their own places.
struct Strips {
    double S = 0, Sx = 0;
};

Strips strip_sums(const SectionModel& m, const LawChoice& law, double C, double ecu) {
    const double H = m.SEC_H, B = m.SEC_B;
    double phi = HUGE_VAL;
    if (C - H / 2 < 0) phi = std::fmin(phi, ecu / (C - H / 2));
    if (C + H / 2 > 0) phi = std::fmin(phi, 0.01 / (C + H / 2));
    Strips s;
    const int n = 6000;
    for (int k = 0; k < n; ++k) {
        const double y = -H / 2 + (k + 0.5) * H / n;
        const double force = law.concrete(phi * (C - y)) * B * H / n;
        s.S += force;
        s.Sx += force * y;
    }
    for (int i = 1; i <= m.FIB.size(); ++i) {
        const TFIB& f = m.FIB[i];
        if (f.TY != FT_REBAR) continue;
        const double force = law.steel(phi * (C - f.Y)) * f.A;
        s.S += force;
        s.Sx += force * f.Y;
    }
    return s;
}

// The moment about X at an axial level (kN) by bisection on C: the force falls as C grows.
Strips strips_at_level(const SectionModel& m, const LawChoice& law, double level, double ecu) {
    double low = -4 * m.SEC_H, up = 4 * m.SEC_H;
    for (int i = 0; i < 200; ++i) {
        const double mid = low + (up - low) / 2;
        if (-strip_sums(m, law, mid, ecu).S / 1000 >= level)
            low = mid;
        else
            up = mid;
    }
    return strip_sums(m, law, low, ecu);
}

// The P-M search's points about X, with each law, at a high level, near the balance point and
// in tension, against the strip integration; and the same points against the bisection over
// the model's own fibers.
TEST(DesignLaws, PmPointsMatchAStripIntegrationOfTheSection) {
    const SweepSettings settings;  // K 5, N 100, λ 1.2, εcu −0.0035
    for (const LawChoice& law : law_choices()) {
        const SectionModel m = built(small_section(law));
        double concrete_area = 0;
        for (int i = 1; i <= m.FIB.size(); ++i) {
            const TFIB& f = m.FIB[i];
            if (is_concrete_type(f.TY)) concrete_area += f.A;
        }
        ASSERT_NEAR(concrete_area, 400.0 * 600.0, 1e-6);  // the strips cover what the mesh does
        const SearchSection sec = make_search_section(m);
        // Pure compression at εcu: every fiber at −0.0035.
        const Strips squash = strip_sums(m, law, -1e9, -0.0035);
        const reference::Sums plain = reference::plane(m, 0.0, -1e9, -0.0035 / (-1e9 - 300));
        EXPECT_NEAR(plain.S, squash.S, 1e-6 * std::fabs(squash.S)) << law.name;
        for (double level : {0.6 * m.NMAX, 0.3 * m.NMAX, 0.1 * m.NMAX, 0.5 * m.NMIN}) {
            SCOPED_TRACE(::testing::Message() << law.name << " level " << level);
            SearchScratch scratch;
            Progress progress;
            PlaneSums found;
            ASSERT_EQ(search_plane(sec, 0.0, level, settings, EndPlanes::Selectable,
                                   best_sweep_isa(), scratch, progress, found),
                      SearchOutcome::Found);
            EXPECT_NEAR(-found.S / 1000, level, 1e-6 * (m.NMAX - m.NMIN));
            const Strips strips = strips_at_level(m, law, level, -0.0035);
            EXPECT_NEAR(found.Sx, strips.Sx, 0.005 * std::fabs(strips.Sx))
                << "kernel " << found.Sx / 1e6 << " kN·m, strips " << strips.Sx / 1e6;
            const reference::Sums bisection = reference::plane_at_level(m, 0.0, level, -0.0035);
            EXPECT_NEAR(found.Sx, bisection.Sx, 0.005 * std::fabs(bisection.Sx));
        }
    }
}

}  // namespace
}  // namespace zelqor
