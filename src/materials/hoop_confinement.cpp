#include "materials/hoop_confinement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// One box: its label (a circle's CoreX has its own), whether it holds a whole number, its range
// and the range in the user's words.
struct FieldSpec {
    HoopField field;
    const char* label;
    bool integer;
    double least;
    double most;
    const char* allowed;
};

constexpr const char* kLength = ZTR_NOOP("materials", "应为 1 到 100000 之间的数（单位 mm）");

const std::vector<FieldSpec>& specs() {
    static const std::vector<FieldSpec> all = {
        {HoopField::CoreX, ZTR_NOOP("materials", "核心宽度bc(mm)"), false, 1, 1e5, kLength},
        {HoopField::CoreY, ZTR_NOOP("materials", "核心高度dc(mm)"), false, 1, 1e5, kLength},
        {HoopField::BarsX, ZTR_NOOP("materials", "X向每边纵筋根数（含角筋）"), true, 2, 10000,
         ZTR_NOOP("materials", "应为 2 到 10000 之间的整数（两端的角筋也计入）")},
        {HoopField::BarsY, ZTR_NOOP("materials", "Y向每边纵筋根数（含角筋）"), true, 2, 10000,
         ZTR_NOOP("materials", "应为 2 到 10000 之间的整数（两端的角筋也计入）")},
        {HoopField::BarDiameter, ZTR_NOOP("materials", "纵筋直径(mm)"), false, 1, 1e5, kLength},
        {HoopField::BarsArea, ZTR_NOOP("materials", "纵筋总面积As(mm²)"), false, 0, 1e10,
         ZTR_NOOP("materials", "应为 0 到 1e10 之间的数（单位 mm²）")},
        {HoopField::HoopDiameter, ZTR_NOOP("materials", "箍筋直径(mm)"), false, 1, 1e5, kLength},
        {HoopField::Spacing, ZTR_NOOP("materials", "箍筋间距s(mm)"), false, 1, 1e5, kLength},
        {HoopField::LegsX, ZTR_NOOP("materials", "X向箍筋肢数"), true, 2, 10000,
         ZTR_NOOP("materials", "应为 2 到 10000 之间的整数（一个封闭箍筋在每个方向有 2 肢）")},
        {HoopField::LegsY, ZTR_NOOP("materials", "Y向箍筋肢数"), true, 2, 10000,
         ZTR_NOOP("materials", "应为 2 到 10000 之间的整数（一个封闭箍筋在每个方向有 2 肢）")},
        {HoopField::YieldStrength, ZTR_NOOP("materials", "箍筋屈服强度fyh(MPa)"), false, 1, 1e4,
         ZTR_NOOP("materials", "应为 1 到 10000 之间的数（单位 MPa）")},
    };
    return all;
}

const FieldSpec& spec(HoopField field) {
    return *std::find_if(specs().begin(), specs().end(),
                         [field](const FieldSpec& s) { return s.field == field; });
}

bool circular(HoopForm form) { return form != HoopForm::Rectangular; }

[[noreturn]] void refuse(const HoopTexts& t, HoopField field, const std::string& allowed) {
    throw InputError(text::fill(
        text::tr_text("materials", "“%1”为 %2，超出允许范围：%3。"),
        {hoop_field_label(field, t.form), std::string(trim_blanks(t.text(field))), allowed}));
}

// The boxes' values, each within its range (0 for a box the form does not read).
struct HoopValues {
    double core_x, core_y, bars_x, bars_y, bar_d, bars_area, hoop_d, spacing, legs_x, legs_y, fyh;
};

HoopValues read_values(const HoopTexts& t) {
    std::array<double, kHoopFieldCount> read{};  // in the order of HoopField
    for (HoopField field : hoop_fields(t.form)) {
        const FieldSpec& s = spec(field);
        const std::string label = hoop_field_label(field, t.form);
        const double value =
            s.integer ? parse_int(t.text(field), label) : parse_real(t.text(field), label);
        if (value < s.least || value > s.most)
            refuse(t, field, text::tr_text("materials", s.allowed));
        read[static_cast<size_t>(field)] = value;
    }
    return {read[0], read[1], read[2], read[3], read[4], read[5],
            read[6], read[7], read[8], read[9], read[10]};
}

std::string mm(double value) { return format_significant(value, 4); }

// The clear distance between adjacent bars along a face of the core: the bars' centres lie
// inside the hoop (half a hoop and half a bar in from its centre line), evenly spaced.
double bars_clear_distance(double core, double bars, const HoopValues& v) {
    return (core - v.hoop_d - v.bar_d) / (bars - 1) - v.bar_d;
}

}  // namespace

std::string& HoopTexts::text(HoopField field) {
    switch (field) {
        case HoopField::CoreX: return core_x;
        case HoopField::CoreY: return core_y;
        case HoopField::BarsX: return bars_x;
        case HoopField::BarsY: return bars_y;
        case HoopField::BarDiameter: return bar_d;
        case HoopField::BarsArea: return bars_area;
        case HoopField::HoopDiameter: return hoop_d;
        case HoopField::Spacing: return spacing;
        case HoopField::LegsX: return legs_x;
        case HoopField::LegsY: return legs_y;
        case HoopField::YieldStrength: return fyh;
    }
    return fyh;  // not reached: every field is listed
}

const std::string& HoopTexts::text(HoopField field) const {
    return const_cast<HoopTexts*>(this)->text(field);
}

std::vector<HoopField> hoop_fields(HoopForm form) {
    if (circular(form)) {
        return {HoopField::CoreX, HoopField::BarsArea, HoopField::HoopDiameter, HoopField::Spacing,
                HoopField::YieldStrength};
    }
    std::vector<HoopField> all;
    for (const FieldSpec& s : specs()) all.push_back(s.field);
    return all;
}

std::string hoop_field_label(HoopField field, HoopForm form) {
    if (field == HoopField::CoreX && circular(form))
        return text::tr_text("materials", "核心直径ds(mm)");
    return text::tr_text("materials", spec(field).label);
}

HoopConfinement hoop_confinement(const HoopTexts& t) {
    const HoopValues v = read_values(t);
    HoopConfinement c;
    c.clear_spacing = v.spacing - v.hoop_d;
    if (!(c.clear_spacing > 0)) {
        refuse(t, HoopField::Spacing,
               text::fill(text::tr_text("materials", "应大于箍筋直径（%1 mm），相邻的箍筋才不重叠"),
                          {mm(v.hoop_d)}));
    }
    const double bar_area = std::numbers::pi * v.hoop_d * v.hoop_d / 4;
    const double core_area =
        circular(t.form) ? std::numbers::pi * v.core_x * v.core_x / 4 : v.core_x * v.core_y;
    c.rho_cc = v.bars_area / core_area;
    if (!(c.rho_cc < 1)) {
        refuse(t, HoopField::BarsArea,
               text::fill(text::tr_text("materials", "应小于核心的面积（%1 mm²）"),
                          {format_significant(core_area, 6)}));
    }
    // The hoops' arches along the column: the core between two hoops narrows by s'/4 on every
    // side at mid-height.
    double between_hoops = 0.0;
    if (circular(t.form)) {
        const double arch = 1 - c.clear_spacing / (2 * v.core_x);
        between_hoops = t.form == HoopForm::Spiral ? arch : arch * arch;
        c.rho_x = c.rho_y = 4 * bar_area / (v.core_x * v.spacing);
    } else {
        c.bars_clear_x = bars_clear_distance(v.core_x, v.bars_x, v);
        c.bars_clear_y = bars_clear_distance(v.core_y, v.bars_y, v);
        for (const auto& [field, clear] : {std::pair{HoopField::BarsX, c.bars_clear_x},
                                           std::pair{HoopField::BarsY, c.bars_clear_y}}) {
            if (!(clear > 0)) {
                refuse(t, field,
                       text::fill(text::tr_text(
                                      "materials",
                                      "相邻纵筋的净距为 %1 mm，应大于 0：纵筋太多或太粗，放不下"),
                                  {mm(clear)}));
            }
        }
        const double sum_squares = 2 * (v.bars_x - 1) * c.bars_clear_x * c.bars_clear_x +
                                   2 * (v.bars_y - 1) * c.bars_clear_y * c.bars_clear_y;
        c.arching = sum_squares / (6 * v.core_x * v.core_y);
        if (!(c.arching < 1)) {
            refuse(
                t, HoopField::BarsX,
                text::fill(text::tr_text(
                               "materials",
                               "纵筋之间的拱形未约束区 Σw'²/6 占满了核心（%1 倍）：应增加纵筋根数"),
                           {format_significant(c.arching, 3)}));
        }
        between_hoops =
            (1 - c.clear_spacing / (2 * v.core_x)) * (1 - c.clear_spacing / (2 * v.core_y));
        c.rho_x = v.legs_x * bar_area / (v.spacing * v.core_y);
        c.rho_y = v.legs_y * bar_area / (v.spacing * v.core_x);
    }
    const double least_core = circular(t.form) ? v.core_x : std::min(v.core_x, v.core_y);
    if (!(c.clear_spacing < 2 * least_core) || !(between_hoops > 0)) {
        refuse(
            t, HoopField::Spacing,
            text::fill(
                text::tr_text(
                    "materials",
                    "箍筋净距 s' 应小于核心最小尺寸的两倍（%1 mm），否则两道箍筋之间没有受约束的核心"),
                {mm(2 * least_core)}));
    }
    c.ke = (1 - c.arching) * between_hoops / (1 - c.rho_cc);
    const double share = circular(t.form) ? 0.5 : 1.0;
    c.flx = share * c.ke * c.rho_x * v.fyh;
    c.fly = share * c.ke * c.rho_y * v.fyh;
    c.fl = std::min(c.flx, c.fly);
    return c;
}

std::string confining_stress_text(const HoopConfinement& c) { return format_significant(c.fl, 4); }

}  // namespace zelqor
