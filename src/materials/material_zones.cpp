#include "materials/material_zones.h"

#include <algorithm>

#include "text/translate.h"

namespace zelqor {

namespace {

// The four of law 1 (and 3), then the grade of law 2 and the three of law 4.
std::vector<ZoneControl> concrete_controls(const char* fc, const char* e0, const char* fcu,
                                           const char* ecu, const char* fcuk, const char* fl,
                                           const char* ec, const char* ecum) {
    return {{LawRole::FC, fc},     {LawRole::E0, e0}, {LawRole::FCU, fcu}, {LawRole::ECU, ecu},
            {LawRole::FCUK, fcuk}, {LawRole::FL, fl}, {LawRole::EC, ec},   {LawRole::ECUM, ecum}};
}

// The two of law 1, then the hardening ratio and the fracture strain of law 2.
std::vector<ZoneControl> steel_controls(const char* es, const char* fy, const char* b,
                                        const char* esu) {
    return {{LawRole::ES, es}, {LawRole::FY, fy}, {LawRole::B, b}, {LawRole::ESU, esu}};
}

}  // namespace

const std::vector<MaterialZone>& material_zones() {
    using enum MaterialFamily;
    static const std::vector<MaterialZone> zones = {
        {ZTR_NOOP("materials", "边缘区混凝土本构"),
         Concrete,
         {FT_EDGE_CONCRETE, FT_EDGE_CONCRETE_DEDUCT},
         "ComboBox2",
         concrete_controls("Edit14", "Edit15", "Edit17", "Edit16", "Edit73", "Edit74", "Edit75",
                           "Edit76"),
         "Edit68",
         "Image8",
         1,
         "concrete",
         "ComboBox8",
         "ComboBox9"},
        {ZTR_NOOP("materials", "核心区混凝土本构(1)"),
         Concrete,
         {FT_CORE_CONCRETE1, FT_CORE_CONCRETE1_DEDUCT},
         "ComboBox3",
         concrete_controls("Edit18", "Edit19", "Edit21", "Edit20", "Edit77", "Edit78", "Edit79",
                           "Edit80"),
         "Edit69",
         "Image9",
         2,
         "concrete",
         "ComboBox10",
         "ComboBox11"},
        {ZTR_NOOP("materials", "核心区混凝土本构(2)"),
         Concrete,
         {FT_CORE_CONCRETE2, FT_CORE_CONCRETE2_DEDUCT},
         "ComboBox4",
         concrete_controls("Edit22", "Edit23", "Edit25", "Edit24", "Edit81", "Edit82", "Edit83",
                           "Edit84"),
         "Edit70",
         "Image10",
         3,
         "concrete",
         "ComboBox12",
         "ComboBox13"},
        {ZTR_NOOP("materials", "钢筋本构"),
         Steel,
         {FT_REBAR},
         "ComboBox5",
         steel_controls("Edit26", "Edit27", "Edit85", "Edit86"),
         "Edit71",
         "Image6",
         1,
         "rebar",
         "ComboBox14",
         "ComboBox15"},
        {ZTR_NOOP("materials", "型钢本构"),
         Steel,
         {FT_STEEL},
         "ComboBox6",
         steel_controls("Edit28", "Edit29", "Edit87", "Edit88"),
         "Edit72",
         "Image7",
         2,
         "steel",
         "ComboBox16",
         "ComboBox17"},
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

const char* zone_control(const MaterialZone& zone, LawRole role) {
    for (const ZoneControl& c : zone.controls) {
        if (c.role == role) return c.control;
    }
    return nullptr;
}

}  // namespace zelqor
