#pragma once
#include <string>
#include <vector>

#include "input/column_input.h"

namespace zelqor {

// The two plane searches; each keeps its own concrete limit strain (kPmSweepFields.ecu,
// kMmSweepFields.ecu).
enum class Search { PM, MM };

// Where the law of a zone in use ends: the size of its ultimate strain. `law` is nullptr when
// the zone's texts are refused (its strain is then unknown).
struct LawEnd {
    const MaterialZone* zone;
    const Law* law;
    double strain;
};

enum class LimitWarningKind {
    // The search's limit lies beyond the smallest ultimate strain of the concrete laws in use:
    // it evaluates concrete past the end of its law.
    PastUltimate,
    // A confined (Mander) law ends more than twice beyond the limit: its confinement shows
    // only when the limit is raised.
    ConfinementUnseen,
    // A hardening steel fractures before the strains the search reaches (the tension limit
    // kTensionLimitStrain, or the concrete limit when it is larger).
    PastFracture,
    // A descending branch falls to fcu = 0 at an ecu the limit reaches: there its concrete
    // carries nothing, so the capacity at the limit (NMAX) leaves it out.
    CrushedAtLimit,
};

struct LimitWarning {
    LimitWarningKind kind;
    std::vector<const MaterialZone*> zones;  // the zones it names
    std::string text;   // the whole warning, as the commands and the report print it
    std::string brief;  // a short line for the window, beside the limit strain
};

// A search's limit strain against the laws of the zones the section uses (by its kind:
// kind_fiber_types), whose laws end at an ultimate strain: the concrete laws and hardening
// steel (elastic-perfectly plastic steel has none).
struct LimitStrainCheck {
    std::vector<LawEnd> ends;  // in the order of material_zones()
    std::vector<LimitWarning> warnings;
};

// The check of a search. A refused section type gives nothing; a refused limit text gives the
// ends without warnings; a zone whose texts are refused is listed without a law and warns
// nothing.
LimitStrainCheck check_limit_strain(const ColumnInput& in, Search search);

// The warnings' texts, one a line (the commands print them with warn()); "" for none.
std::string limit_warning_lines(const LimitStrainCheck& check);

// "所用本构的极限应变：边缘区混凝土 0.0035，核心区混凝土(1) 0.0032。" for the window (a
// refused zone: "核心区混凝土(1) 输入有误"); "" when no zone in use has a law that ends.
std::string law_ends_line(const LimitStrainCheck& check);

}  // namespace zelqor
