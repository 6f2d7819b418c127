#include "input/settings.h"

#include <string>

#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// The analysis settings sit on the curve pages, whose labels do not change with the section type.
[[noreturn]] void refuse(const FormInputs& in, Field field, const std::string& allowed) {
    throw InputError(text::fill(text::tr_text("input", "“%1”为 %2，超出允许范围：%3。"),
                                {field_label(field, 1), trim_blanks(in.text(field)), allowed}));
}

int read_count(const FormInputs& in, Field field, int least, int most) {
    const int value = in.integer(field);
    if (value < least || value > most) {
        refuse(in, field,
               text::fill(text::tr_text("input", "应为 %1 到 %2 之间的整数"),
                          {format_int(least), format_int(most)}));
    }
    return value;
}

SweepSettings read_sweep(const FormInputs& in, const SweepFields& c, int least_n) {
    SweepSettings s;
    s.K = read_count(in, c.K, 1, kMaxSweeps);
    s.N = read_count(in, c.N, least_n, kMaxSweepIntervals);
    s.lambda = in.real(c.lambda);  // its range: field_ranges.cpp
    // Compression is negative: the outline's most compressed point of every trial plane is put at
    // εcu.
    s.ecu = in.real(c.ecu);
    if (!(s.ecu < 0 && s.ecu >= kLeastUltimateStrain)) {
        refuse(in, c.ecu, text::tr_text("input", "应为 -0.1 到 0 之间的负数（压应变为负）"));
    }
    return s;
}

}  // namespace

int read_npm(const FormInputs& in) {
    return read_count(in, Field::PmAxialIntervals, 1, kMaxCurveIntervals);
}
int read_nmm(const FormInputs& in) {
    return read_count(in, Field::MmAngleIntervals, 1, kMaxCurveIntervals);
}

SweepSettings read_pm_sweep(const FormInputs& in) { return read_sweep(in, kPmSweepFields, 1); }

SweepSettings read_mm_sweep(const FormInputs& in) { return read_sweep(in, kMmSweepFields, 3); }

}  // namespace zelqor
