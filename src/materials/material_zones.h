#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "materials/law_table.h"
#include "model/field.h"

namespace zelqor {

// The input field of one law parameter in a zone.
struct ZoneField {
    LawRole role;
    Field field;
};

// One material zone of the section: the fibers it feeds and the fields of its column on the
// material pages. The one table of these facts: the fiber material assignment, the law plots,
// the window's law pages, the report's material chapter and the OpenSees export read it.
struct MaterialZone {
    // As the window's group box and the report show it, written in Chinese: shown through
    // text::tr_text("materials", caption).
    const char* caption;
    MaterialFamily family;
    std::vector<int> fiber_types;   // the first is the zone's own type (deductions follow)
    Field selector;                 // its law selector
    std::vector<ZoneField> fields;  // one per parameter role it offers, in the page's rows
    Field opensees;                 // its OpenSees material number
    const char* picture;            // the window's picture of its law
    int plot_group;                 // its group number in the law plot of its family (1..)
    const char* grades;  // its table in the grade file (grade_table.h): concrete, rebar, steel
    Field preset;        // its grade selector: 自定义, then the grades of its table
    Field basis;         // beside it: the grade's design (0) or standard (1) values
};

// The five zones, concrete first (edge, core 1, core 2), then steel (bars, shapes).
const std::vector<MaterialZone>& material_zones();

// A zone's place in material_zones() (tables kept per zone follow that order).
size_t zone_index(const MaterialZone& zone);
// The zone feeding a fiber type, or nullptr for a type that no zone feeds.
const MaterialZone* zone_of_type(int TY);
// The zone of a family's law plot group number, or nullptr when there is none.
const MaterialZone* zone_of_plot(MaterialFamily family, int group);
// The field of a role in a zone, or nothing when the zone does not offer it.
std::optional<Field> zone_field(const MaterialZone& zone, LawRole role);

}  // namespace zelqor
