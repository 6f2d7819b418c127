// β1, φ, P0 and the axial cap by ACI 318-19 and 318-14, expected values by hand from the
// clauses and from a published spColumn example.
#include "design/aci_strength.h"

#include <gtest/gtest.h>

#include "text/input_error.h"

namespace zelqor::design {
namespace {

// 1 ksi in MPa (4448.2216152605 N / 645.16 mm²), as published: 6.894757.
constexpr double kKsi = 6.894757293168361;

TEST(AciBeta1, FromTheTable) {
    struct Case {
        double fc;  // MPa
        AciFormulaUnits units;
        double beta1;
    };
    const Case cases[] = {
        // 0.85 up to 4000 psi, − 0.05 a 1000 psi, 0.65 from 8000 psi.
        {2.5 * kKsi, AciFormulaUnits::inch_pound, 0.85},
        {4.0 * kKsi, AciFormulaUnits::inch_pound, 0.85},
        {5.0 * kKsi, AciFormulaUnits::inch_pound, 0.80},
        {6.0 * kKsi, AciFormulaUnits::inch_pound, 0.75},
        {7.5 * kKsi, AciFormulaUnits::inch_pound, 0.675},
        {8.0 * kKsi, AciFormulaUnits::inch_pound, 0.65},
        {12.0 * kKsi, AciFormulaUnits::inch_pound, 0.65},
        // 35 MPa = 5076.3 psi: 0.85 − 0.05×1.0763 = 0.79618.
        {35.0, AciFormulaUnits::inch_pound, 0.79618},
        // SI form: 0.85 to 28 MPa, − 0.05 a 7 MPa, 0.65 from 55 MPa.
        {28.0, AciFormulaUnits::si, 0.85},
        {35.0, AciFormulaUnits::si, 0.80},
        {40.0, AciFormulaUnits::si, 0.85 - 0.05 * 12.0 / 7.0},
        {55.0, AciFormulaUnits::si, 0.65},
    };
    for (const Case& c : cases) {
        const Term t = aci_beta1(c.fc, AciEdition::aci318_19, c.units);
        EXPECT_NEAR(t.value, c.beta1, 5e-6) << c.fc;
        EXPECT_EQ(t.clause, (Clause{DesignCode::aci318_19, ClauseKind::table, "22.2.2.4.3"}));
    }
    EXPECT_THROW(aci_beta1(2.4 * kKsi, AciEdition::aci318_19, AciFormulaUnits::inch_pound),
                 InputError);
    EXPECT_THROW(aci_beta1(16.0, AciEdition::aci318_14, AciFormulaUnits::si), InputError);
    EXPECT_EQ(kAciEpsCu, 0.003);
}

TEST(AciPhi, ByNetTensileStrainAndEdition) {
    // fy = 420 MPa, Es = 200 000 MPa: εty = 0.0021.
    struct Case {
        const char* what;
        double eps_t;
        Transverse transverse;
        AciEdition edition;
        double phi;
        StrainZone zone;
    };
    using T = Transverse;
    using E = AciEdition;
    using Z = StrainZone;
    const Case cases[] = {
        {"compression", -0.001, T::tied, E::aci318_19, 0.65, Z::compression_controlled},
        {"at yield", 0.0021, T::tied, E::aci318_19, 0.65, Z::compression_controlled},
        {"at yield, spiral", 0.0021, T::spiral, E::aci318_19, 0.75, Z::compression_controlled},
        // Midway to εty + 0.003 = 0.0051: 0.65 + 0.25×0.5 = 0.775; spiral 0.75 + 0.15×0.5.
        {"19 midway", 0.0036, T::tied, E::aci318_19, 0.775, Z::transition},
        {"19 midway, spiral", 0.0036, T::spiral, E::aci318_19, 0.825, Z::transition},
        {"19 limit", 0.0051, T::tied, E::aci318_19, 0.90, Z::tension_controlled},
        // 318-19 is still in transition at 0.005: 0.65 + 0.25×0.0029/0.003 = 0.89167.
        {"19 at 0.005", 0.005, T::tied, E::aci318_19, 0.891667, Z::transition},
        // 318-14: tension-controlled from 0.005; midway 0.00355 gives 0.775.
        {"14 at 0.005", 0.005, T::tied, E::aci318_14, 0.90, Z::tension_controlled},
        {"14 midway", 0.00355, T::tied, E::aci318_14, 0.775, Z::transition},
    };
    for (const Case& c : cases) {
        const AciPhi p = aci_phi(c.eps_t, 420.0, 200000.0, c.transverse, c.edition);
        EXPECT_NEAR(p.phi, c.phi, 1e-6) << c.what;
        EXPECT_EQ(p.zone, c.zone) << c.what;
        EXPECT_EQ(p.clause.number, "21.2.2") << c.what;
    }
    // εty taken as 0.002 (Grade 60 bars): 318-14 midway 0.0035 gives 0.775.
    EXPECT_NEAR(
        aci_phi(0.0035, 413.7, 200000.0, Transverse::tied, AciEdition::aci318_14, 0.002).phi, 0.775,
        1e-9);
    // Grade 100 bars (690 MPa): εty = 0.00345, 318-19 in transition at 0.005:
    // 0.65 + 0.25×0.00155/0.003 = 0.779167; 318-14 tension-controlled there.
    EXPECT_NEAR(aci_phi(0.005, 690.0, 200000.0, Transverse::tied, AciEdition::aci318_19).phi,
                0.779167, 1e-6);
    EXPECT_EQ(aci_phi(0.005, 690.0, 200000.0, Transverse::tied, AciEdition::aci318_14).phi, 0.90);
    EXPECT_THROW(aci_phi(0.004, 420.0, 0.0, Transverse::tied, AciEdition::aci318_19), InputError);
}

TEST(AciAxialCap, PublishedTiedColumn) {
    // spColumn's 16 × 16 in tied column, 8 #9 bars (1.00 in² each), f'c = 5 ksi, fy = 60 ksi:
    // P0 = 0.85×5×(256 − 8) + 60×8 = 1054 + 480 = 1534 kip (the published pure compression);
    // Pn,max = 0.80×1534 = 1227.2 kip; φPn,max = 0.65×1227.2 = 797.68 kip.
    constexpr double kKip = 4.4482216152605;  // kN
    const double in2 = 25.4 * 25.4;
    const Term p0 = aci_p0(5.0 * kKsi, 256.0 * in2, 8.0 * in2, 60.0 * kKsi, AciEdition::aci318_19,
                           AciFormulaUnits::inch_pound);
    EXPECT_NEAR(p0.value / kKip, 1534.0, 1e-9);
    EXPECT_EQ(p0.clause, (Clause{DesignCode::aci318_19, ClauseKind::equation, "22.4.2.2"}));
    EXPECT_NEAR(aci_pn_max(p0.value, Transverse::tied, AciEdition::aci318_19).value / kKip, 1227.2,
                1e-9);
    EXPECT_NEAR(aci_phi_pn_max(p0.value, Transverse::tied, AciEdition::aci318_19).value / kKip,
                797.68, 1e-9);
    // Spiral: 0.85×1534 = 1303.9 kip, φ = 0.75: 977.925 kip.
    EXPECT_NEAR(aci_phi_pn_max(p0.value, Transverse::spiral, AciEdition::aci318_19).value / kKip,
                977.925, 1e-9);
}

TEST(AciAxialCap, Grade100BarsCappedIn318_19Only) {
    // Ag = 100 000, Ast = 2000 mm², f'c = 30 MPa, fy = 100 ksi = 689.48 MPa:
    // concrete 0.85×30×98 000 = 2 499 000 N;
    // 318-19: fy ≤ 80 ksi = 551.58 MPa → + 1 103 161 N = 3602.16 kN (SI form 550: 3599.00 kN);
    // 318-14: + 689.476×2000 = 1 378 951 N = 3877.95 kN.
    const double fy = 100.0 * kKsi;
    EXPECT_NEAR(aci_p0(30, 1e5, 2000, fy, AciEdition::aci318_19, AciFormulaUnits::inch_pound).value,
                3602.16, 0.01);
    EXPECT_NEAR(aci_p0(30, 1e5, 2000, fy, AciEdition::aci318_19, AciFormulaUnits::si).value,
                3599.00, 1e-9);
    EXPECT_NEAR(aci_p0(30, 1e5, 2000, fy, AciEdition::aci318_14, AciFormulaUnits::si).value,
                3877.95, 0.01);
    EXPECT_THROW(aci_p0(30, 1e5, 1e5, 420, AciEdition::aci318_19, AciFormulaUnits::si), InputError);
}

}  // namespace
}  // namespace zelqor::design
