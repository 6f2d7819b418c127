#include "materials/matpro.h"

#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/translate.h"

namespace zelqor {

namespace {

Field field_of(const MaterialZone& zone, LawRole role) {
    const std::optional<Field> field = zone_field(zone, role);
    if (!field) {
        throw std::logic_error(std::string("the zone ") + zone.caption +
                               " has no field for a parameter of its law");
    }
    return *field;
}

}  // namespace

TFIB read_zone_material(const FormInputs& in, const MaterialZone& zone) {
    TFIB m;
    const int code = in.law_code(zone.selector, law_count(zone.family));
    m.*law_code_field(zone.family) = code;
    const Law* law = find_law(zone.family, code);
    if (law == nullptr) return m;
    for (const LawParam& p : law->params) m.*role_field(p.role) = in.real(field_of(zone, p.role));
    // The refusals quote the texts as typed; the bounds a law derives are numbers of its own.
    const auto typed = [&](LawRole role) {
        return std::string(trim_blanks(in.text(field_of(zone, role))));
    };
    for (const LawOrder& o : law->orders) {
        if (m.*role_field(o.lower) > m.*role_field(o.upper)) {
            throw InputError(text::fill(
                text::tr_text("materials", "“%1”为 %2，超出允许范围：不能大于“%3”（%4），%5。"),
                {field_label(field_of(zone, o.lower), 1), typed(o.lower),
                 field_label(field_of(zone, o.upper), 1), typed(o.upper),
                 text::tr_text("materials", o.reason)}));
        }
    }
    for (const LawBound& b : law->bounds) {
        const double value = b.value != nullptr ? b.value(m) : m.*role_field(b.role);
        const double limit = b.limit(m);
        if (!bound_holds(b.side, value, limit)) {
            // The bounds before it keep every limit finite; a limit that is not stays unnamed.
            const std::string limit_text = std::isfinite(limit)
                                               ? format_significant(limit, 6)
                                               : text::tr_text("materials", "无法算出");
            throw InputError(
                text::fill(text::tr_text("materials", "“%1”为 %2，超出允许范围：%3。"),
                           {field_label(field_of(zone, b.role), 1), typed(b.role),
                            text::fill(text::tr_text("materials", b.reason), {limit_text})}));
        }
    }
    return m;
}

bool same_zone_material(const MaterialZone& zone, const TFIB& a, const TFIB& b) {
    int TFIB::*const code = law_code_field(zone.family);
    if (a.*code != b.*code) return false;
    for (const ZoneField& f : zone.fields) {
        if (a.*role_field(f.role) != b.*role_field(f.role)) return false;
    }
    return true;
}

std::vector<const MaterialZone*> used_zones(const OneBased<TFIB>& fib) {
    std::vector<const MaterialZone*> out;
    for (const MaterialZone& z : material_zones()) {
        for (int i = 1; i <= fib.size(); ++i) {
            if (zone_of_type(fib[i].TY) == &z) {
                out.push_back(&z);
                break;
            }
        }
    }
    return out;
}

std::vector<Field> zone_fields_read(const FormInputs& in, const MaterialZone& zone) {
    std::vector<Field> fields = {zone.selector};
    const Law* law = nullptr;
    try {
        law = find_law(zone.family, in.law_code(zone.selector, law_count(zone.family)));
    } catch (const InputError&) {
    }
    if (law != nullptr) {
        for (const LawParam& p : law->params) fields.push_back(field_of(zone, p.role));
    } else {
        for (const ZoneField& f : zone.fields) fields.push_back(f.field);
    }
    return fields;
}

void GEN_FIBER_MATPRO(const FormInputs& in, OneBased<TFIB>& fib) {
    GEN_FIBER_MATPRO([&in](const MaterialZone& zone) { return read_zone_material(in, zone); }, fib);
}

void GEN_FIBER_MATPRO(const ZoneMaterialOf& material_of, OneBased<TFIB>& fib) {
    std::map<const MaterialZone*, TFIB> material;
    for (int i = 1; i <= fib.size(); ++i) {
        const MaterialZone* zone = zone_of_type(fib[i].TY);
        if (zone != nullptr && !material.count(zone)) material[zone] = material_of(*zone);
    }
    for (int i = 1; i <= fib.size(); ++i) {
        TFIB& f = fib[i];
        const MaterialZone* zone = zone_of_type(f.TY);
        if (zone == nullptr) continue;
        const TFIB& m = material[zone];
        int TFIB::*const code = law_code_field(zone->family);
        f.*code = m.*code;
        for (const ZoneField& z : zone->fields) f.*role_field(z.role) = m.*role_field(z.role);
    }
}

}  // namespace zelqor
