#include "analysis/plane_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "analysis/mm_curve.h"
#include "analysis/search_section.h"
#include "analysis/sweep_kernel.h"
#include "analysis_fixtures.h"
#include "reference_search.h"

namespace zelqor {
namespace {

using testing::built;
using testing::inputs_with;

// Planes of one slope spread over the whole range, plus planes that put a fiber exactly on the
// bends of the laws: strain exactly 0, exactly −e0, exactly ±εy.
struct PlaneSet {
    double t;
    std::vector<double> C, phi;
};

PlaneSet planes_for(const SectionModel& m, double t) {
    PlaneSet p{t, {}, {}};
    for (int k = 0; k < 37; ++k) {
        p.C.push_back(-1500.0 + 83.0 * k);
        p.phi.push_back(0.0035 / (300.0 + 40.0 * k));
    }
    if (t == 0) {
        // With t = 0 a fiber at Y has the strain φ·(C − Y): with C = Y + 1, exactly φ.
        const TFIB& concrete = m.FIB[1];
        const TFIB& steel = m.FIB[m.FIB.size()];  // each mesh ends with steel
        const double ey = steel.FY / steel.ES;
        for (double strain : {0.0, -concrete.E0}) {
            p.C.push_back(concrete.Y + 1);
            p.phi.push_back(strain);
        }
        for (double strain : {ey, -ey}) {
            p.C.push_back(steel.Y + 1);
            p.phi.push_back(strain);
        }
    }
    return p;
}

// Every instruction set gives, for every plane of every block size, the bits of a plain loop
// over the fibers through CONCRETE01 and STEEL01 — concrete, bars, steel shapes and the
// deduction fibers of type 8 that count negative.
TEST(SweepKernel, EveryInstructionSetGivesThePlainLoopBits) {
    const std::vector<FormInputs> sections = {
        FormInputs::defaults(),
        inputs_with({{Field::SectionType, "2"},
                     {Field::MeshDivisionsX, "8"},
                     {Field::MeshDivisionsY, "6"}}),
        inputs_with({{Field::SectionType, "7"},
                     {Field::MeshDivisionsX, "6"},
                     {Field::MeshDivisionsY, "6"},
                     {Field::FlangeDivisions, "8"},
                     {Field::WebDivisions, "3"}}),
    };
    for (const FormInputs& in : sections) {
        const SectionModel m = built(in);
        const SearchSection sec = make_search_section(m);
        for (double t : {0.0, 0.37, -2.5, 1.633123935319537e16}) {
            const PlaneSet p = planes_for(m, t);
            std::vector<double> u;
            for (const SearchFiber& f : sec.fibers) u.push_back(t * f.X - f.Y);
            const double sq = std::sqrt(1 + t * t);
            for (SweepIsa isa : {SweepIsa::Sse2, SweepIsa::Avx2, SweepIsa::Avx512}) {
                if (!sweep_isa_supported(isa)) continue;
                const int block = sweep_block_planes(isa);
                for (bool quotient_ok : {false, true}) {
                    for (size_t k0 = 0; k0 < p.C.size(); k0 += static_cast<size_t>(block)) {
                        const int count =
                            static_cast<int>(std::min<size_t>(block, p.C.size() - k0));
                        PlaneSums out[kMaxBlockPlanes];
                        sweep_block(isa, sec, u.data(), sq, count, &p.C[k0], &p.phi[k0],
                                    quotient_ok, out);
                        for (int k = 0; k < count; ++k) {
                            const reference::Sums r =
                                reference::plane(m, t, p.C[k0 + k], p.phi[k0 + k]);
                            SCOPED_TRACE(::testing::Message()
                                         << "type " << m.SEC_TYPE << " t " << t << " isa "
                                         << int(isa) << " plane " << k0 + k);
                            EXPECT_TRUE(testing::same_bits({out[k].S, out[k].Sx, out[k].Sy},
                                                           {r.S, r.Sx, r.Sy}));
                        }
                    }
                }
            }
        }
    }
}

// The division by √(1 + t²) without the divider must give the divider's bits. One elastic steel
// fiber shows the strain's every bit in its force: σ·A = (Es·(φ·d))·A. Random slopes (from
// 1e-4 to 1e16), fiber positions and offsets, each plane against a plain division.
TEST(SweepKernel, DivisionWithoutTheDividerIsExact) {
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    SearchSection sec;
    sec.fibers.resize(1);
    sec.runs = {{0, 1, FiberLaw::Steel}};
    SearchFiber& f = sec.fibers[0];
    f.A = 1.0;
    f.p2 = 200000.0;  // Es
    f.p0 = 1e300;     // εy: always elastic
    f.p1 = -1e300;
    long long planes = 0;
    for (SweepIsa isa : {SweepIsa::Avx2, SweepIsa::Avx512}) {
        if (!sweep_isa_supported(isa)) continue;
        const int block = sweep_block_planes(isa);
        for (int trial = 0; trial < 4000; ++trial) {
            const double t = std::ldexp(1.0 + unit(random), static_cast<int>(random() % 70) - 14) *
                             (trial % 2 ? 1 : -1);
            f.X = 3000 * unit(random);
            f.Y = 3000 * unit(random);
            const double u = t * f.X - f.Y, sq = std::sqrt(1 + t * t);
            double C[kMaxBlockPlanes], phi[kMaxBlockPlanes];
            for (int k = 0; k < block; ++k) {
                C[k] = std::ldexp(unit(random), static_cast<int>(random() % 60)) * (k % 3 ? 1 : sq);
                phi[k] = 1e-6;
            }
            if (trial % 7 == 0) C[0] = -u;  // a zero strain
            PlaneSums out[kMaxBlockPlanes];
            sweep_block(isa, sec, &u, sq, block, C, phi, in_quotient_range(u), out);
            for (int k = 0; k < block; ++k, ++planes) {
                const double expected = (f.p2 * (phi[k] * ((u + C[k]) / sq))) * f.A;
                ASSERT_EQ(out[k].S, expected) << "t " << t << " u " << u << " C " << C[k];
            }
        }
    }
    if (planes == 0) GTEST_SKIP() << "no fused multiply-add on this processor";
}

TEST(StrainScale, TheSmallerOfTheCompressionAndTensionLimits) {
    const double ecu = -0.0035;
    // Defaults at angle 0, first plane of the first sweep: top corners at d = −2420, bottom
    // corners at −220. The top reaches εcu, the bottom εcu/11.
    const double phi = strain_scale(-2420, -220, ecu);
    EXPECT_EQ(phi, ecu / -2420);
    EXPECT_DOUBLE_EQ(phi * -220, ecu / 11);
    // Line across the rectangle: compression or tension limit, whichever is smaller.
    EXPECT_EQ(strain_scale(-1000, 500, ecu), ecu / -1000);
    EXPECT_EQ(strain_scale(-1000, 5000, ecu), 0.01 / 5000);
    // Whole rectangle stretched: the farthest corner reaches 0.01.
    EXPECT_EQ(strain_scale(200, 2200, ecu), 0.01 / 2200);
    // A corner exactly on the line sets no limit (it would divide by zero), whichever its sign.
    EXPECT_EQ(strain_scale(0, 500, ecu), 0.01 / 500);
    EXPECT_EQ(strain_scale(-0.0, 500, ecu), 0.01 / 500);
    EXPECT_EQ(strain_scale(-700, 0, ecu), ecu / -700);
    // A positive εcu reverses every strain.
    EXPECT_EQ(strain_scale(-1000, 500, 0.0035), 0.0035 / -1000);
}

TEST(MmDirection, ClampedSlopesAndSignFactorAtTheSpecialAngles) {
    struct Case {
        int m, NMM;
        double t, g;  // tan α after the clamps, sign of cos α
    };
    const Case cases[] = {
        {0, 4, 0.0001, 1},    // 0°
        {1, 4, 100, 1},       // 90°: tan is 1.6e16
        {2, 4, -0.0001, -1},  // 180°: tan is −1.2e-16
        {3, 4, 100, -1},      // 270°: tan is +5.4e15
        {4, 4, -0.0001, 1},   // 360°
        {9, 36, 100, 1},      // 90° again, as a default curve has it
        {27, 36, 100, -1},
        {1, 360, 0.017455064928217585, 1},     // 1°: tan as it is
        {179, 180, -0.034920769491747730, 1},  // 358°
    };
    for (const Case& c : cases) {
        const MmDirection d = mm_direction(c.m, c.NMM);
        EXPECT_NEAR(d.t, c.t, 1e-13) << c.m << "/" << c.NMM;
        EXPECT_EQ(d.g, c.g) << c.m << "/" << c.NMM;
    }
}

}  // namespace
}  // namespace zelqor
