#include "verdicts/gb_section_facts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "materials/grade_presets.h"
#include "materials/material_zones.h"
#include "model/section_kinds.h"
#include "text/format.h"
#include "text/parse.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// A bar as near to two faces within this distance (mm) is at a corner.
constexpr double kFaceTolerance = 1e-6;

const MaterialZone* main_concrete_zone(const SectionModel& m) {
    for (const int type : {FT_EDGE_CONCRETE, FT_CORE_CONCRETE1, FT_CORE_CONCRETE2}) {
        for (int i = 1; i <= m.FIB.size(); ++i) {
            if (m.FIB[i].TY == type) return zone_of_type(type);
        }
    }
    return nullptr;
}

const TFIB* first_fiber_of(const SectionModel& m, int type) {
    for (int i = 1; i <= m.FIB.size(); ++i) {
        if (m.FIB[i].TY == type) return &m.FIB[i];
    }
    return nullptr;
}

void take_concrete(const SectionModel& m, const FormInputs& in, GbSectionFacts& facts) {
    const MaterialZone* zone = main_concrete_zone(m);
    if (zone == nullptr) return;
    if (const GradeRow* row = chosen_grade_row(*zone, in)) {
        facts.section.fc = row->design;
        facts.section.concrete_grade = std::stoi(grade_number(row->grade));
        return;
    }
    const TFIB& fiber = *first_fiber_of(m, zone->fiber_types.front());
    facts.section.fc = fiber.FC;
    // fcu,k as the law took it, else as the box holds it (a law that does not read it).
    double fcuk = fiber.FCUK;
    if (!(fcuk > 0)) {
        const std::optional<Field> box = zone_field(*zone, LawRole::FCUK);
        if (!box || !try_parse_real(in.text(*box), fcuk)) fcuk = 0.0;
    }
    facts.section.concrete_grade = fcuk > 0 ? static_cast<int>(std::lround(fcuk)) : 0;
    facts.notes.push_back(
        text::fill(text::tr_text("verdicts", "%1未选强度等级：fc 取输入的 %2 MPa，作为设计值。"),
                   {text::tr_text("materials", zone->caption), format_significant(fiber.FC, 6)}));
}

void take_bar_grade(const FormInputs& in, GbSectionFacts& facts) {
    for (const MaterialZone& zone : material_zones()) {
        if (zone.fiber_types.front() != FT_REBAR) continue;
        if (const GradeRow* row = chosen_grade_row(zone, in)) {
            facts.section.bar_fyk = static_cast<int>(std::lround(row->standard));
        }
    }
}

// The bar area on the face with the least of it. A bar belongs to the face it is nearest to (a
// face's further rows too); a bar as near to two faces as to each other (a corner) to both.
double least_face_bar_area(const std::vector<const TFIB*>& bars, double b, double h) {
    double bottom = 0.0, top = 0.0, left = 0.0, right = 0.0;
    for (const TFIB* bar : bars) {
        const double to_x_face = h / 2.0 - std::fabs(bar->Y);  // the top or bottom face
        const double to_y_face = b / 2.0 - std::fabs(bar->X);  // the left or right face
        const bool corner = std::fabs(to_x_face - to_y_face) <= kFaceTolerance;
        if (corner || to_x_face < to_y_face) (bar->Y > 0 ? top : bottom) += bar->A;
        if (corner || to_y_face < to_x_face) (bar->X > 0 ? right : left) += bar->A;
    }
    return std::min({bottom, top, left, right});
}

design::GbBendingDepth depth(double h, bool circular, const SectionModel& m, double TFIB::*across) {
    double farthest = 0.0;
    for (int i = 1; i <= m.FIB.size(); ++i) {
        if (is_steel_type(m.FIB[i].TY)) farthest = std::max(farthest, std::fabs(m.FIB[i].*across));
    }
    const double i = circular ? h / 4.0 : h / std::sqrt(12.0);
    return {h, h / 2.0 + farthest, i};
}

}  // namespace

GbSectionFacts gb_section_facts(const SectionModel& m, const FormInputs& in) {
    const SectionKind& kind = section_kind(m.SEC_TYPE);
    GbSectionFacts facts;
    design::GbColumnSection& s = facts.section;
    s.area = kind.circular ? std::numbers::pi * m.SEC_B * m.SEC_B / 4.0 : m.SEC_B * m.SEC_H;
    s.material = kind.steel_wall || kind.shape_y || kind.shape_x || kind.tube
                     ? design::ColumnMaterial::with_steel
                     : design::ColumnMaterial::reinforced_concrete;
    take_concrete(m, in, facts);
    take_bar_grade(in, facts);
    std::vector<const TFIB*> bars;
    for (int i = 1; i <= m.FIB.size(); ++i) {
        if (m.FIB[i].TY == FT_REBAR) bars.push_back(&m.FIB[i]);
    }
    for (const TFIB* b : bars) s.bar_area += b->A;
    if (!kind.circular) s.one_side_bar_area = least_face_bar_area(bars, m.SEC_B, m.SEC_H);
    s.about_x = depth(kind.circular ? m.SEC_B : m.SEC_H, kind.circular, m, &TFIB::Y);
    s.about_y = depth(m.SEC_B, kind.circular, m, &TFIB::X);
    return facts;
}

}  // namespace zelqor
