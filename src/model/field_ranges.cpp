#include "model/field_ranges.h"

#include <map>

#include "text/translate.h"

namespace zelqor {

namespace {

// Lengths in mm: a section from 1 mm to 100 m; covers, thicknesses, diameters and steel sizes
// from 0 to 100 m.
constexpr FieldRange kSectionSize{1, 1e5, false,
                                  ZTR_NOOP("model", "应为 1 到 100000 之间的数（单位 mm）")};
constexpr FieldRange kLength{0, 1e5, false,
                             ZTR_NOOP("model", "应为 0 到 100000 之间的数（单位 mm）")};
// Stresses in MPa, strains as ratios (positive numbers: the laws apply the sign).
constexpr FieldRange kStrength{0, 1e4, true,
                               ZTR_NOOP("model", "应为大于 0、不超过 10000 的数（单位 MPa）")};
constexpr FieldRange kUltimateStrength{0, 1e4, false,
                                       ZTR_NOOP("model", "应为 0 到 10000 之间的数（单位 MPa）")};
constexpr FieldRange kModulus{0, 1e7, true,
                              ZTR_NOOP("model", "应为大于 0、不超过 10000000 的数（单位 MPa）")};
constexpr FieldRange kStrain{0, 1, true,
                             ZTR_NOOP("model", "应为大于 0、不超过 1 的数（应变，取正值）")};
// The grade of the code's curve: its formulas hold up to C80 (n from 2 down to 1.5).
constexpr FieldRange kGrade{
    0, 80, true, ZTR_NOOP("model", "应为大于 0、不超过 80 的数（单位 MPa，规范曲线适用至 C80）")};
// A confining stress may be 0 (unconfined); a hardening ratio from 0 (none) to 1.
constexpr FieldRange kConfining{0, 1e4, false,
                                ZTR_NOOP("model", "应为 0 到 10000 之间的数（单位 MPa）")};
constexpr FieldRange kHardening{0, 1, false, ZTR_NOOP("model", "应为 0 到 1 之间的数")};
// The number of axial intervals: one point (NPM 0) is no curve. (The search settings K, N, λ
// and εcu are bounded where the searches read them.)
constexpr FieldRange kAxialDivisions{
    1, 1e6, false, ZTR_NOOP("model", "应为 1 到 1000000 之间的整数（1 只给出纯拉、纯压两个端点）")};
// Forces in kN and factors.
constexpr FieldRange kAxialLevel{-1e12, 1e12, false,
                                 ZTR_NOOP("model", "应为 -1e12 到 1e12 之间的数（单位 kN）")};
constexpr FieldRange kAxialBand{0, 1e12, false,
                                ZTR_NOOP("model", "应为 0 到 1e12 之间的数（单位 kN）")};
constexpr FieldRange kForceFactor{-1e6, 1e6, false,
                                  ZTR_NOOP("model", "应为 -1000000 到 1000000 之间的数")};
constexpr FieldRange kAxisFactor{0, 1e6, true,
                                 ZTR_NOOP("model", "应为大于 0、不超过 1000000 的数")};
// A check box; a torsional stiffness in N·mm² (a 100 m square of steel is below 1e24).
constexpr FieldRange kCheckBox{0, 1, false, ZTR_NOOP("model", "只能是 0（不勾选）或 1（勾选）")};
constexpr FieldRange kTorsionStiffness{
    0, 1e30, true, ZTR_NOOP("model", "应为大于 0、不超过 1e30 的数（单位 N·mm²）")};

const std::map<std::string, FieldRange>& ranges() {
    static const std::map<std::string, FieldRange> table = {
        {"Edit1", kSectionSize},
        {"Edit2", kSectionSize},
        {"Edit3", kLength},
        {"Edit41", kLength},
        {"Edit7", kLength},
        {"Edit9", kLength},
        {"Edit11", kLength},
        {"Edit42", kLength},
        {"Edit43", kLength},
        {"Edit44", kLength},
        {"Edit45", kLength},
        {"Edit46", kLength},
        {"Edit47", kLength},
        {"Edit48", kLength},
        {"Edit49", kLength},
        {"Edit14", kStrength},
        {"Edit18", kStrength},
        {"Edit22", kStrength},
        {"Edit15", kStrain},
        {"Edit19", kStrain},
        {"Edit23", kStrain},
        {"Edit17", kUltimateStrength},
        {"Edit21", kUltimateStrength},
        {"Edit25", kUltimateStrength},
        {"Edit16", kStrain},
        {"Edit20", kStrain},
        {"Edit24", kStrain},
        {"Edit26", kModulus},
        {"Edit28", kModulus},
        {"Edit27", kStrength},
        {"Edit29", kStrength},
        {"Edit73", kGrade},
        {"Edit77", kGrade},
        {"Edit81", kGrade},
        {"Edit74", kConfining},
        {"Edit78", kConfining},
        {"Edit82", kConfining},
        {"Edit75", kModulus},
        {"Edit79", kModulus},
        {"Edit83", kModulus},
        {"Edit76", kStrain},
        {"Edit80", kStrain},
        {"Edit84", kStrain},
        {"Edit85", kHardening},
        {"Edit87", kHardening},
        {"Edit86", kStrain},
        {"Edit88", kStrain},
        {"Edit33", kAxialDivisions},
        {"Edit30", kAxialLevel},
        {"Edit64", kAxialBand},
        {"Edit57", kForceFactor},
        {"Edit58", kForceFactor},
        {"Edit59", kForceFactor},
        {"Edit65", kAxisFactor},
        {"Edit66", kAxisFactor},
        {"Edit67", kAxisFactor},
        {"CheckBox1", kCheckBox},
        {"CheckBox2", kCheckBox},
        {"CheckBox3", kCheckBox},
        {"Edit89", kTorsionStiffness},
    };
    return table;
}

}  // namespace

const FieldRange* field_range(const std::string& control) {
    const auto it = ranges().find(control);
    return it == ranges().end() ? nullptr : &it->second;
}

bool in_range(double value, const FieldRange& range) {
    const bool above_least = range.least_excluded ? value > range.least : value >= range.least;
    return above_least && value <= range.most;
}

}  // namespace zelqor
