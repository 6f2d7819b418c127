#include "model/input.h"

#include <variant>

#include "model/section_kinds.h"

namespace zelqor {

void INPUT(const FormInputs& in, SectionVars& v) {
    SectionVars next = v;
    const SectionKind& kind = section_kind(in.section_type());
    next.SEC_TYPE = kind.number;
    for (const KindField& f : kind.fields) {
        for (const SectionMember& member : f.members) {
            if (const auto* real = std::get_if<double SectionVars::*>(&member)) {
                next.*(*real) = in.real(f.field);
            } else {
                next.*std::get<int SectionVars::*>(member) = in.integer(f.field);
            }
        }
    }
    next.NET_CONCRETE = in.ticked(Field::NetConcrete) ? 1 : 0;
    v = next;
}

}  // namespace zelqor
