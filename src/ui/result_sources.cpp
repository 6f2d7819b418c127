#include "ui/result_sources.h"

#include <set>
#include <vector>

#include "input/column_input.h"

namespace zelqor {

namespace {

// The controls the chain of `kind` reads, from the tables of section kinds, material zones and
// settings: a result goes out of date exactly when one of these texts changes.
std::set<std::string> controls_read_by(ResultKind kind, const FormInputs& in) {
    std::vector<std::string> all = section_controls_read(in);
    auto add = [&all](const std::vector<std::string>& more) {
        all.insert(all.end(), more.begin(), more.end());
    };
    if (kind != ResultKind::Section) add(material_controls_read(in));
    switch (kind) {
        case ResultKind::Section: break;
        case ResultKind::PmCurves:
            add({kNpmControl});
            add(sweep_controls_read(kPmSweepControls));
            break;
        case ResultKind::MmCurve:
            add({kNmmControl});
            add(sweep_controls_read(kMmSweepControls));
            break;
        case ResultKind::Surface:  // its levels follow the P-M count
            add({kNpmControl, kNmmControl});
            add(sweep_controls_read(kMmSweepControls));
            break;
        case ResultKind::Curvature:  // of the P-M sweeps only the limit strain shapes a curve
            add({kPmSweepControls.ecu});
            break;
    }
    return {all.begin(), all.end()};
}

}  // namespace

std::map<std::string, std::string> texts_read_by(ResultKind kind, const FormInputs& in) {
    std::map<std::string, std::string> texts;
    for (const std::string& control : controls_read_by(kind, in)) texts[control] = in.text(control);
    return texts;
}

}  // namespace zelqor
