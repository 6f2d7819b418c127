#include "model/field_ranges.h"

#include <map>

#include "model/section_kinds.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// Lengths in mm: a section from 1 mm to 100 m; a cover from 0 (bar centres on the faces, or a
// plain concrete column) to 100 m; bar diameters, steel plates, tube walls and the sizes of the
// steel shapes from 1 mm (no bar is thinner, no plate or wall thinner) to 100 m.
constexpr FieldRange kSectionSize{1, 1e5, false,
                                  ZTR_NOOP("model", "应为 1 到 100000 之间的数（单位 mm）")};
constexpr FieldRange kCover{0, 1e5, false,
                            ZTR_NOOP("model", "应为 0 到 100000 之间的数（单位 mm）")};
constexpr FieldRange kSteelSize{
    1, 1e5, false,
    ZTR_NOOP("model", "应为 1 到 100000 之间的数（单位 mm；钢筋直径、钢板和钢管壁厚不小于 1 mm）")};
// Stresses in MPa, strains as ratios (positive numbers: the laws apply the sign). The least
// values lie below every concrete and steel: a strength of 1 MPa, a modulus of 1000 MPa, a peak
// or ultimate strain of 0.0001.
constexpr FieldRange kStrength{1, 1e4, false,
                               ZTR_NOOP("model", "应为 1 到 10000 之间的数（单位 MPa）")};
constexpr FieldRange kUltimateStrength{0, 1e4, false,
                                       ZTR_NOOP("model", "应为 0 到 10000 之间的数（单位 MPa）")};
constexpr FieldRange kModulus{1000, 1e7, false,
                              ZTR_NOOP("model", "应为 1000 到 10000000 之间的数（单位 MPa）")};
constexpr FieldRange kStrain{1e-4, 1, false,
                             ZTR_NOOP("model", "应为 0.0001 到 1 之间的数（应变，取正值）")};
// The grade of the code's curve: the code's grades run from C15 to C80 (n from 2 down to 1.5).
constexpr FieldRange kGrade{
    15, 80, false,
    ZTR_NOOP("model", "应为 15 到 80 之间的数（单位 MPa，规范曲线适用于 C15 至 C80）")};
// A confining stress above 0 (Mander's law bounds it by 0.3 fc besides, law_table.cpp); a
// hardening ratio from 0 (none) to 1.
constexpr FieldRange kConfining{0, 1e4, true,
                                ZTR_NOOP("model", "应为大于 0、不超过 10000 的数（单位 MPa）")};
constexpr FieldRange kHardening{0, 1, false, ZTR_NOOP("model", "应为 0 到 1 之间的数")};
// The number of axial intervals: one point (NPM 0) is no curve. (The search settings K, N and
// εcu are bounded where the searches read them.)
constexpr FieldRange kAxialDivisions{
    1, 1e6, false, ZTR_NOOP("model", "应为 1 到 1000000 之间的整数（1 只给出纯拉、纯压两个端点）")};
// The range factor λ of a search's first sweep: below 0.01 the sweep covers nothing of the
// section, and the doublings that widen it (at most 60) would have to make up what λ lacks.
constexpr FieldRange kExtension{0.01, 1e12, false,
                                ZTR_NOOP("model", "应为不小于 0.01、不大于 1e12 的正数")};
// Forces in kN and factors.
constexpr FieldRange kAxialLevel{-1e12, 1e12, false,
                                 ZTR_NOOP("model", "应为 -1e12 到 1e12 之间的数（单位 kN）")};
constexpr FieldRange kAxialBand{0, 1e12, false,
                                ZTR_NOOP("model", "应为 0 到 1e12 之间的数（单位 kN）")};
constexpr FieldRange kForceFactor{-1e6, 1e6, false,
                                  ZTR_NOOP("model", "应为 -1000000 到 1000000 之间的数")};
constexpr FieldRange kAxisFactor{0, 1e6, true,
                                 ZTR_NOOP("model", "应为大于 0、不超过 1000000 的数")};
// A check box; a torsional stiffness in N·mm², from that of a 1 mm steel wire (about 1.1e4) to
// past that of a 100 m square of steel (below 1e24).
constexpr FieldRange kCheckBox{0, 1, false, ZTR_NOOP("model", "只能是 0（不勾选）或 1（勾选）")};
constexpr FieldRange kTorsionStiffness{
    1e4, 1e30, false, ZTR_NOOP("model", "应为 10000 到 1e30 之间的数（单位 N·mm²）")};

const std::map<Field, FieldRange>& ranges() {
    static const std::map<Field, FieldRange> table = {
        {Field::SectionWidth, kSectionSize},
        {Field::SectionDepth, kSectionSize},
        {Field::CoverOrWall, kCover},
        {Field::PlateThicknessY, kSteelSize},
        {Field::XBarDiameter, kSteelSize},
        {Field::YBarDiameter, kSteelSize},
        {Field::CornerBarDiameter, kSteelSize},
        {Field::ShapeYDepth, kSteelSize},
        {Field::ShapeYFlangeWidth, kSteelSize},
        {Field::ShapeYFlangeThickness, kSteelSize},
        {Field::ShapeYWebThickness, kSteelSize},
        {Field::ShapeXDepth, kSteelSize},
        {Field::ShapeXFlangeWidth, kSteelSize},
        {Field::ShapeXFlangeThickness, kSteelSize},
        {Field::ShapeXWebThickness, kSteelSize},
        {Field::EdgeConcreteFc, kStrength},
        {Field::Core1ConcreteFc, kStrength},
        {Field::Core2ConcreteFc, kStrength},
        {Field::EdgeConcreteE0, kStrain},
        {Field::Core1ConcreteE0, kStrain},
        {Field::Core2ConcreteE0, kStrain},
        {Field::EdgeConcreteFcu, kUltimateStrength},
        {Field::Core1ConcreteFcu, kUltimateStrength},
        {Field::Core2ConcreteFcu, kUltimateStrength},
        {Field::EdgeConcreteEcu, kStrain},
        {Field::Core1ConcreteEcu, kStrain},
        {Field::Core2ConcreteEcu, kStrain},
        {Field::BarEs, kModulus},
        {Field::SteelEs, kModulus},
        {Field::BarFy, kStrength},
        {Field::SteelFy, kStrength},
        {Field::EdgeConcreteFcuk, kGrade},
        {Field::Core1ConcreteFcuk, kGrade},
        {Field::Core2ConcreteFcuk, kGrade},
        {Field::EdgeConcreteConfining, kConfining},
        {Field::Core1ConcreteConfining, kConfining},
        {Field::Core2ConcreteConfining, kConfining},
        {Field::EdgeConcreteEc, kModulus},
        {Field::Core1ConcreteEc, kModulus},
        {Field::Core2ConcreteEc, kModulus},
        {Field::EdgeConcreteConfinedEcu, kStrain},
        {Field::Core1ConcreteConfinedEcu, kStrain},
        {Field::Core2ConcreteConfinedEcu, kStrain},
        {Field::BarHardening, kHardening},
        {Field::SteelHardening, kHardening},
        {Field::BarFractureStrain, kStrain},
        {Field::SteelFractureStrain, kStrain},
        {Field::PmAxialIntervals, kAxialDivisions},
        {Field::PmRangeFactor, kExtension},
        {Field::MmRangeFactor, kExtension},
        {Field::MmAxialLevel, kAxialLevel},
        {Field::MmForceBand, kAxialBand},
        {Field::ForceFactorP, kForceFactor},
        {Field::ForceFactorMx, kForceFactor},
        {Field::ForceFactorMy, kForceFactor},
        {Field::ViewScaleX, kAxisFactor},
        {Field::ViewScaleY, kAxisFactor},
        {Field::ViewScaleZ, kAxisFactor},
        {Field::NetConcrete, kCheckBox},
        {Field::OpenSeesMaterials, kCheckBox},
        {Field::OpenSees3d, kCheckBox},
        {Field::OpenSeesGj, kTorsionStiffness},
    };
    return table;
}

}  // namespace

const FieldRange* field_range(Field f) {
    const auto it = ranges().find(f);
    return it == ranges().end() ? nullptr : &it->second;
}

const FieldRange* field_range(Field f, int sec_type) {
    const SectionKind* kind = find_section_kind(sec_type);
    if (f == Field::CoverOrWall && kind != nullptr && kind->steel_wall) return &kSteelSize;
    return field_range(f);
}

bool in_range(double value, const FieldRange& range) {
    const bool above_least = range.least_excluded ? value > range.least : value >= range.least;
    return above_least && value <= range.most;
}

}  // namespace zelqor
