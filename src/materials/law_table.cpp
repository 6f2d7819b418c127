#include "materials/law_table.h"

#include <cmath>

#include "materials/law_families.h"
#include "text/format.h"

namespace zelqor {

double TFIB::*role_field(LawRole role) {
    switch (role) {
        case LawRole::FC: return &TFIB::FC;
        case LawRole::E0: return &TFIB::E0;
        case LawRole::FCU: return &TFIB::FCU;
        case LawRole::ECU: return &TFIB::ECU;
        case LawRole::ES: return &TFIB::ES;
        case LawRole::FY: return &TFIB::FY;
        case LawRole::FCUK: return &TFIB::FCUK;
        case LawRole::FL: return &TFIB::FL;
        case LawRole::EC: return &TFIB::EC;
        case LawRole::ECUM: return &TFIB::ECUM;
        case LawRole::B: return &TFIB::B;
        case LawRole::ESU: return &TFIB::ESU;
    }
    return &TFIB::FC;  // not reached: every role is listed
}

ManderShape mander_shape(double FC, double FL, double EC) {
    const double ratio = FL / FC;
    const double fcc = FC * (-1.254 + 2.254 * std::sqrt(1.0 + 7.94 * ratio) - 2.0 * ratio);
    const double ecc = 0.002 * (1.0 + 5.0 * (fcc / FC - 1.0));
    const double esec = fcc / ecc;
    return {fcc, ecc, esec, EC / (EC - esec)};
}

LawParams concrete_law4_params(double FC, double FL, double EC, double ECUM) {
    const ManderShape s = mander_shape(FC, FL, EC);
    return {-s.ecc, -s.fcc, s.r, -ECUM, power_form(s.r)};
}

bool bound_holds(BoundSide side, double value, double limit) {
    if (!std::isfinite(value) || !std::isfinite(limit)) return false;
    switch (side) {
        case BoundSide::Above: return value > limit;
        case BoundSide::AtLeast: return value >= limit;
        case BoundSide::AtMost: return value <= limit;
    }
    return false;
}

int TFIB::*law_code_field(MaterialFamily family) {
    return family == MaterialFamily::Steel ? &TFIB::STEELTYPE : &TFIB::CONCTYPE;
}

const std::vector<Law>& family_laws(MaterialFamily family) {
    return family == MaterialFamily::Steel ? steel_laws() : concrete_laws();
}

const Law* kernel_law(FiberLaw kernel) {
    for (const MaterialFamily family : {MaterialFamily::Concrete, MaterialFamily::Steel}) {
        for (const Law& law : family_laws(family)) {
            if (law.kernel == kernel) return &law;
        }
    }
    return nullptr;
}

std::string opensees_compressive(double value) { return format_sci5(value == 0.0 ? 0.0 : -value); }

std::string opensees_number(double value) { return format_sci5(value); }

int law_count(MaterialFamily family) { return static_cast<int>(family_laws(family).size()); }

const Law* find_law(MaterialFamily family, int code) {
    for (const Law& law : family_laws(family)) {
        if (law.code == code) return &law;
    }
    return nullptr;
}

const Law* fiber_law(const TFIB& f) {
    if (is_concrete_type(f.TY)) return find_law(MaterialFamily::Concrete, f.CONCTYPE);
    if (is_steel_type(f.TY)) return find_law(MaterialFamily::Steel, f.STEELTYPE);
    return nullptr;
}

}  // namespace zelqor
