#pragma once
#include <cstddef>
#include <iosfwd>

namespace zelqor {

// Every input field of the column, by what it holds. The core names a field by this identifier;
// its default text, label, meaning, unit and kind are one row of form_fields()
// (model/form_inputs.cpp), in this order, its range is field_range(Field), and its control name
// (the window's object name, the key of `--set` and of a section file) is at the edge, in
// names/field_controls.cpp. A new field is a name in this list, its row there and its control
// name at the edge.
#define ZELQOR_FIELDS(X)        \
    X(SectionType)              \
    X(SectionWidth)             \
    X(SectionDepth)             \
    X(CoverOrWall)              \
    X(PlateThicknessY)          \
    X(NetConcrete)              \
    X(MeshDivisionsX)           \
    X(MeshDivisionsY)           \
    X(XBarRows)                 \
    X(XBarsPerRow)              \
    X(XBarDiameter)             \
    X(YBarRows)                 \
    X(YBarsPerRow)              \
    X(YBarDiameter)             \
    X(CornerBars)               \
    X(CornerBarDiameter)        \
    X(ShapeYDepth)              \
    X(ShapeYFlangeWidth)        \
    X(ShapeYFlangeThickness)    \
    X(ShapeYWebThickness)       \
    X(ShapeXDepth)              \
    X(ShapeXFlangeWidth)        \
    X(ShapeXFlangeThickness)    \
    X(ShapeXWebThickness)       \
    X(FlangeDivisions)          \
    X(WebDivisions)             \
    X(EdgeConcreteLaw)          \
    X(EdgeConcreteGrade)        \
    X(EdgeConcreteBasis)        \
    X(EdgeConcreteFc)           \
    X(EdgeConcreteE0)           \
    X(EdgeConcreteFcu)          \
    X(EdgeConcreteEcu)          \
    X(EdgeConcreteTag)          \
    X(EdgeConcreteFcuk)         \
    X(EdgeConcreteConfining)    \
    X(EdgeConcreteEc)           \
    X(EdgeConcreteConfinedEcu)  \
    X(Core1ConcreteLaw)         \
    X(Core1ConcreteGrade)       \
    X(Core1ConcreteBasis)       \
    X(Core1ConcreteFc)          \
    X(Core1ConcreteE0)          \
    X(Core1ConcreteFcu)         \
    X(Core1ConcreteEcu)         \
    X(Core1ConcreteTag)         \
    X(Core1ConcreteFcuk)        \
    X(Core1ConcreteConfining)   \
    X(Core1ConcreteEc)          \
    X(Core1ConcreteConfinedEcu) \
    X(Core2ConcreteLaw)         \
    X(Core2ConcreteGrade)       \
    X(Core2ConcreteBasis)       \
    X(Core2ConcreteFc)          \
    X(Core2ConcreteE0)          \
    X(Core2ConcreteFcu)         \
    X(Core2ConcreteEcu)         \
    X(Core2ConcreteTag)         \
    X(Core2ConcreteFcuk)        \
    X(Core2ConcreteConfining)   \
    X(Core2ConcreteEc)          \
    X(Core2ConcreteConfinedEcu) \
    X(BarLaw)                   \
    X(BarGrade)                 \
    X(BarBasis)                 \
    X(BarEs)                    \
    X(BarFy)                    \
    X(BarTag)                   \
    X(BarHardening)             \
    X(BarFractureStrain)        \
    X(SteelLaw)                 \
    X(SteelGrade)               \
    X(SteelBasis)               \
    X(SteelEs)                  \
    X(SteelFy)                  \
    X(SteelTag)                 \
    X(SteelHardening)           \
    X(SteelFractureStrain)      \
    X(PmLimitStrain)            \
    X(PmAxialIntervals)         \
    X(PmSweeps)                 \
    X(PmSweepIntervals)         \
    X(PmRangeFactor)            \
    X(MmAxialLevel)             \
    X(MmReferenceCurve)         \
    X(MmLimitStrain)            \
    X(MmAngleIntervals)         \
    X(MmForceBand)              \
    X(MmSweeps)                 \
    X(MmSweepIntervals)         \
    X(MmRangeFactor)            \
    X(ForceColumnP)             \
    X(ForceFactorP)             \
    X(ForceColumnMx)            \
    X(ForceFactorMx)            \
    X(ForceColumnMy)            \
    X(ForceFactorMy)            \
    X(ViewScaleX)               \
    X(ViewScaleY)               \
    X(ViewScaleZ)               \
    X(DesignCode)               \
    X(SeismicGrade)             \
    X(StructureType)            \
    X(ColumnPosition)           \
    X(SeismicCombinations)      \
    X(OpenSeesMaterials)        \
    X(OpenSees3d)               \
    X(OpenSeesGj)

enum class Field : unsigned char {
#define ZELQOR_FIELD_VALUE(name) name,
    ZELQOR_FIELDS(ZELQOR_FIELD_VALUE)
#undef ZELQOR_FIELD_VALUE
};

// The number of fields: Field values run from 0 to kFieldCount − 1.
inline constexpr std::size_t kFieldCount = [] {
    std::size_t count = 0;
#define ZELQOR_FIELD_COUNT(name) ++count;
    ZELQOR_FIELDS(ZELQOR_FIELD_COUNT)
#undef ZELQOR_FIELD_COUNT
    return count;
}();

inline constexpr std::size_t field_index(Field f) { return static_cast<std::size_t>(f); }

// The field's identifier as written here ("SectionWidth"), for the glossary.
const char* field_name(Field f);

// Writes the field's identifier (test messages, diagnostics).
std::ostream& operator<<(std::ostream& out, Field f);

// True for a selector: its text is the selected item's index (the kind in form_fields).
bool is_selector(Field f);
// True for a check box: its text is "1" when ticked, "0" when not (the kind in form_fields).
bool is_check_box(Field f);

}  // namespace zelqor
