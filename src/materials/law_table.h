#pragma once
#include <string>
#include <vector>

#include "materials/law_params.h"
#include "model/section_model.h"

namespace zelqor {

enum class MaterialFamily { Concrete, Steel };

// The tension strain no plane of a search passes: fixed, whatever the steel laws (a hardening
// steel's fracture strain εsu does not move it). Elastic-perfectly plastic steel, which has no
// ultimate strain, ends its curve there.
inline constexpr double kTensionLimitStrain = 0.01;

// What a law parameter stands for. Each role is one field of the fiber record (role_field) and,
// in each zone that offers it, one input control (material_zones.h).
enum class LawRole { FC, E0, FCU, ECU, ES, FY, FCUK, FL, EC, ECUM, B, ESU };

double TFIB::*role_field(LawRole role);
// The fiber field holding a family's law code: CONCTYPE or STEELTYPE.
int TFIB::*law_code_field(MaterialFamily family);

// One parameter of a law: its role, its symbol as the labels end with, and its unit ("" for a
// strain, a ratio).
struct LawParam {
    LawRole role;
    const char* symbol;
    const char* unit;
};

// A pair of parameters that must keep their order (lower ≤ upper), and why.
struct LawOrder {
    LawRole lower;
    LawRole upper;
    const char* reason;
};

// How a value must stand against its bound: above it, at least at it, or at most at it.
enum class BoundSide { Above, AtLeast, AtMost };

// A parameter, or a value its law derives from it, that must stand on one side of a bound the
// law derives from the other parameters; `reason` says why, with %1 for the bound. The bounds
// are checked in their order, so each may rely on those before it (a derived value finite).
struct LawBound {
    LawRole role;  // the parameter the refusal names
    BoundSide side;
    double (*limit)(const TFIB& f);
    const char* reason;
    // What is compared: the parameter itself (nullptr) or a value derived from it.
    double (*value)(const TFIB& f) = nullptr;
};

// Whether `value` stands on `side` of `limit`; false for a value or a limit that is not finite.
bool bound_holds(BoundSide side, double value, double limit);

// A value a law derives from its parameters: its symbol, its value and its unit ("" for a
// strain, an exponent).
struct DerivedValue {
    const char* symbol;
    double value;
    const char* unit;
};

// A law as an OpenSees uniaxial material: the command's material type, the values that follow
// its tag (in N and mm, compressive values negative as OpenSees' concrete takes them), and what
// the command does not follow of the law in the user's words ("" when it follows the whole
// curve).
struct OpenSeesLaw {
    const char* type;
    std::vector<std::string> values;
    std::string difference;
};

// What a law's ultimate strain can tell against a search's limit strain, beyond the limit
// passing the ultimate (input/limit_strains.h says when each warns).
enum class UltimateWarning {
    None,
    ConfinementUnseen,   // confined concrete ending far beyond the limit
    PastFracture,        // steel fracturing before the strains the search reaches
    CrushedAtZeroStress  // a branch falling to a stress of 0 at an ultimate the limit reaches
};

// One law of a family. Its code is its selector item index + 1. Its item and the reasons of its
// orders and bounds are written in Chinese: shown through text::tr_text("materials", ...).
struct Law {
    MaterialFamily family;
    int code;
    const char* item;              // the text of its item in the zone's law selector
    std::vector<LawParam> params;  // read (and refused) in this order
    std::vector<LawOrder> orders;
    std::vector<LawBound> bounds;
    FiberLaw kernel;  // its name in the plane search's kernel
    // Its parameters prepared from a fiber's fields, and its stress at one strain.
    LawParams (*prepare)(const TFIB& f);
    double (*stress)(const LawParams& p, double strain);
    // The size of the strain where its curve ends: its ultimate strain (past it the last stress
    // holds or the stress falls to 0); for elastic-perfectly plastic steel, which has none, the
    // searches' tension limit kTensionLimitStrain.
    double (*last_strain)(const TFIB& f);
    // Whether its curve ends at an ultimate strain of its own (last_strain): every law but
    // elastic-perfectly plastic steel.
    bool ends;
    UltimateWarning ultimate_warning;
    // For a steel law, from its prepared parameters: the yield strain, and the tension strain
    // where moment-curvature stops it (its fracture strain, at most kTensionLimitStrain).
    // nullptr for concrete.
    double (*yield_strain)(const LawParams& p);
    double (*steel_limit)(const LawParams& p);
    // The values it derives from a fiber's parameters, shown beside its boxes and in the report
    // (law_derived.h); nullptr for a law that derives nothing.
    std::vector<DerivedValue> (*derived)(const TFIB& f);
    // Its formulas in a paragraph of the report, written in Chinese: shown through
    // text::tr_text("materials", description).
    const char* description;
    OpenSeesLaw (*opensees)(const TFIB& f);
};

// The laws of a family, in the order of the selector's items.
const std::vector<Law>& family_laws(MaterialFamily family);
// How many items a family's law selector holds.
int law_count(MaterialFamily family);
// The law of a code, or nullptr when the code names none (0: nothing selected).
const Law* find_law(MaterialFamily family, int code);

// The law the plane search's kernel calls `kernel`; nullptr for FiberLaw::None.
const Law* kernel_law(FiberLaw kernel);

// A fiber's law, from its type and law code; nullptr for a type without one or a code that
// names none.
const Law* fiber_law(const TFIB& f);

}  // namespace zelqor
