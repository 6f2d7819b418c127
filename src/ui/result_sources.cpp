#include "ui/result_sources.h"

#include <set>
#include <vector>

#include "input/column_input.h"

namespace zelqor {

namespace {

// The fields the chain of `kind` reads, from the tables of section kinds, material zones and
// settings: a result goes out of date exactly when one of these texts changes.
std::set<Field> fields_read_by(ResultKind kind, const FormInputs& in) {
    std::vector<Field> all = section_fields_read(in);
    auto add = [&all](const std::vector<Field>& more) {
        all.insert(all.end(), more.begin(), more.end());
    };
    if (kind != ResultKind::Section) add(material_fields_read(in));
    switch (kind) {
        case ResultKind::Section: break;
        case ResultKind::PmCurves:
            add({Field::PmAxialIntervals});
            add(sweep_fields_read(kPmSweepFields));
            break;
        case ResultKind::MmCurve:
            add({Field::MmAngleIntervals});
            add(sweep_fields_read(kMmSweepFields));
            break;
        case ResultKind::Surface:  // its levels follow the P-M count
            add({Field::PmAxialIntervals, Field::MmAngleIntervals});
            add(sweep_fields_read(kMmSweepFields));
            break;
        case ResultKind::Curvature:  // of the P-M sweeps only the limit strain shapes a curve
            add({kPmSweepFields.ecu});
            break;
    }
    return {all.begin(), all.end()};
}

}  // namespace

std::map<Field, std::string> texts_read_by(ResultKind kind, const FormInputs& in) {
    std::map<Field, std::string> texts;
    for (const Field field : fields_read_by(kind, in)) texts[field] = in.text(field);
    return texts;
}

}  // namespace zelqor
