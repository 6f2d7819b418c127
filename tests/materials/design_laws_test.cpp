// The design laws after law 1 of each family: the code's curve, the descending branch, Mander's
// confined concrete and the hardening steel, at their defining points, and the refusal of
// parameters that make no curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "materials/law_table.h"
#include "materials/material_zones.h"
#include "materials/matpro.h"
#include "model/form_inputs.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

double stress(MaterialFamily family, int code, const TFIB& f, double strain) {
    const Law& law = *find_law(family, code);
    return law.stress(law.prepare(f), strain);
}

struct StressCase {
    double strain;
    double stress;
};

// GB 50010-2010, 6.2.6: n, ε0 and εcu of the grade, capped at C50 and below.
TEST(CodeCurve, ShapeOfTheGrade) {
    struct Case {
        double fcuk, n, e0, ecu;
    };
    const Case cases[] = {
        {30, 2.0, 0.002, 0.0033},
        {50, 2.0, 0.002, 0.0033},
        {60, 2.0 - 1.0 / 6, 0.00205, 0.0032},
        {80, 1.5, 0.00215, 0.003},
    };
    for (const Case& c : cases) {
        const CodeCurveShape s = code_curve_shape(c.fcuk);
        EXPECT_NEAR(s.n, c.n, 1e-12) << c.fcuk;
        EXPECT_NEAR(s.e0, c.e0, 1e-12) << c.fcuk;
        EXPECT_NEAR(s.ecu, c.ecu, 1e-12) << c.fcuk;
    }
}

TEST(CodeCurve, PowerCurveToThePeakThenThePlateau) {
    TFIB c60;
    c60.FC = 27.5, c60.FCUK = 60;
    // 1 − (1 − 1/2)^(11/6) = 0.719384…, 1 − (3/4)^(11/6) = 0.409873…
    const StressCase c60_cases[] = {
        {0.001, 0.0},
        {0.0, 0.0},
        {-0.0005125, -11.271501362696},
        {-0.001025, -19.7830734179},
        {-0.00205, -27.5},
        {-0.0032, -27.5},
        {-0.01, -27.5},
    };
    for (const StressCase& c : c60_cases)
        EXPECT_NEAR(stress(MaterialFamily::Concrete, 2, c60, c.strain), c.stress, 1e-9) << c.strain;
    // C30 (fc 14.3): n = 2, ε0 = 0.002, the parabola of law 1.
    TFIB c30;
    c30.FC = 14.3, c30.FCUK = 30;
    const StressCase c30_cases[] = {{-0.001, -10.725}, {-0.002, -14.3}, {-0.0033, -14.3}};
    for (const StressCase& c : c30_cases)
        EXPECT_NEAR(stress(MaterialFamily::Concrete, 2, c30, c.strain), c.stress, 1e-12)
            << c.strain;
    // The power is never taken past the peak: far strains give the plateau, not NaN.
    EXPECT_EQ(stress(MaterialFamily::Concrete, 2, c60, -1e300), -27.5);
}

TEST(DescendingBranch, ParabolaLineToFcuThenFcu) {
    TFIB f;
    f.FC = 27.5, f.E0 = 0.002, f.FCU = 20, f.ECU = 0.0035;
    const StressCase cases[] = {
        {0.001, 0.0},     {-0.001, -20.625}, {-0.002, -27.5}, {-0.00275, -23.75},
        {-0.0035, -20.0}, {-0.01, -20.0},    {-1e300, -20.0},
    };
    for (const StressCase& c : cases)
        EXPECT_NEAR(stress(MaterialFamily::Concrete, 3, f, c.strain), c.stress, 1e-12) << c.strain;
    // e0 = ecu: no line, the parabola then fcu.
    f.ECU = 0.002;
    EXPECT_EQ(stress(MaterialFamily::Concrete, 3, f, -0.002), -27.5);
    EXPECT_EQ(stress(MaterialFamily::Concrete, 3, f, -0.0021), -20.0);
}

// f'c 30, f'l 2: √(1 + 7.94·2/30) = 1.236662…, f'cc = 30·(−1.254 + 2.254·1.236662 − 0.133333)
// = 42.0031; εcc = 0.002·(1 + 5·0.400103) = 0.0060010; Ec = 5000·√30 = 27386.1,
// Esec = 6999.3, r = 1.34333.
TEST(Mander, ConfinedPeakAndPopovicsCurve) {
    const double ec = 5000 * std::sqrt(30.0);
    const ManderShape s = mander_shape(30, 2, ec);
    EXPECT_NEAR(s.fcc, 42.0031, 1e-4);
    EXPECT_NEAR(s.ecc, 0.0060010, 1e-7);
    EXPECT_NEAR(s.esec, 6999.31, 1e-2);
    EXPECT_NEAR(s.r, 1.34333, 1e-5);
    // No confinement: f'cc is f'c and εcc is 0.002.
    const ManderShape plain = mander_shape(30, 0, ec);
    EXPECT_NEAR(plain.fcc, 30.0, 1e-12);
    EXPECT_NEAR(plain.ecc, 0.002, 1e-15);

    TFIB f;
    f.FC = 30, f.FL = 2, f.EC = ec, f.ECUM = 0.015;
    const StressCase cases[] = {
        {0.001, 0.0},          {0.0, 0.0},           {-0.001, -21.6945364},
        {-0.003, -38.2548744}, {-0.01, -40.3702497}, {-0.015, -37.4420309},
        {-0.0150001, 0.0},     {-1.0, 0.0},
    };
    for (const StressCase& c : cases)
        EXPECT_NEAR(stress(MaterialFamily::Concrete, 4, f, c.strain), c.stress, 1e-6) << c.strain;
    EXPECT_NEAR(stress(MaterialFamily::Concrete, 4, f, -s.ecc), -s.fcc, 1e-12);
}

TEST(HardeningSteel, ElasticHardeningAndFractureBothWays) {
    TFIB f;
    f.ES = 200000, f.FY = 400, f.B = 0.01, f.ESU = 0.1;
    const StressCase cases[] = {
        {0.0, 0.0},       {0.001, 200.0},   {0.002, 400.0}, {0.012, 420.0},
        {0.1, 596.0},     {0.1000001, 0.0}, {1e300, 0.0},   {-0.001, -200.0},
        {-0.002, -400.0}, {-0.012, -420.0}, {-0.1, -596.0}, {-0.1000001, 0.0},
    };
    for (const StressCase& c : cases)
        EXPECT_NEAR(stress(MaterialFamily::Steel, 2, f, c.strain), c.stress, 1e-9) << c.strain;
    // b = 0: law 1 up to the fracture.
    f.B = 0;
    EXPECT_EQ(stress(MaterialFamily::Steel, 2, f, 0.05), 400.0);
}

// The defaults of every zone make a curve with each law; parameters that make none are refused
// naming the box.
TEST(DesignLaws, DefaultsReadAndImpossibleParametersAreRefused) {
    for (const MaterialZone& z : material_zones()) {
        for (const Law& law : family_laws(z.family)) {
            FormInputs in = FormInputs::defaults();
            in.set(z.selector, std::to_string(law.code - 1));
            const TFIB m = read_zone_material(in, z);
            EXPECT_EQ(m.*law_code_field(z.family), law.code);
            const LawParams p = law.prepare(m);
            for (double strain : {-0.001, -0.002, -0.003, 0.001, 0.003})
                EXPECT_TRUE(std::isfinite(law.stress(p, strain))) << z.caption << law.item;
        }
    }
    struct Refused {
        Field selector;
        const char* index;
        Field field;
        const char* text;
        const char* label;
    };
    const Refused cases[] = {
        // Ec below the secant modulus at the confined peak (r would be negative).
        {Field::EdgeConcreteLaw, "3", Field::EdgeConcreteEc, "5000",
         "边缘区混凝土本构：弹性模量Ec"},
        // The ultimate strain before the confined peak.
        {Field::Core1ConcreteLaw, "3", Field::Core1ConcreteConfinedEcu, "0.004",
         "核心区混凝土本构(1)：约束混凝土极限应变εcu"},
        // Fracture before yield (εy = 330/206000).
        {Field::BarLaw, "1", Field::BarFractureStrain, "0.001", "钢筋本构：断裂应变εsu"},
        // Out of the grade's range.
        {Field::Core2ConcreteLaw, "1", Field::Core2ConcreteFcuk, "85",
         "核心区混凝土本构(2)：立方体抗压强度标准值fcu,k"},
        // A "descending" line that would rise: fcu above fc.
        {Field::EdgeConcreteLaw, "2", Field::EdgeConcreteFcu, "27.6",
         "边缘区混凝土本构：极限强度fcu"},
        // Confinement past Mander's calibration (0.3 · 27.5 = 8.25), far past (f'cc negative),
        // too small to raise f'cc above fc, and none at all.
        {Field::Core1ConcreteLaw, "3", Field::Core1ConcreteConfining, "8.26",
         "核心区混凝土本构(1)：有效侧向约束应力f'l"},
        {Field::Core1ConcreteLaw, "3", Field::Core1ConcreteConfining, "600",
         "核心区混凝土本构(1)：有效侧向约束应力f'l"},
        {Field::Core2ConcreteLaw, "3", Field::Core2ConcreteConfining, "1e-300",
         "核心区混凝土本构(2)：有效侧向约束应力f'l"},
        {Field::EdgeConcreteLaw, "3", Field::EdgeConcreteConfining, "0",
         "边缘区混凝土本构：有效侧向约束应力f'l"},
    };
    for (const Refused& c : cases) {
        FormInputs in = FormInputs::defaults();
        in.set(c.selector, c.index);
        in.set(c.field, c.text);
        const MaterialZone* zone = nullptr;
        for (const MaterialZone& z : material_zones()) {
            if (z.selector == c.selector) zone = &z;
        }
        ASSERT_NE(zone, nullptr);
        try {
            read_zone_material(in, *zone);
            ADD_FAILURE() << c.field << " " << c.text << " accepted";
        } catch (const InputError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(std::string("“") + c.label + "”为 " + c.text, 0),
                      0U)
                << e.what();
        }
        // The same text under law 1 is not read.
        in.set(c.selector, "0");
        EXPECT_NO_THROW(read_zone_material(in, *zone)) << c.field;
    }
}

// The descending branch may fall to any fcu from fc (a plateau) down to 0 (crushed at ecu), never
// rise; Mander's f'l lies within what its confined strength was calibrated for, and the
// refusals say the bound and why.
TEST(DesignLaws, DescendingBranchAndConfinementBounds) {
    const MaterialZone& edge = material_zones()[0];
    FormInputs in = FormInputs::defaults();
    in.set(Field::EdgeConcreteLaw, "2");
    for (const char* fcu : {"27.5", "0", "13.75"}) {
        in.set(Field::EdgeConcreteFcu, fcu);
        EXPECT_NO_THROW(read_zone_material(in, edge)) << fcu;
    }
    struct Refused {
        const char* selector;  // the law item
        Field field;
        const char* text;
        std::vector<std::string> parts;
    };
    const Refused cases[] = {
        {"2",
         Field::EdgeConcreteFcu,
         " 100 ",
         {"“边缘区混凝土本构：极限强度fcu”为 100，",
          "不能大于“边缘区混凝土本构：受压屈服强度fc”（27.5）", "曲线反而上升"}},
        {"3",
         Field::EdgeConcreteConfining,
         "8.26",
         {"为 8.26，", "应不大于 0.3 fc（8.25 MPa）", "标定"}},
        {"3", Field::EdgeConcreteConfining, "600", {"为 600，", "8.25 MPa"}},
        {"3",
         Field::EdgeConcreteConfining,
         "1e-300",
         {"为 1e-300，", "f'cc 应大于 fc（27.5 MPa）"}},
    };
    for (const Refused& c : cases) {
        FormInputs bad = FormInputs::defaults();
        bad.set(Field::EdgeConcreteLaw, c.selector);
        bad.set(c.field, c.text);
        try {
            read_zone_material(bad, edge);
            ADD_FAILURE() << c.field << "=" << c.text << " accepted";
        } catch (const InputError& e) {
            for (const std::string& part : c.parts)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("nan"), std::string::npos) << e.what();
        }
    }
    // At the calibrated bound f'cc = 27.5 · (−1.254 + 2.254·√3.382 − 0.6) = 63.0 MPa, more than
    // twice fc: the curve is still rising there.
    in.set(Field::EdgeConcreteLaw, "3");
    in.set(Field::EdgeConcreteConfining, "8.25");
    const TFIB m = read_zone_material(in, edge);
    EXPECT_NEAR(mander_shape(m.FC, m.FL, m.EC).fcc,
                27.5 * (-1.254 + 2.254 * std::sqrt(3.382) - 0.6), 1e-9);
}

}  // namespace
}  // namespace zelqor
