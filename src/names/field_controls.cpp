#include "names/field_controls.h"

#include <array>

#include "text/input_error.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// The control name of every input field, in the order of Field: the name the window gives its
// box, `--set` and section files use.
struct FieldControl {
    Field field;
    const char* control;
};

const std::array<FieldControl, kFieldCount>& field_controls() {
    static const std::array<FieldControl, kFieldCount> controls = {{
        {Field::SectionType, "ComboBox1"},
        {Field::SectionWidth, "Edit1"},
        {Field::SectionDepth, "Edit2"},
        {Field::CoverOrWall, "Edit3"},
        {Field::PlateThicknessY, "Edit41"},
        {Field::NetConcrete, "CheckBox1"},
        {Field::MeshDivisionsX, "Edit12"},
        {Field::MeshDivisionsY, "Edit13"},
        {Field::XBarRows, "Edit5"},
        {Field::XBarsPerRow, "Edit6"},
        {Field::XBarDiameter, "Edit7"},
        {Field::YBarRows, "Edit4"},
        {Field::YBarsPerRow, "Edit8"},
        {Field::YBarDiameter, "Edit9"},
        {Field::CornerBars, "Edit10"},
        {Field::CornerBarDiameter, "Edit11"},
        {Field::ShapeYDepth, "Edit42"},
        {Field::ShapeYFlangeWidth, "Edit43"},
        {Field::ShapeYFlangeThickness, "Edit44"},
        {Field::ShapeYWebThickness, "Edit45"},
        {Field::ShapeXDepth, "Edit46"},
        {Field::ShapeXFlangeWidth, "Edit47"},
        {Field::ShapeXFlangeThickness, "Edit48"},
        {Field::ShapeXWebThickness, "Edit49"},
        {Field::FlangeDivisions, "Edit50"},
        {Field::WebDivisions, "Edit51"},
        {Field::EdgeConcreteLaw, "ComboBox2"},
        {Field::EdgeConcreteGrade, "ComboBox8"},
        {Field::EdgeConcreteBasis, "ComboBox9"},
        {Field::EdgeConcreteFc, "Edit14"},
        {Field::EdgeConcreteE0, "Edit15"},
        {Field::EdgeConcreteFcu, "Edit17"},
        {Field::EdgeConcreteEcu, "Edit16"},
        {Field::EdgeConcreteTag, "Edit68"},
        {Field::EdgeConcreteFcuk, "Edit73"},
        {Field::EdgeConcreteConfining, "Edit74"},
        {Field::EdgeConcreteEc, "Edit75"},
        {Field::EdgeConcreteConfinedEcu, "Edit76"},
        {Field::Core1ConcreteLaw, "ComboBox3"},
        {Field::Core1ConcreteGrade, "ComboBox10"},
        {Field::Core1ConcreteBasis, "ComboBox11"},
        {Field::Core1ConcreteFc, "Edit18"},
        {Field::Core1ConcreteE0, "Edit19"},
        {Field::Core1ConcreteFcu, "Edit21"},
        {Field::Core1ConcreteEcu, "Edit20"},
        {Field::Core1ConcreteTag, "Edit69"},
        {Field::Core1ConcreteFcuk, "Edit77"},
        {Field::Core1ConcreteConfining, "Edit78"},
        {Field::Core1ConcreteEc, "Edit79"},
        {Field::Core1ConcreteConfinedEcu, "Edit80"},
        {Field::Core2ConcreteLaw, "ComboBox4"},
        {Field::Core2ConcreteGrade, "ComboBox12"},
        {Field::Core2ConcreteBasis, "ComboBox13"},
        {Field::Core2ConcreteFc, "Edit22"},
        {Field::Core2ConcreteE0, "Edit23"},
        {Field::Core2ConcreteFcu, "Edit25"},
        {Field::Core2ConcreteEcu, "Edit24"},
        {Field::Core2ConcreteTag, "Edit70"},
        {Field::Core2ConcreteFcuk, "Edit81"},
        {Field::Core2ConcreteConfining, "Edit82"},
        {Field::Core2ConcreteEc, "Edit83"},
        {Field::Core2ConcreteConfinedEcu, "Edit84"},
        {Field::BarLaw, "ComboBox5"},
        {Field::BarGrade, "ComboBox14"},
        {Field::BarBasis, "ComboBox15"},
        {Field::BarEs, "Edit26"},
        {Field::BarFy, "Edit27"},
        {Field::BarTag, "Edit71"},
        {Field::BarHardening, "Edit85"},
        {Field::BarFractureStrain, "Edit86"},
        {Field::SteelLaw, "ComboBox6"},
        {Field::SteelGrade, "ComboBox16"},
        {Field::SteelBasis, "ComboBox17"},
        {Field::SteelEs, "Edit28"},
        {Field::SteelFy, "Edit29"},
        {Field::SteelTag, "Edit72"},
        {Field::SteelHardening, "Edit87"},
        {Field::SteelFractureStrain, "Edit88"},
        {Field::PmLimitStrain, "Edit32"},
        {Field::PmAxialIntervals, "Edit33"},
        {Field::PmSweeps, "Edit52"},
        {Field::PmSweepIntervals, "Edit53"},
        {Field::PmRangeFactor, "Edit60"},
        {Field::MmAxialLevel, "Edit30"},
        {Field::MmReferenceCurve, "ComboBox7"},
        {Field::MmLimitStrain, "Edit34"},
        {Field::MmAngleIntervals, "Edit35"},
        {Field::MmForceBand, "Edit64"},
        {Field::MmSweeps, "Edit61"},
        {Field::MmSweepIntervals, "Edit62"},
        {Field::MmRangeFactor, "Edit63"},
        {Field::ForceColumnP, "Edit54"},
        {Field::ForceFactorP, "Edit57"},
        {Field::ForceColumnMx, "Edit55"},
        {Field::ForceFactorMx, "Edit58"},
        {Field::ForceColumnMy, "Edit56"},
        {Field::ForceFactorMy, "Edit59"},
        {Field::ViewScaleX, "Edit65"},
        {Field::ViewScaleY, "Edit66"},
        {Field::ViewScaleZ, "Edit67"},
        {Field::DesignCode, "DesignCodeSelector"},
        {Field::SeismicGrade, "SeismicGradeSelector"},
        {Field::StructureType, "StructureTypeSelector"},
        {Field::ColumnPosition, "ColumnPositionSelector"},
        {Field::SeismicCombinations, "SeismicCombinationsEdit"},
        {Field::OpenSeesMaterials, "CheckBox2"},
        {Field::OpenSees3d, "CheckBox3"},
        {Field::OpenSeesGj, "Edit89"},
    }};
    return controls;
}

[[noreturn]] void refuse_unknown_control(const std::string& control) {
    throw InputError(text::fill(
        text::tr_text(
            "names",
            "没有名为%1的输入控件：应为窗口上输入控件的名称（区分大小写），例如 Edit1、ComboBox1。"),
        {quote_text(control)}));
}

}  // namespace

const std::string& control_name(Field f) {
    static const std::array<std::string, kFieldCount> names = [] {
        std::array<std::string, kFieldCount> all;
        for (const FieldControl& c : field_controls()) all[field_index(c.field)] = c.control;
        return all;
    }();
    return names[field_index(f)];
}

std::optional<Field> find_field(std::string_view control) {
    for (const FieldControl& c : field_controls()) {
        if (control == c.control) return c.field;
    }
    return std::nullopt;
}

const std::string& control_text(const FormInputs& inputs, const std::string& control) {
    const std::optional<Field> f = find_field(control);
    if (!f) refuse_unknown_control(control);
    return inputs.text(*f);
}

void set_control_text(FormInputs& inputs, const std::string& control, const std::string& text) {
    const std::optional<Field> f = find_field(control);
    if (!f) refuse_unknown_control(control);
    inputs.set(*f, text);
}

}  // namespace zelqor
