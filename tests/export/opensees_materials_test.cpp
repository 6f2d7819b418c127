#include "export/opensees_materials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "materials/law_table.h"
#include "materials/matpro.h"
#include "model/form_inputs.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

const MaterialZone& zone(int index) { return material_zones()[static_cast<size_t>(index)]; }

// The material a zone reads from the default texts with some of them changed.
TFIB zone_material(int index, const std::vector<std::pair<Field, const char*>>& texts) {
    FormInputs in = FormInputs::defaults();
    for (const auto& [field, text] : texts) in.set(field, text);
    return read_zone_material(in, zone(index));
}

// Where the written material leaves the law, as its comment says.
enum class Differs { Nowhere, Rising, PastFracture };

struct MaterialCase {
    const char* name;
    int zone;  // index in material_zones()
    std::vector<std::pair<Field, const char*>> texts;
    int tag;
    const char* command;
    const char* difference;
    Differs differs = Differs::Nowhere;
};

// Worked by hand from the laws' definitions, in N and mm (MPa), compression negative.
const std::vector<MaterialCase>& material_cases() {
    static const std::vector<MaterialCase> cases = {
        {"law 1: fcu = fc, the plateau to ecu and beyond",
         0,
         {},
         1,
         "uniaxialMaterial Concrete01 1 -2.7500E+001 -2.0000E-003 -2.7500E+001 -3.5000E-003",
         ""},
        {"law 2 of C25: n, ε0 and εcu at their bounds 2, 0.002 and 0.0033: exact",
         2,
         {{Field::Core2ConcreteLaw, "1"}},
         3,
         "uniaxialMaterial Concrete01 3 -1.1900E+001 -2.0000E-003 -1.1900E+001 -3.3000E-003",
         ""},
        // fcu,k 60: n = 2 − 10/60, ε0 = 0.002 + 0.5·10e-5, εcu = 0.0033 − 10e-5.
        {"law 2 of C60: n = 1.833 is written as Concrete01's parabola, with a comment",
         0,
         {{Field::EdgeConcreteLaw, "1"}},
         1,
         "uniaxialMaterial Concrete01 1 -2.7500E+001 -2.0500E-003 -2.7500E+001 -3.2000E-003",
         "峰值 fc、ε0 与极限应变 εcu 相同，上升段 Concrete01 为 n = 2 的抛物线，本程序 n = 1.833",
         Differs::Rising},
        {"law 3: the line down to fcu at ecu",
         1,
         {{Field::Core1ConcreteLaw, "2"},
          {Field::Core1ConcreteFc, "30"},
          {Field::Core1ConcreteFcu, "6"},
          {Field::Core1ConcreteEcu, "0.004"}},
         2,
         "uniaxialMaterial Concrete01 2 -3.0000E+001 -2.0000E-003 -6.0000E+000 -4.0000E-003",
         ""},
        {"law 3 down to nothing: fcu 0 is written without a sign",
         1,
         {{Field::Core1ConcreteLaw, "2"}, {Field::Core1ConcreteFcu, "0"}},
         2,
         "uniaxialMaterial Concrete01 2 -2.7500E+001 -2.0000E-003 0.0000E+000 -3.5000E-003",
         ""},
        // f'l/fc = 0.1: f'cc = 30·(−1.254 + 2.254·√1.794 − 0.2) = 46.950,
        // εcc = 0.002·(1 + 5·(46.950/30 − 1)) = 0.0076501.
        {"law 4: Concrete04 with the confined peak, the ultimate strain and Ec",
         1,
         {{Field::Core1ConcreteLaw, "3"},
          {Field::Core1ConcreteFc, "30"},
          {Field::Core1ConcreteConfining, "3"},
          {Field::Core1ConcreteEc, "30000"},
          {Field::Core1ConcreteConfinedEcu, "0.02"}},
         7,
         "uniaxialMaterial Concrete04 7 -4.6950E+001 -7.6501E-003 -2.0000E-002 3.0000E+004",
         ""},
        {"steel law 1: Steel01 without hardening",
         3,
         {},
         11,
         "uniaxialMaterial Steel01 11 3.3000E+002 2.0600E+005 0.0000E+000",
         ""},
        {"steel law 2: Steel01 with b, a comment for the fracture at εsu",
         4,
         {{Field::SteelLaw, "1"}, {Field::SteelHardening, "0.02"}},
         12,
         "uniaxialMaterial Steel01 12 2.6000E+002 2.1500E+005 2.0000E-002",
         "本程序在断裂应变 εsu 之后应力为 0，Steel01 一直强化、不断裂；需要断裂时可用 MinMax "
         "材料包装：-min -1.0000E-001 -max 1.0000E-001",
         Differs::PastFracture},
    };
    return cases;
}

TEST(OpenSeesMaterial, EachLawGivesItsCommandAndWhatDiffers) {
    for (const MaterialCase& c : material_cases()) {
        const OpenSeesMaterial m =
            opensees_material(zone(c.zone), zone_material(c.zone, c.texts), c.tag);
        EXPECT_EQ(m.command, c.command) << c.name;
        EXPECT_EQ(m.difference, c.difference) << c.name;
        // A last Chinese character could take the line break with it in a GBK reading.
        if (!m.difference.empty()) {
            EXPECT_LT(static_cast<unsigned char>(m.difference.back()), 0x80) << c.name;
        }
    }
}

// The monotonic envelopes of the OpenSees materials, from their manual, with the numbers of
// a command line: what OpenSees will compute for the written material.
std::vector<double> numbers_of(const std::string& command) {
    std::istringstream words(command);
    std::string word;
    words >> word >> word >> word;  // uniaxialMaterial, the type, the tag
    std::vector<double> v;
    while (words >> word) v.push_back(std::stod(word));
    return v;
}

double opensees_stress(const std::string& command, double e) {
    const std::vector<double> v = numbers_of(command);
    if (command.find(" Concrete01 ") != std::string::npos) {
        const double fpc = v[0], epsc0 = v[1], fpcu = v[2], epscu = v[3];
        if (e >= 0) return 0;
        if (e >= epsc0) return fpc * (2 * e / epsc0 - (e / epsc0) * (e / epsc0));
        if (e >= epscu) return fpc + (fpcu - fpc) * (e - epsc0) / (epscu - epsc0);
        return fpcu;
    }
    if (command.find(" Concrete04 ") != std::string::npos) {
        const double fc = v[0], ec = v[1], ecu = v[2], Ec = v[3];
        if (e >= 0 || e < ecu) return 0;
        const double r = Ec / (Ec - fc / ec), x = e / ec;
        return fc * x * r / (r - 1 + std::pow(x, r));
    }
    const double fy = v[0], E0 = v[1], b = v[2], ey = fy / E0;  // Steel01
    if (std::abs(e) <= ey) return E0 * e;
    return std::copysign(fy + b * E0 * (std::abs(e) - ey), e);
}

TEST(OpenSeesMaterial, TheWrittenMaterialFollowsTheLawWhereNoCommentSaysOtherwise) {
    for (const MaterialCase& c : material_cases()) {
        const TFIB f = zone_material(c.zone, c.texts);
        const MaterialFamily family = zone(c.zone).family;
        const Law& law = *find_law(family, f.*law_code_field(family));
        const LawParams p = law.prepare(f);
        const double last = law.last_strain(f);
        const auto differs = [&](double e) {
            switch (c.differs) {
                case Differs::Nowhere: return false;
                case Differs::Rising: return e < 0 && e > -code_curve_shape(f.FCUK).e0;
                case Differs::PastFracture: return std::abs(e) > f.ESU;
            }
            return false;
        };
        // Strains over the whole curve and a fifth beyond, odd steps so that no strain falls on
        // a corner of either curve.
        std::vector<double> strains;
        for (int k = -241; k <= 241; k += 2) strains.push_back(last * k / 200.0);
        double peak = 0;
        for (double e : strains) peak = std::max(peak, std::abs(law.stress(p, e)));
        // Five significant digits per number: the curves agree within a few parts in 10⁴.
        const double tolerance = 3e-4 * peak;
        double agreeing = 0, differing = 0;
        for (double e : strains) {
            const double gap = std::abs(opensees_stress(c.command, e) - law.stress(p, e));
            double& worst = differs(e) ? differing : agreeing;
            worst = std::max(worst, gap);
        }
        EXPECT_LT(agreeing, tolerance) << c.name;
        if (c.differs != Differs::Nowhere) {
            EXPECT_GT(differing, 0.02 * peak) << c.name;
        }
    }
}

TEST(OpenSeesMaterial, TheUsedZonesAreWrittenOnceEachInZoneOrder) {
    OneBased<TFIB> fib;
    // Bars, edge concrete, bars again: the edge comes first, each zone once, unused zones not.
    for (int TY : {FT_REBAR, FT_EDGE_CONCRETE, FT_REBAR}) {
        TFIB f = zone_material(TY == FT_REBAR ? 3 : 0, {{Field::BarLaw, "1"}});
        f.TY = TY;
        fib.push_back(f);
    }
    const std::vector<std::string> lines =
        opensees_material_lines(fib, OpenSeesMaterials{{1, 2, 3, 11, 12}});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "uniaxialMaterial Concrete01 1 -2.7500E+001 -2.0000E-003 -2.7500E+001 -3.5000E-003");
    EXPECT_EQ(lines[1].rfind("# 钢筋本构（双折线强化）：本程序在断裂应变", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "uniaxialMaterial Steel01 11 3.3000E+002 2.0600E+005 1.0000E-002");
}

TEST(OpenSeesMaterial, ADeductionFiberUsesItsCoreConcrete) {
    OneBased<TFIB> fib;
    TFIB f = zone_material(1, {});
    f.TY = FT_CORE_CONCRETE1_DEDUCT;
    fib.push_back(f);
    EXPECT_EQ(
        opensees_material_lines(fib, OpenSeesMaterials{{1, 2, 3, 11, 12}}),
        std::vector<std::string>{
            "uniaxialMaterial Concrete01 2 -2.7500E+001 -2.0000E-003 -2.7500E+001 -3.5000E-003"});
}

}  // namespace
}  // namespace zelqor
