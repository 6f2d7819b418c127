#include "input/column_input.h"

#include "model/input.h"

namespace zelqor {

ColumnInput read_column_input(const FormInputs& in) {
    ColumnInput c;
    c.texts = in;
    c.section = Checked<SectionVars>::of([&] {
        SectionVars v;
        INPUT(in, v);
        return v;
    });
    c.NPM = Checked<int>::of([&] { return read_npm(in); });
    c.pm_sweep = Checked<SweepSettings>::of([&] { return read_pm_sweep(in); });
    c.NMM = Checked<int>::of([&] { return read_nmm(in); });
    c.mm_sweep = Checked<SweepSettings>::of([&] { return read_mm_sweep(in); });
    c.level = Checked<double>::of([&] { return in.real("Edit30"); });
    c.level_band = Checked<double>::of([&] { return in.real("Edit64"); });
    return c;
}

}  // namespace zelqor
