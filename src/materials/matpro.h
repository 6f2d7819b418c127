#pragma once
#include <functional>
#include <string>
#include <vector>

#include "materials/material_zones.h"
#include "model/form_inputs.h"
#include "model/section_model.h"

namespace zelqor {

// The material a zone gives its fibers, as fields of a fiber record: the family's law code
// (CONCTYPE or STEELTYPE, the selector's item index + 1) and the values of the chosen law's
// parameters, read in the law's order; the other fields stay 0. A refused text, a value
// outside its range or two parameters out of the law's order throw InputError.
TFIB read_zone_material(const FormInputs& in, const MaterialZone& zone);

// The fields a zone's material is read from: its law selector and, when the selector's text
// names a law, that law's parameter fields; every field the zone offers otherwise.
std::vector<Field> zone_fields_read(const FormInputs& in, const MaterialZone& zone);

// Whether two fiber records hold the same material of a zone: law code and every parameter
// the zone offers.
bool same_zone_material(const MaterialZone& zone, const TFIB& a, const TFIB& b);

// The zones some fiber belongs to, in the order of material_zones().
std::vector<const MaterialZone*> used_zones(const OneBased<TFIB>& fib);

// Copies the material parameters into every fiber by its zone: the law code and every
// parameter the zone offers. Only the zones some fiber uses are read, in the order their first
// fibers come, all before any fiber changes; a refused text, a value outside its range or an
// e0 beyond its zone's ecu leaves `fib` as it was.
void GEN_FIBER_MATPRO(const FormInputs& in, OneBased<TFIB>& fib);

// The same with the zones' materials given: `material_of` returns the material of a zone (as
// read_zone_material does) or throws; it is asked once for each zone some fiber uses, in the
// order their first fibers come, before any fiber changes.
using ZoneMaterialOf = std::function<TFIB(const MaterialZone&)>;
void GEN_FIBER_MATPRO(const ZoneMaterialOf& material_of, OneBased<TFIB>& fib);

}  // namespace zelqor
