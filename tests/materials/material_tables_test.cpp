// The zone table and the law table against the input controls and against each other, and the
// law functions written once: their vector copies against the scalar ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "materials/law_table.h"
#include "materials/laws.h"
#include "materials/material_zones.h"
#include "materials/matpro.h"
#include "model/form_inputs.h"

namespace zelqor {

// A policy of two lanes (the base instruction set's vectors), built here for the test alone.
namespace test_lanes {
typedef double V2 __attribute__((vector_size(16)));
typedef long M2 __attribute__((vector_size(16)));
typedef unsigned long U2 __attribute__((vector_size(16)));
struct Ops {
    typedef V2 V;
    typedef M2 M;
    typedef U2 U;
    static V splat(double x) {
        const V zero = {};
        return x - zero;
    }
    static M lt(V a, V b) { return a < b; }
    static M le(V a, V b) { return a <= b; }
    static M gt(V a, V b) { return a > b; }
    static M ge(V a, V b) { return a >= b; }
    static M both(M m, M n) { return m & n; }
    static M either(M m, M n) { return m | n; }
    static V select(M m, V a, V b) { return m ? a : b; }
    static bool any_lane(M m) { return m[0] != 0 || m[1] != 0; }
    static U bits(V x) { return reinterpret_cast<U>(x); }
    static V from_bits(U u) { return reinterpret_cast<V>(u); }
    static V lookup(const double* table, U i) { return V{table[i[0]], table[i[1]]}; }
    static V sqrt(V x) { return V{std::sqrt(x[0]), std::sqrt(x[1])}; }
    static V fma(V a, V b, V c) {
        return V{std::fma(a[0], b[0], c[0]), std::fma(a[1], b[1], c[1])};
    }
};
#include "materials/law_stress_body.h"
}  // namespace test_lanes

namespace {

// Every field a zone names: selectors (law, grade, its values), parameters, OpenSees number.
std::vector<Field> zone_fields(const MaterialZone& z) {
    std::vector<Field> out = {z.selector, z.preset, z.basis, z.opensees};
    for (const ZoneField& f : z.fields) out.push_back(f.field);
    return out;
}

TEST(MaterialZones, FieldsAreLabelledWithTheZoneCaption) {
    std::set<Field> seen;
    for (const MaterialZone& z : material_zones()) {
        for (const Field field : zone_fields(z)) {
            EXPECT_TRUE(seen.insert(field).second) << field << " named twice";
            for (int type = 1; type <= 8; ++type) {
                EXPECT_EQ(field_label(field, type).rfind(std::string(z.caption) + "：", 0), 0U)
                    << field << " in " << z.caption << ", section type " << type;
            }
        }
        for (const Field selector : {z.selector, z.preset, z.basis})
            EXPECT_TRUE(is_selector(selector)) << selector;
    }
    EXPECT_EQ(seen.size(), 5U * 4 + 3 * 8 + 2 * 4);
}

TEST(MaterialZones, EachFiberTypeWithALawHasOneZoneOfItsFamily) {
    for (int ty = -1; ty <= 40; ++ty) {
        const MaterialZone* zone = zone_of_type(ty);
        const bool has_law = is_concrete_type(ty) || is_steel_type(ty);
        ASSERT_EQ(zone != nullptr, has_law) << ty;
        if (zone == nullptr) continue;
        EXPECT_EQ(zone->family == MaterialFamily::Steel, is_steel_type(ty)) << ty;
    }
    // The deduction fibers take core concrete (1), whose own type comes first.
    EXPECT_EQ(zone_of_type(FT_CORE_CONCRETE1_DEDUCT), zone_of_type(FT_CORE_CONCRETE1));
    EXPECT_EQ(zone_of_type(FT_CORE_CONCRETE1)->fiber_types.front(), FT_CORE_CONCRETE1);
}

TEST(MaterialZones, PlotGroupsNumberEachFamilysZonesFromOne) {
    for (const MaterialFamily family : {MaterialFamily::Concrete, MaterialFamily::Steel}) {
        int group = 0;
        for (const MaterialZone& z : material_zones()) {
            if (z.family != family) continue;
            ++group;
            EXPECT_EQ(z.plot_group, group) << z.caption;
            EXPECT_EQ(zone_of_plot(family, group), &z);
        }
        EXPECT_EQ(zone_of_plot(family, 0), nullptr);
        EXPECT_EQ(zone_of_plot(family, group + 1), nullptr);
    }
}

// Each law's parameters have a control in every zone of its family, labelled with the
// parameter's symbol; the codes are the selector's indexes + 1.
TEST(LawTable, EveryZoneOffersEveryParameterOfItsFamilysLaws) {
    for (const MaterialFamily family : {MaterialFamily::Concrete, MaterialFamily::Steel}) {
        const std::vector<Law>& laws = family_laws(family);
        ASSERT_EQ(law_count(family), static_cast<int>(laws.size()));
        for (size_t k = 0; k < laws.size(); ++k) {
            const Law& law = laws[k];
            EXPECT_EQ(law.family, family);
            EXPECT_EQ(law.code, static_cast<int>(k) + 1);
            EXPECT_EQ(find_law(family, law.code), &law);
            EXPECT_NE(law.kernel, FiberLaw::None) << law.item;
            for (const MaterialZone& z : material_zones()) {
                if (z.family != family) continue;
                for (const LawParam& p : law.params) {
                    const std::optional<Field> field = zone_field(z, p.role);
                    ASSERT_TRUE(field.has_value()) << z.caption << " " << p.symbol;
                    const std::string label = field_label(*field, 1);
                    const std::string symbol = p.symbol;
                    ASSERT_GE(label.size(), symbol.size());
                    EXPECT_EQ(label.substr(label.size() - symbol.size()), symbol) << label;
                }
            }
        }
        EXPECT_EQ(find_law(family, 0), nullptr);  // nothing selected
        EXPECT_EQ(find_law(family, law_count(family) + 1), nullptr);
    }
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The strains where a law changes its piece, either side of them, and the odd values.
std::vector<double> defining_strains(const std::vector<double>& points) {
    std::vector<double> out = {0.0, -0.0, 1e-300, -1e-300, 0.05, -0.05, 1e300, -1e300};
    for (double p : points) {
        for (double x : {p, -p}) {
            out.push_back(x);
            out.push_back(std::nextafter(x, 1.0));
            out.push_back(std::nextafter(x, -1.0));
            out.push_back(x / 2);
            out.push_back(x * 3);
        }
    }
    return out;
}

// A law's vector copy gives, lane by lane, the bits of its scalar function, for planes with
// and without a lane on each piece (the concrete law skips its division when none is).
template <class VectorLaw>
void expect_lanes_equal_scalar(const Law& law, const TFIB& values,
                               const std::vector<double>& strains) {
    const LawParams p = law.prepare(values);
    for (size_t a = 0; a < strains.size(); ++a) {
        for (size_t b = 0; b < strains.size(); ++b) {
            const test_lanes::V2 ee = {strains[a], strains[b]};
            const test_lanes::V2 ss = VectorLaw::template stress<test_lanes::Ops>(ee, p);
            for (int l = 0; l < 2; ++l) {
                ASSERT_TRUE(same_bits(ss[l], law.stress(p, ee[l])))
                    << law.item << " at strain " << ee[l] << ": " << ss[l] << " against "
                    << law.stress(p, ee[l]);
            }
        }
    }
}

TEST(LawTable, VectorLawsGiveTheScalarBitsAtTheDefiningStrains) {
    TFIB concrete;
    concrete.FC = 27.5;
    concrete.E0 = 0.002;
    concrete.FCU = 20.0;
    concrete.ECU = 0.0035;
    expect_lanes_equal_scalar<test_lanes::ConcreteLaw1>(
        *find_law(MaterialFamily::Concrete, 1), concrete, defining_strains({0.002, 0.0035}));
    TFIB steel;
    steel.ES = 206000;
    steel.FY = 330;
    expect_lanes_equal_scalar<test_lanes::SteelLaw1>(*find_law(MaterialFamily::Steel, 1), steel,
                                                     defining_strains({330.0 / 206000, 0.01}));
    concrete.FCUK = 60;
    concrete.FL = 2;
    concrete.EC = 26220;
    concrete.ECUM = 0.015;
    const CodeCurveShape code = code_curve_shape(60);
    expect_lanes_equal_scalar<test_lanes::ConcreteLaw2>(*find_law(MaterialFamily::Concrete, 2),
                                                        concrete, defining_strains({code.e0}));
    expect_lanes_equal_scalar<test_lanes::ConcreteLaw3>(
        *find_law(MaterialFamily::Concrete, 3), concrete, defining_strains({0.002, 0.0035}));
    const ManderShape mander = mander_shape(27.5, 2, 26220);
    expect_lanes_equal_scalar<test_lanes::ConcreteLaw4>(
        *find_law(MaterialFamily::Concrete, 4), concrete, defining_strains({mander.ecc, 0.015}));
    steel.B = 0.01;
    steel.ESU = 0.1;
    expect_lanes_equal_scalar<test_lanes::SteelLaw2>(*find_law(MaterialFamily::Steel, 2), steel,
                                                     defining_strains({330.0 / 206000, 0.1}));
}

// The table's laws are the system's CONCRETE01 and STEEL01, parameters taken from the fiber.
TEST(LawTable, TableLawsAreConcrete01AndSteel01) {
    TFIB f;
    f.FC = 11.9, f.E0 = 0.0021, f.FCU = 9.0, f.ECU = 0.0033, f.ES = 200000, f.FY = 360;
    const Law& concrete = *find_law(MaterialFamily::Concrete, 1);
    const Law& steel = *find_law(MaterialFamily::Steel, 1);
    for (double strain : defining_strains({0.0021, 0.0033, 360.0 / 200000})) {
        EXPECT_TRUE(same_bits(concrete.stress(concrete.prepare(f), strain),
                              CONCRETE01(f.FC, f.E0, f.FCU, f.ECU, 0.0, strain, 1)))
            << strain;
        EXPECT_TRUE(
            same_bits(steel.stress(steel.prepare(f), strain), STEEL01(f.ES, f.FY, 0.0, strain, 1)))
            << strain;
    }
    EXPECT_EQ(concrete.stress(concrete.prepare(f), -0.001),
              -11.9 * (2 * (0.001 / 0.0021) - (0.001 / 0.0021) * (0.001 / 0.0021)));
    EXPECT_EQ(steel.stress(steel.prepare(f), -0.001), -200.0);
}

// Every law answers what the analyses, the limit check, the report and the export ask of it, the
// kernel's name finds it again, and a steel law's limits come from its own parameters: yield at
// fy/Es, moment-curvature's tension limit at its fracture strain when that comes first.
TEST(LawTable, EveryLawAnswersForItselfAndItsKernelNameFindsIt) {
    TFIB f;
    f.FC = 27.5, f.E0 = 0.002, f.FCU = 23.0, f.ECU = 0.0033, f.FCUK = 40, f.FL = 3.0, f.EC = 32500,
    f.ECUM = 0.012, f.ES = 200000, f.FY = 400, f.B = 0.01, f.ESU = 0.006;
    std::set<FiberLaw> kernels;
    for (const MaterialFamily family : {MaterialFamily::Concrete, MaterialFamily::Steel}) {
        for (const Law& law : family_laws(family)) {
            SCOPED_TRACE(law.item);
            EXPECT_EQ(kernel_law(law.kernel), &law);
            EXPECT_TRUE(kernels.insert(law.kernel).second);
            EXPECT_GT(std::strlen(law.description), 0u);
            ASSERT_NE(law.opensees, nullptr);
            EXPECT_FALSE(law.opensees(f).values.empty());
            const bool steel = family == MaterialFamily::Steel;
            ASSERT_EQ(law.yield_strain != nullptr, steel);
            ASSERT_EQ(law.steel_limit != nullptr, steel);
            if (steel) {
                EXPECT_DOUBLE_EQ(law.yield_strain(law.prepare(f)), 400.0 / 200000);
                const double limit = law.steel_limit(law.prepare(f));
                EXPECT_EQ(limit, law.ends ? 0.006 : kTensionLimitStrain);
            }
        }
    }
    EXPECT_EQ(kernel_law(FiberLaw::None), nullptr);
}

// Fibers get their zone's material, a type without a zone keeps its record, and only the zones
// some fiber uses are read (a refused text in any other zone does not matter).
TEST(ZoneMaterial, FibersTakeTheirZonesAndOnlyUsedZonesAreRead) {
    FormInputs in = FormInputs::defaults();
    in.set(Field::Core2ConcreteFc, "27.25");
    in.set(Field::SteelEs, "200000");
    OneBased<TFIB> fib;
    const int types[] = {FT_STEEL, FT_CORE_CONCRETE1_DEDUCT, 99, FT_CORE_CONCRETE2};
    for (int ty : types) {
        TFIB f;
        f.TY = ty;
        fib.push_back(f);
    }
    const std::vector<const MaterialZone*> used = used_zones(fib);
    ASSERT_EQ(used.size(), 3U);
    EXPECT_EQ(used[0], zone_of_type(FT_CORE_CONCRETE1));
    EXPECT_EQ(used[1], zone_of_type(FT_CORE_CONCRETE2));
    EXPECT_EQ(used[2], zone_of_type(FT_STEEL));
    for (const Field unused :
         {Field::EdgeConcreteFc, Field::BarEs, Field::EdgeConcreteLaw, Field::BarLaw})
        in.set(unused, "x");
    GEN_FIBER_MATPRO(in, fib);
    for (int i = 1; i <= fib.size(); ++i) {
        const MaterialZone* zone = zone_of_type(fib[i].TY);
        if (zone == nullptr) {
            EXPECT_EQ(fib[i], TFIB{.TY = 99});
            continue;
        }
        EXPECT_TRUE(same_zone_material(*zone, fib[i], read_zone_material(in, *zone)));
    }
    EXPECT_EQ(fib[4].FC, 27.25);
    EXPECT_EQ(fib[1].ES, 200000.0);
    EXPECT_EQ(fib[1].FC, 0.0) << "steel fibers take no concrete value";
    TFIB other = fib[4];
    other.FCU += 1;
    EXPECT_FALSE(same_zone_material(*zone_of_type(FT_CORE_CONCRETE2), fib[4], other));
}

TEST(ZoneMaterial, SelectorAcceptsExactlyTheIndexesOfItsFamilysLaws) {
    for (const MaterialZone& z : material_zones()) {
        FormInputs in = FormInputs::defaults();
        for (int index = -2; index <= law_count(z.family) + 1; ++index) {
            in.set(z.selector, std::to_string(index));
            const bool accepted = index >= 0 && index < law_count(z.family);
            if (accepted) {
                EXPECT_EQ(read_zone_material(in, z).*law_code_field(z.family), index + 1);
            } else {
                EXPECT_ANY_THROW(read_zone_material(in, z)) << z.selector << " " << index;
            }
        }
    }
}

}  // namespace
}  // namespace zelqor
