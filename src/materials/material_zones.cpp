#include "materials/material_zones.h"

#include <algorithm>

namespace zelqor {

namespace {

std::vector<ZoneControl> concrete_controls(const char* fc, const char* e0, const char* fcu,
                                           const char* ecu) {
    return {{LawRole::FC, fc}, {LawRole::E0, e0}, {LawRole::FCU, fcu}, {LawRole::ECU, ecu}};
}

std::vector<ZoneControl> steel_controls(const char* es, const char* fy) {
    return {{LawRole::ES, es}, {LawRole::FY, fy}};
}

}  // namespace

const std::vector<MaterialZone>& material_zones() {
    using enum MaterialFamily;
    static const std::vector<MaterialZone> zones = {
        {"边缘区混凝土本构",
         Concrete,
         {FT_EDGE_CONCRETE},
         "ComboBox2",
         concrete_controls("Edit14", "Edit15", "Edit17", "Edit16"),
         "Edit68",
         "Image8",
         1},
        {"核心区混凝土本构(1)",
         Concrete,
         {FT_CORE_CONCRETE1, FT_CORE_CONCRETE1_DEDUCT},
         "ComboBox3",
         concrete_controls("Edit18", "Edit19", "Edit21", "Edit20"),
         "Edit69",
         "Image9",
         2},
        {"核心区混凝土本构(2)",
         Concrete,
         {FT_CORE_CONCRETE2},
         "ComboBox4",
         concrete_controls("Edit22", "Edit23", "Edit25", "Edit24"),
         "Edit70",
         "Image10",
         3},
        {"钢筋本构",
         Steel,
         {FT_REBAR},
         "ComboBox5",
         steel_controls("Edit26", "Edit27"),
         "Edit71",
         "Image6",
         1},
        {"型钢本构",
         Steel,
         {FT_STEEL},
         "ComboBox6",
         steel_controls("Edit28", "Edit29"),
         "Edit72",
         "Image7",
         2},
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
