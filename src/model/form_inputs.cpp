#include "model/form_inputs.h"

#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

#include "model/field_ranges.h"
#include "model/section_kinds.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/parse.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

const std::vector<FormField>& form_fields() {
    static const std::vector<FormField> fields = {
        // Page "截面输入": section panel.
        {Field::SectionType, "0", ZTR_NOOP("model", "截面类型"),
         "section type (item index: 0 = type 1 … 7 = type 8)", "", FieldKind::Selector},
        {Field::SectionWidth, "2200", ZTR_NOOP("model", "截面宽度B"),
         "section width B; diameter D of a circular section or tube", "mm"},
        {Field::SectionDepth, "2200", ZTR_NOOP("model", "截面宽度H"),
         "section depth H (rectangular sections)", "mm"},
        {Field::CoverOrWall, "40", ZTR_NOOP("model", "保护层厚度as"),
         "concrete cover to the bar centres; tube wall thickness of type 5", "mm"},
        {Field::PlateThicknessY, "40", ZTR_NOOP("model", "Y方向板厚"),
         "plate thickness of the rectangular tube (type 6)", "mm"},
        {Field::NetConcrete, "0", ZTR_NOOP("model", "扣除钢筋和型钢占用的混凝土"),
         "net concrete: take out the concrete the bars and steel shapes displace (1 = on)", "",
         FieldKind::CheckBox},
        {Field::MeshDivisionsX, "12", ZTR_NOOP("model", "X方向划分网格数量"),
         "mesh divisions along X; around the ring for circular sections", "count"},
        {Field::MeshDivisionsY, "12", ZTR_NOOP("model", "Y方向划分网格数量"),
         "mesh divisions along Y; along the radius for circular sections", "count"},
        {Field::XBarRows, "2", ZTR_NOOP("model", "X方向钢筋：排数"),
         "bars on the X faces: rows; ring bars: rings", "count"},
        {Field::XBarsPerRow, "12", ZTR_NOOP("model", "X方向钢筋：根数"),
         "bars on the X faces: bars per row; ring bars: bars per ring", "count"},
        {Field::XBarDiameter, "25", ZTR_NOOP("model", "X方向钢筋：直径"),
         "bars on the X faces (or ring bars): diameter", "mm"},
        {Field::YBarRows, "2", ZTR_NOOP("model", "Y方向钢筋：排数"), "bars on the Y faces: rows",
         "count"},
        {Field::YBarsPerRow, "12", ZTR_NOOP("model", "Y方向钢筋：根数"),
         "bars on the Y faces: bars per row", "count"},
        {Field::YBarDiameter, "25", ZTR_NOOP("model", "Y方向钢筋：直径"),
         "bars on the Y faces: diameter", "mm"},
        {Field::CornerBars, "1", ZTR_NOOP("model", "角部钢筋：根数"),
         "corner bars: bars per corner", "count"},
        {Field::CornerBarDiameter, "25", ZTR_NOOP("model", "角部钢筋：直径"),
         "corner bars: diameter", "mm"},
        {Field::ShapeYDepth, "1600", ZTR_NOOP("model", "型钢Y方向：截面高度h"),
         "steel shape along Y: depth h (tube: outer size)", "mm"},
        {Field::ShapeYFlangeWidth, "600", ZTR_NOOP("model", "型钢Y方向：截面宽度b"),
         "steel shape along Y: flange width b", "mm"},
        {Field::ShapeYFlangeThickness, "60", ZTR_NOOP("model", "型钢Y方向：翼缘厚度tf"),
         "steel shape along Y: flange thickness tf (tube: wall)", "mm"},
        {Field::ShapeYWebThickness, "20", ZTR_NOOP("model", "型钢Y方向：腹板厚度tw"),
         "steel shape along Y: web thickness tw", "mm"},
        {Field::ShapeXDepth, "1600", ZTR_NOOP("model", "型钢X方向：截面高度h"),
         "steel shape along X: depth h", "mm"},
        {Field::ShapeXFlangeWidth, "600", ZTR_NOOP("model", "型钢X方向：截面宽度b"),
         "steel shape along X: flange width b", "mm"},
        {Field::ShapeXFlangeThickness, "60", ZTR_NOOP("model", "型钢X方向：翼缘厚度tf"),
         "steel shape along X: flange thickness tf", "mm"},
        {Field::ShapeXWebThickness, "20", ZTR_NOOP("model", "型钢X方向：腹板厚度tw"),
         "steel shape along X: web thickness tw", "mm"},
        {Field::FlangeDivisions, "12", ZTR_NOOP("model", "翼缘划分网格数量"),
         "mesh divisions of a flange (tube: around)", "count"},
        {Field::WebDivisions, "6", ZTR_NOOP("model", "腹板划分网格数量"),
         "mesh divisions of a web (tube: through the wall)", "count"},
        // Page "混凝土本构".
        {Field::EdgeConcreteLaw, "0", ZTR_NOOP("model", "边缘区混凝土本构：本构类型"),
         "edge concrete: law", "", FieldKind::Selector},
        {Field::EdgeConcreteGrade, "0", ZTR_NOOP("model", "边缘区混凝土本构：强度等级"),
         "edge concrete: grade preset (0 = 自定义, none; then the concrete grades of "  // untranslated
         "materials/grades.csv), filling fc, fcu,k and Ec",
         "", FieldKind::Selector},
        {Field::EdgeConcreteBasis, "0", ZTR_NOOP("model", "边缘区混凝土本构：强度取值"),
         "edge concrete: values the grade fills (0 = 设计值 design, 1 = 标准值 standard)",  // untranslated
         "", FieldKind::Selector},
        {Field::EdgeConcreteFc, "27.5", ZTR_NOOP("model", "边缘区混凝土本构：受压屈服强度fc"),
         "edge concrete: compressive strength fc", "MPa"},
        {Field::EdgeConcreteE0, "0.002", ZTR_NOOP("model", "边缘区混凝土本构：屈服强度对应应变e0"),
         "edge concrete: strain e0 at fc", "strain"},
        {Field::EdgeConcreteFcu, "27.5", ZTR_NOOP("model", "边缘区混凝土本构：极限强度fcu"),
         "edge concrete: ultimate strength fcu", "MPa"},
        {Field::EdgeConcreteEcu, "0.0035",
         ZTR_NOOP("model", "边缘区混凝土本构：极限强度对应应变ecu"),
         "edge concrete: strain ecu at fcu", "strain"},
        {Field::EdgeConcreteTag, "1", ZTR_NOOP("model", "边缘区混凝土本构：OPENSEES材料编号"),
         "edge concrete: OpenSees material tag", ""},
        {Field::EdgeConcreteFcuk, "60",
         ZTR_NOOP("model", "边缘区混凝土本构：立方体抗压强度标准值fcu,k"),
         "edge concrete: grade, cube strength fcu,k (code curve)", "MPa"},
        {Field::EdgeConcreteConfining, "2",
         ZTR_NOOP("model", "边缘区混凝土本构：有效侧向约束应力f'l"),
         "edge concrete: effective lateral confining stress f'l (Mander)", "MPa"},
        {Field::EdgeConcreteEc, "26220", ZTR_NOOP("model", "边缘区混凝土本构：弹性模量Ec"),
         "edge concrete: elastic modulus Ec (Mander)", "MPa"},
        {Field::EdgeConcreteConfinedEcu, "0.015",
         ZTR_NOOP("model", "边缘区混凝土本构：约束混凝土极限应变εcu"),
         "edge concrete: ultimate strain εcu of the confined concrete (Mander)", "strain"},
        {Field::Core1ConcreteLaw, "0", ZTR_NOOP("model", "核心区混凝土本构(1)：本构类型"),
         "core concrete 1: law", "", FieldKind::Selector},
        {Field::Core1ConcreteGrade, "0", ZTR_NOOP("model", "核心区混凝土本构(1)：强度等级"),
         "core concrete 1: grade preset (0 = 自定义, none; then the concrete grades of "  // untranslated
         "materials/grades.csv), filling fc, fcu,k and Ec",
         "", FieldKind::Selector},
        {Field::Core1ConcreteBasis, "0", ZTR_NOOP("model", "核心区混凝土本构(1)：强度取值"),
         "core concrete 1: values the grade fills (0 = 设计值 design, 1 = 标准值 standard)",  // untranslated
         "", FieldKind::Selector},
        {Field::Core1ConcreteFc, "27.5", ZTR_NOOP("model", "核心区混凝土本构(1)：受压屈服强度fc"),
         "core concrete 1: compressive strength fc", "MPa"},
        {Field::Core1ConcreteE0, "0.002",
         ZTR_NOOP("model", "核心区混凝土本构(1)：屈服强度对应应变e0"),
         "core concrete 1: strain e0 at fc", "strain"},
        {Field::Core1ConcreteFcu, "27.5", ZTR_NOOP("model", "核心区混凝土本构(1)：极限强度fcu"),
         "core concrete 1: ultimate strength fcu", "MPa"},
        {Field::Core1ConcreteEcu, "0.0035",
         ZTR_NOOP("model", "核心区混凝土本构(1)：极限强度对应应变ecu"),
         "core concrete 1: strain ecu at fcu", "strain"},
        {Field::Core1ConcreteTag, "2", ZTR_NOOP("model", "核心区混凝土本构(1)：OPENSEES材料编号"),
         "core concrete 1: OpenSees material tag", ""},
        {Field::Core1ConcreteFcuk, "60",
         ZTR_NOOP("model", "核心区混凝土本构(1)：立方体抗压强度标准值fcu,k"),
         "core concrete 1: grade, cube strength fcu,k (code curve)", "MPa"},
        {Field::Core1ConcreteConfining, "2",
         ZTR_NOOP("model", "核心区混凝土本构(1)：有效侧向约束应力f'l"),
         "core concrete 1: effective lateral confining stress f'l (Mander)", "MPa"},
        {Field::Core1ConcreteEc, "26220", ZTR_NOOP("model", "核心区混凝土本构(1)：弹性模量Ec"),
         "core concrete 1: elastic modulus Ec (Mander)", "MPa"},
        {Field::Core1ConcreteConfinedEcu, "0.015",
         ZTR_NOOP("model", "核心区混凝土本构(1)：约束混凝土极限应变εcu"),
         "core concrete 1: ultimate strain εcu of the confined concrete (Mander)", "strain"},
        {Field::Core2ConcreteLaw, "0", ZTR_NOOP("model", "核心区混凝土本构(2)：本构类型"),
         "core concrete 2: law", "", FieldKind::Selector},
        {Field::Core2ConcreteGrade, "0", ZTR_NOOP("model", "核心区混凝土本构(2)：强度等级"),
         "core concrete 2: grade preset (0 = 自定义, none; then the concrete grades of "  // untranslated
         "materials/grades.csv), filling fc, fcu,k and Ec",
         "", FieldKind::Selector},
        {Field::Core2ConcreteBasis, "0", ZTR_NOOP("model", "核心区混凝土本构(2)：强度取值"),
         "core concrete 2: values the grade fills (0 = 设计值 design, 1 = 标准值 standard)",  // untranslated
         "", FieldKind::Selector},
        {Field::Core2ConcreteFc, "11.9", ZTR_NOOP("model", "核心区混凝土本构(2)：受压屈服强度fc"),
         "core concrete 2: compressive strength fc", "MPa"},
        {Field::Core2ConcreteE0, "0.002",
         ZTR_NOOP("model", "核心区混凝土本构(2)：屈服强度对应应变e0"),
         "core concrete 2: strain e0 at fc", "strain"},
        {Field::Core2ConcreteFcu, "11.9", ZTR_NOOP("model", "核心区混凝土本构(2)：极限强度fcu"),
         "core concrete 2: ultimate strength fcu", "MPa"},
        {Field::Core2ConcreteEcu, "0.0035",
         ZTR_NOOP("model", "核心区混凝土本构(2)：极限强度对应应变ecu"),
         "core concrete 2: strain ecu at fcu", "strain"},
        {Field::Core2ConcreteTag, "3", ZTR_NOOP("model", "核心区混凝土本构(2)：OPENSEES材料编号"),
         "core concrete 2: OpenSees material tag", ""},
        {Field::Core2ConcreteFcuk, "25",
         ZTR_NOOP("model", "核心区混凝土本构(2)：立方体抗压强度标准值fcu,k"),
         "core concrete 2: grade, cube strength fcu,k (code curve)", "MPa"},
        {Field::Core2ConcreteConfining, "2",
         ZTR_NOOP("model", "核心区混凝土本构(2)：有效侧向约束应力f'l"),
         "core concrete 2: effective lateral confining stress f'l (Mander)", "MPa"},
        {Field::Core2ConcreteEc, "17248", ZTR_NOOP("model", "核心区混凝土本构(2)：弹性模量Ec"),
         "core concrete 2: elastic modulus Ec (Mander)", "MPa"},
        {Field::Core2ConcreteConfinedEcu, "0.015",
         ZTR_NOOP("model", "核心区混凝土本构(2)：约束混凝土极限应变εcu"),
         "core concrete 2: ultimate strain εcu of the confined concrete (Mander)", "strain"},
        // Page "钢材本构".
        {Field::BarLaw, "0", ZTR_NOOP("model", "钢筋本构：本构类型"), "reinforcing bars: law", "",
         FieldKind::Selector},
        {Field::BarGrade, "0", ZTR_NOOP("model", "钢筋本构：牌号"),
         "reinforcing bars: grade preset (0 = 自定义, none; then the bar grades of "  // untranslated
         "materials/grades.csv), filling fy and Es",
         "", FieldKind::Selector},
        {Field::BarBasis, "0", ZTR_NOOP("model", "钢筋本构：强度取值"),
         "reinforcing bars: values the grade fills (0 = 设计值 design, 1 = 标准值 standard)",  // untranslated
         "", FieldKind::Selector},
        {Field::BarEs, "206000", ZTR_NOOP("model", "钢筋本构：弹性模量 Es"),
         "reinforcing bars: elastic modulus Es", "MPa"},
        {Field::BarFy, "330", ZTR_NOOP("model", "钢筋本构：屈服强度fy"),
         "reinforcing bars: yield strength fy", "MPa"},
        {Field::BarTag, "11", ZTR_NOOP("model", "钢筋本构：OPENSEES材料编号"),
         "reinforcing bars: OpenSees material tag", ""},
        {Field::BarHardening, "0.01", ZTR_NOOP("model", "钢筋本构：强化系数b"),
         "reinforcing bars: hardening ratio b (slope b·Es after yield)", ""},
        {Field::BarFractureStrain, "0.1", ZTR_NOOP("model", "钢筋本构：断裂应变εsu"),
         "reinforcing bars: fracture strain εsu", "strain"},
        {Field::SteelLaw, "0", ZTR_NOOP("model", "型钢本构：本构类型"), "steel shape: law", "",
         FieldKind::Selector},
        {Field::SteelGrade, "0", ZTR_NOOP("model", "型钢本构：牌号"),
         "steel shape: grade preset (0 = 自定义, none; then the steel grades (f by the thickest "  // untranslated
         "plate) of materials/grades.csv), filling fy and Es",
         "", FieldKind::Selector},
        {Field::SteelBasis, "0", ZTR_NOOP("model", "型钢本构：强度取值"),
         "steel shape: values the grade fills (0 = 设计值 design, 1 = 标准值 standard)",  // untranslated
         "", FieldKind::Selector},
        {Field::SteelEs, "215000", ZTR_NOOP("model", "型钢本构：弹性模量 Es"),
         "steel shape: elastic modulus Es", "MPa"},
        {Field::SteelFy, "260", ZTR_NOOP("model", "型钢本构：屈服强度fy"),
         "steel shape: yield strength fy", "MPa"},
        {Field::SteelTag, "12", ZTR_NOOP("model", "型钢本构：OPENSEES材料编号"),
         "steel shape: OpenSees material tag", ""},
        {Field::SteelHardening, "0.01", ZTR_NOOP("model", "型钢本构：强化系数b"),
         "steel shape: hardening ratio b (slope b·Es after yield)", ""},
        {Field::SteelFractureStrain, "0.1", ZTR_NOOP("model", "型钢本构：断裂应变εsu"),
         "steel shape: fracture strain εsu", "strain"},
        // Page "PM曲线".
        {Field::PmLimitStrain, "-0.0035", ZTR_NOOP("model", "PM曲线：混凝土极限应变"),
         "P-M curves: concrete limit strain εcu (negative)", "strain"},
        {Field::PmAxialIntervals, "10", ZTR_NOOP("model", "轴力划分点数"),
         "P-M curves: number of axial intervals NPM", "count"},
        {Field::PmSweeps, "5", ZTR_NOOP("model", "PM曲线：外迭代步数K"), "P-M search: sweeps K",
         "count"},
        {Field::PmSweepIntervals, "100", ZTR_NOOP("model", "PM曲线：内迭代步数N"),
         "P-M search: intervals per sweep N", "count"},
        {Field::PmRangeFactor, "1.2", ZTR_NOOP("model", "PM曲线：外延长系数"),
         "P-M search: range factor λ of the first sweep", ""},
        // Page "MM曲线".
        {Field::MmAxialLevel, "0", ZTR_NOOP("model", "轴力水平"),
         "Mx-My curve: axial level P (compression positive)", "kN"},
        {Field::MmReferenceCurve, "0", ZTR_NOOP("model", "参考PM曲线"),
         "reference P-M curve shown beside the Mx-My curve (0 = about X, 1 = about Y)", "",
         FieldKind::Selector},
        {Field::MmLimitStrain, "-0.0035", ZTR_NOOP("model", "MM曲线：混凝土极限应变"),
         "Mx-My curve: concrete limit strain εcu (negative)", "strain"},
        {Field::MmAngleIntervals, "36", ZTR_NOOP("model", "MM曲线划分点数"),
         "Mx-My curve: number of angle intervals NMM", "count"},
        {Field::MmForceBand, "500", ZTR_NOOP("model", "轴力范围(kN)"),
         "Mx-My overlay: forces within this distance of the level are drawn", "kN"},
        {Field::MmSweeps, "5", ZTR_NOOP("model", "MM曲线：外迭代步数K"), "Mx-My search: sweeps K",
         "count"},
        {Field::MmSweepIntervals, "100", ZTR_NOOP("model", "MM曲线：内迭代步数N"),
         "Mx-My search: intervals per sweep N", "count"},
        {Field::MmRangeFactor, "1.2", ZTR_NOOP("model", "MM曲线：外延长系数"),
         "Mx-My search: range factor λ of the first sweep", ""},
        // Page "导入内力".
        {Field::ForceColumnP, "5", ZTR_NOOP("model", "轴力P：读取列数"),
         "force import: column of P in the CSV file (from 1)", "column"},
        {Field::ForceFactorP, "1.0", ZTR_NOOP("model", "轴力P：放大倍数"),
         "force import: factor on P", ""},
        {Field::ForceColumnMx, "10", ZTR_NOOP("model", "弯矩MX：读取列数"),
         "force import: column of MX in the CSV file (from 1)", "column"},
        {Field::ForceFactorMx, "1.0", ZTR_NOOP("model", "弯矩MX：放大倍数"),
         "force import: factor on MX", ""},
        {Field::ForceColumnMy, "9", ZTR_NOOP("model", "弯矩MY：读取列数"),
         "force import: column of MY in the CSV file (from 1)", "column"},
        {Field::ForceFactorMy, "1.0", ZTR_NOOP("model", "弯矩MY：放大倍数"),
         "force import: factor on MY", ""},
        // Page "PMM三维曲面".
        {Field::ViewScaleX, "1.0", ZTR_NOOP("model", "三轴显示相对比例：X方向"),
         "3D view: relative scale of the X (Mx) axis", ""},
        {Field::ViewScaleY, "1.0", ZTR_NOOP("model", "三轴显示相对比例：Y方向"),
         "3D view: relative scale of the Y (My) axis", ""},
        {Field::ViewScaleZ, "1.0", ZTR_NOOP("model", "三轴显示相对比例：Z方向"),
         "3D view: relative scale of the Z (P) axis", ""},
        // The design code of the capacity check (design/gb_column_verdict.h): none, or GB 50010
        // with GB 50011 and its settings; the items are design::named_values' in order.
        {Field::DesignCode, "0", ZTR_NOOP("model", "承载力验算：设计规范"),
         "capacity check: design code (0 = none, 1 = GB 50010-2010 with GB 50011-2010)", "",
         FieldKind::Selector},
        {Field::SeismicGrade, "1", ZTR_NOOP("model", "承载力验算：抗震等级"),
         "capacity check: seismic grade (0 = grade 1 ... 3 = grade 4, 4 = non-seismic)", "",
         FieldKind::Selector},
        {Field::StructureType, "0", ZTR_NOOP("model", "承载力验算：结构类型"),
         "capacity check: structure type of the axial-ratio table (0 = frame, 1 = frame-shear wall "
         "and alike, 2 = partial frame-supported shear wall)",
         "", FieldKind::Selector},
        {Field::ColumnPosition, "0", ZTR_NOOP("model", "承载力验算：柱位置"),
         "capacity check: column position (0 = middle or side, 1 = corner, 2 = frame-supporting)",
         "", FieldKind::Selector},
        {Field::SeismicCombinations,
         "E, EX, EY, 地震",  // untranslated: matched against the combinations' names
         ZTR_NOOP("model", "承载力验算：地震组合"),
         "capacity check: words of the seismic combinations' names (commas or blanks between)", ""},
        // Page "OpenSEES截面代码". The default GJ is that of the default section: a 2200 mm
        // square of C60, Gc = 0.4·Ec = 14400 MPa, J = 0.141·B⁴.
        {Field::OpenSeesMaterials, "0", ZTR_NOOP("model", "输出材料定义（uniaxialMaterial）"),
         "OpenSees commands: write the uniaxialMaterial command of every material used (0 = no, "
         "1 = yes)",
         "", FieldKind::CheckBox},
        {Field::OpenSees3d, "0", ZTR_NOOP("model", "三维模型（截面加抗扭刚度 -GJ）"),
         "OpenSees commands: a section for a 3D model, with the torsional stiffness -GJ (0 = no, "
         "1 = yes)",
         "", FieldKind::CheckBox},
        {Field::OpenSeesGj, "4.76e16", ZTR_NOOP("model", "抗扭刚度GJ(N·mm²)"),
         "OpenSees commands: torsional stiffness GJ of the 3D section (read with CheckBox3 ticked)",
         "N·mm²"},
    };
    return fields;
}

const FormField& form_field(Field f) { return form_fields()[field_index(f)]; }

const char* field_name(Field f) {
    static constexpr const char* names[] = {
#define ZELQOR_FIELD_NAME(name) #name,
        ZELQOR_FIELDS(ZELQOR_FIELD_NAME)
#undef ZELQOR_FIELD_NAME
    };
    return names[field_index(f)];
}

std::ostream& operator<<(std::ostream& out, Field f) { return out << field_name(f); }

bool is_selector(Field f) { return form_field(f).kind == FieldKind::Selector; }

bool is_check_box(Field f) { return form_field(f).kind == FieldKind::CheckBox; }

const std::vector<std::string>& section_type_names() {
    // The names as written, and once in the translator's language (there is one translation).
    const auto names_in_use = [] {
        std::vector<std::string> all;
        for (const SectionKind& k : section_kinds())
            all.push_back(text::tr_text("model", k.name.c_str()));
        return all;
    };
    if (!text::translating()) {
        static const std::vector<std::string> written = names_in_use();
        return written;
    }
    static const std::vector<std::string> translated = names_in_use();
    return translated;
}

LabelParts split_label(const std::string& label) {
    size_t at = std::string::npos;
    size_t size = 0;
    for (const std::string_view separator : {"：", ": "}) {  // untranslated: both languages
        const size_t found = label.find(separator);
        if (found < at) {
            at = found;
            size = separator.size();
        }
    }
    if (at == std::string::npos) return {"", label};
    return {label.substr(0, at), label.substr(at + size)};
}

std::string field_label(Field f, int sec_type) {
    if (const SectionKind* kind = find_section_kind(sec_type)) {
        if (const std::string* label = kind->label_of(f))
            return text::tr_text("model", label->c_str());
    }
    return text::tr_text("model", form_field(f).label.c_str());
}

FormInputs FormInputs::defaults() {
    FormInputs inputs;
    for (const FormField& f : form_fields()) inputs.texts_[field_index(f.field)] = f.default_text;
    return inputs;
}

const std::string& FormInputs::text(Field f) const { return texts_[field_index(f)]; }

void FormInputs::set(Field f, const std::string& text) { texts_[field_index(f)] = text; }

namespace {

// A count of section kinds in Chinese numerals ("八"), digits beyond ten.
std::string chinese_count(size_t n) {
    // untranslated below: the Chinese pattern's numeral; the English pattern has none.
    static const char* const numerals[] = {"零", "一", "二", "三", "四", "五",  // untranslated
                                           "六", "七", "八", "九", "十"};       // untranslated
    return n < std::size(numerals) ? numerals[n] : format_int(static_cast<long long>(n));
}

}  // namespace

int FormInputs::label_type() const {
    int index = 0;
    if (try_parse_int(text(Field::SectionType), index) && selector_kind(index) != nullptr)
        return selector_kind(index)->number;
    return section_kinds().front().number;
}

int FormInputs::section_type() const {
    const int index = parse_int(text(Field::SectionType), text::tr_text("model", "截面类型"));
    const SectionKind* kind = selector_kind(index);
    if (kind == nullptr) {
        const size_t kinds = section_kinds().size();
        const auto n = static_cast<long long>(kinds);
        throw InputError(text::fill(
            text::tr_text(
                "model",
                "“截面类型”的选择“%1”无效：只能是 0 到 %2 之间的项目序号（1 到 %3 %4种截面）。"),
            {text(Field::SectionType), format_int(n - 1), format_int(n), chinese_count(kinds)}));
    }
    return kind->number;
}

// The label is looked up only for a refused text.
double FormInputs::real(Field f) const {
    double value = 0.0;
    if (!try_parse_real(text(f), value)) value = parse_real(text(f), field_label(f, label_type()));
    check_range(f, value);
    return value;
}

int FormInputs::integer(Field f) const {
    int value = 0;
    if (!try_parse_int(text(f), value)) value = parse_int(text(f), field_label(f, label_type()));
    check_range(f, value);
    return value;
}

bool FormInputs::ticked(Field f) const { return integer(f) == 1; }

void FormInputs::check_range(Field f, double value) const {
    const FieldRange* range = field_range(f, label_type());
    if (range == nullptr || in_range(value, *range)) return;
    throw InputError(text::fill(text::tr_text("model", "“%1”为 %2，超出允许范围：%3。"),
                                {field_label(f, label_type()), shown_text(trim_blanks(text(f))),
                                 text::tr_text("model", range->allowed)}));
}

int FormInputs::law_code(Field f, int count) const {
    return item_index(f, count, text::tr_text("model", "本构类型")) + 1;
}

int FormInputs::item_index(Field f, int count, const std::string& what) const {
    // An index outside the list names no item (for a law: it would leave every stress at zero).
    const int index = integer(f);
    if (index < 0 || index >= count) {
        const std::string item = text::tr_text("model", what.c_str());
        const std::string allowed =
            count == 1 ? text::fill(text::tr_text("model", "只能是 0（列表中唯一的%1）"), {item})
                       : text::fill(text::tr_text("model", "只能是 0 到 %1（列表中的%2）"),
                                    {std::to_string(count - 1), item});
        throw InputError(
            text::fill(text::tr_text("model", "“%1”为 %2，超出允许范围：%3。"),
                       {field_label(f, label_type()), shown_text(trim_blanks(text(f))), allowed}));
    }
    return index;
}

}  // namespace zelqor
