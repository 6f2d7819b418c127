#include "materials/material_zones.h"

#include <algorithm>

#include "text/translate.h"

namespace zelqor {

namespace {

// The four of law 1 (and 3), then the grade of law 2 and the three of law 4.
std::vector<ZoneField> concrete_fields(Field fc, Field e0, Field fcu, Field ecu, Field fcuk,
                                       Field fl, Field ec, Field ecum) {
    return {{LawRole::FC, fc},     {LawRole::E0, e0}, {LawRole::FCU, fcu}, {LawRole::ECU, ecu},
            {LawRole::FCUK, fcuk}, {LawRole::FL, fl}, {LawRole::EC, ec},   {LawRole::ECUM, ecum}};
}

// The two of law 1, then the hardening ratio and the fracture strain of law 2.
std::vector<ZoneField> steel_fields(Field es, Field fy, Field b, Field esu) {
    return {{LawRole::ES, es}, {LawRole::FY, fy}, {LawRole::B, b}, {LawRole::ESU, esu}};
}

}  // namespace

const std::vector<MaterialZone>& material_zones() {
    using enum MaterialFamily;
    static const std::vector<MaterialZone> zones = {
        {ZTR_NOOP("materials", "边缘区混凝土本构"),
         Concrete,
         {FT_EDGE_CONCRETE, FT_EDGE_CONCRETE_DEDUCT},
         Field::EdgeConcreteLaw,
         concrete_fields(Field::EdgeConcreteFc, Field::EdgeConcreteE0, Field::EdgeConcreteFcu,
                         Field::EdgeConcreteEcu, Field::EdgeConcreteFcuk,
                         Field::EdgeConcreteConfining, Field::EdgeConcreteEc,
                         Field::EdgeConcreteConfinedEcu),
         Field::EdgeConcreteTag,
         "Image8",
         1,
         "concrete",
         Field::EdgeConcreteGrade,
         Field::EdgeConcreteBasis},
        {ZTR_NOOP("materials", "核心区混凝土本构(1)"),
         Concrete,
         {FT_CORE_CONCRETE1, FT_CORE_CONCRETE1_DEDUCT},
         Field::Core1ConcreteLaw,
         concrete_fields(Field::Core1ConcreteFc, Field::Core1ConcreteE0, Field::Core1ConcreteFcu,
                         Field::Core1ConcreteEcu, Field::Core1ConcreteFcuk,
                         Field::Core1ConcreteConfining, Field::Core1ConcreteEc,
                         Field::Core1ConcreteConfinedEcu),
         Field::Core1ConcreteTag,
         "Image9",
         2,
         "concrete",
         Field::Core1ConcreteGrade,
         Field::Core1ConcreteBasis},
        {ZTR_NOOP("materials", "核心区混凝土本构(2)"),
         Concrete,
         {FT_CORE_CONCRETE2, FT_CORE_CONCRETE2_DEDUCT},
         Field::Core2ConcreteLaw,
         concrete_fields(Field::Core2ConcreteFc, Field::Core2ConcreteE0, Field::Core2ConcreteFcu,
                         Field::Core2ConcreteEcu, Field::Core2ConcreteFcuk,
                         Field::Core2ConcreteConfining, Field::Core2ConcreteEc,
                         Field::Core2ConcreteConfinedEcu),
         Field::Core2ConcreteTag,
         "Image10",
         3,
         "concrete",
         Field::Core2ConcreteGrade,
         Field::Core2ConcreteBasis},
        {ZTR_NOOP("materials", "钢筋本构"),
         Steel,
         {FT_REBAR},
         Field::BarLaw,
         steel_fields(Field::BarEs, Field::BarFy, Field::BarHardening, Field::BarFractureStrain),
         Field::BarTag,
         "Image6",
         1,
         "rebar",
         Field::BarGrade,
         Field::BarBasis},
        {ZTR_NOOP("materials", "型钢本构"),
         Steel,
         {FT_STEEL},
         Field::SteelLaw,
         steel_fields(Field::SteelEs, Field::SteelFy, Field::SteelHardening,
                      Field::SteelFractureStrain),
         Field::SteelTag,
         "Image7",
         2,
         "steel",
         Field::SteelGrade,
         Field::SteelBasis},
    };
    return zones;
}

const MaterialZone* zone_of_type(int TY) {
    for (const MaterialZone& z : material_zones()) {
        if (std::find(z.fiber_types.begin(), z.fiber_types.end(), TY) != z.fiber_types.end())
            return &z;
    }
    return nullptr;
}

size_t zone_index(const MaterialZone& zone) {
    return static_cast<size_t>(&zone - material_zones().data());
}

const MaterialZone* zone_of_plot(MaterialFamily family, int group) {
    for (const MaterialZone& z : material_zones()) {
        if (z.family == family && z.plot_group == group) return &z;
    }
    return nullptr;
}

std::optional<Field> zone_field(const MaterialZone& zone, LawRole role) {
    for (const ZoneField& f : zone.fields) {
        if (f.role == role) return f.field;
    }
    return std::nullopt;
}

}  // namespace zelqor
