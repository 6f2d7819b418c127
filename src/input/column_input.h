#pragma once
#include "input/checked.h"
#include "input/settings.h"
#include "model/form_inputs.h"
#include "model/section_model.h"

namespace zelqor {

// Everything the user states about one column, converted and checked once from the form texts:
// the section (kind, dimensions, bars, mesh counts), the analysis settings and the Mx-My page's
// level and band. Each part holds its value or the refusal its texts gave (Checked), so a chain
// reads the parts it uses, in its own order, and fails with the message it always gave; a bad
// text in a part it does not use never stops it. Control names end here: the chains, the
// commands and the report work from this value.
struct ColumnInput {
    FormInputs texts;  // the texts it was read from, as typed (the report prints them)

    Checked<SectionVars> section;  // SEC_TYPE and the variables that kind reads (INPUT)
    Checked<int> NPM;              // P-M axial intervals
    Checked<SweepSettings> pm_sweep;
    Checked<int> NMM;  // Mx-My angle intervals
    Checked<SweepSettings> mm_sweep;
    Checked<double> level;       // the Mx-My page's axial level (kN)
    Checked<double> level_band;  // the band of forces drawn around that level (kN)

    // The P-M and Mx-My settings: the count first, then the sweep, as the pages list them.
    PmSettings pm() const { return {NPM.get(), pm_sweep.get()}; }
    MmSettings mm() const { return {NMM.get(), mm_sweep.get()}; }
};

ColumnInput read_column_input(const FormInputs& in);

}  // namespace zelqor
