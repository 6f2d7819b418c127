#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/form_inputs.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

// Reads `control` of `in` as a number (a whole one when `integer`): accepted when `message` is
// empty, else refused with a message holding each of its parts.
void expect_read(const FormInputs& in, Field field, bool integer,
                 const std::vector<std::string>& message) {
    const std::string where = field_name(field) + std::string("=") + in.text(field);
    try {
        if (integer)
            in.integer(field);
        else
            in.real(field);
        EXPECT_TRUE(message.empty()) << "accepted: " << where;
    } catch (const InputError& e) {
        EXPECT_FALSE(message.empty()) << "refused: " << where << ": " << e.what();
        for (const std::string& part : message) {
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos)
                << e.what() << " lacks " << part;
        }
    }
}

// The bounded inputs of the curve, force and view pages: refused beyond an engineer's reach,
// naming the field, quoting the text and saying what is allowed; their unusual but meaningful
// values still read.
TEST(FieldRanges, Limits) {
    struct Case {
        Field field;
        const char* text;
        std::vector<std::string> message;  // empty: accepted
    };
    const Case cases[] = {
        {Field::PmAxialIntervals,
         "0",
         {"“轴力划分点数”为 0", "1 到 1000000", "纯拉、纯压两个端点"}},
        {Field::ForceFactorP, "1e308", {"“轴力P：放大倍数”为 1e308"}},
        {Field::ViewScaleX, "0", {"“三轴显示相对比例：X方向”", "大于 0"}},
        {Field::ViewScaleZ, "-1", {"“三轴显示相对比例：Z方向”"}},
        {Field::MmForceBand, "-1", {"“轴力范围(kN)”"}},
        {Field::MmAxialLevel, "1e300", {"“轴力水平”为 1e300"}},
        {Field::PmAxialIntervals, "1", {}},
        {Field::ForceFactorP, "-1", {}},  // a factor may turn the signs
        {Field::ForceFactorMy, "0", {}},
        {Field::MmAxialLevel, "-5000", {}},
    };
    for (const Case& c : cases) {
        FormInputs in = FormInputs::defaults();
        in.set(c.field, c.text);
        expect_read(in, c.field, c.field == Field::PmAxialIntervals, c.message);
    }
}

// Every quantity has a least value with a meaning: a near-zero text (1e-320, below the least
// normal double) or a zero that would leave a part without material is refused, naming the
// field (with its label for the section type), quoting the text and saying the least value.
TEST(FieldRanges, NearZeroQuantitiesAreRefusedAtTheirLeastValue) {
    struct Case {
        int type;
        Field field;
        const char* text;
        std::vector<std::string> message;  // empty: accepted
    };
    const Case cases[] = {
        {1,
         Field::EdgeConcreteFc,
         "1e-320",
         {"“边缘区混凝土本构：受压屈服强度fc”为 1e-320", "1 到 10000"}},
        {1, Field::Core2ConcreteFc, "0.5", {"“核心区混凝土本构(2)：受压屈服强度fc”为 0.5"}},
        {1,
         Field::EdgeConcreteE0,
         "1e-320",
         {"“边缘区混凝土本构：屈服强度对应应变e0”", "0.0001 到 1"}},
        {1, Field::BarEs, "1e-320", {"“钢筋本构：弹性模量 Es”为 1e-320", "1000 到 10000000"}},
        {1, Field::EdgeConcreteEc, "999", {"“边缘区混凝土本构：弹性模量Ec”为 999"}},
        {1, Field::BarFy, "1e-320", {"“钢筋本构：屈服强度fy”为 1e-320", "1 到 10000"}},
        {1, Field::XBarDiameter, "1e-320", {"“X方向钢筋：直径”为 1e-320", "1 到 100000"}},
        {2, Field::XBarDiameter, "0", {"“环向钢筋：直径”为 0", "不小于 1 mm"}},
        {3, Field::ShapeYFlangeThickness, "1e-320", {"“型钢Y方向：翼缘厚度tf”为 1e-320"}},
        {3, Field::ShapeXFlangeWidth, "0", {"“型钢X方向：截面宽度b”为 0"}},
        {5, Field::CoverOrWall, "0", {"“钢管厚度tw”为 0", "1 到 100000"}},
        {6, Field::CoverOrWall, "1e-320", {"“X方向板厚”为 1e-320"}},
        {6, Field::PlateThicknessY, "0", {"“Y方向板厚”为 0"}},
        {1, Field::OpenSeesGj, "1e-320", {"“抗扭刚度GJ(N·mm²)”为 1e-320", "10000 到 1e30"}},
        {1, Field::PmRangeFactor, "1e-320", {"“PM曲线：外延长系数”为 1e-320", "不小于 0.01"}},
        {1, Field::MmRangeFactor, "0.001", {"“MM曲线：外延长系数”为 0.001"}},
        {1,
         Field::EdgeConcreteFcuk,
         "1e-320",
         {"“边缘区混凝土本构：立方体抗压强度标准值fcu,k”", "15 到 80"}},
        // The least values themselves, and a cover of 0 (bar centres on the faces).
        {1, Field::EdgeConcreteFc, "1", {}},
        {1, Field::EdgeConcreteE0, "0.0001", {}},
        {1, Field::BarEs, "1000", {}},
        {1, Field::XBarDiameter, "1", {}},
        {1, Field::CoverOrWall, "0", {}},
        {5, Field::CoverOrWall, "1", {}},
        {1, Field::PmRangeFactor, "0.01", {}},
        {1, Field::EdgeConcreteFcuk, "15", {}},
        {1, Field::OpenSeesGj, "10000", {}},
    };
    for (const Case& c : cases) {
        FormInputs in = FormInputs::defaults();
        in.set(Field::SectionType, std::to_string(c.type - 1));
        in.set(c.field, c.text);
        expect_read(in, c.field, false, c.message);
    }
}

}  // namespace
}  // namespace zelqor
