#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "mesh_fixture.h"
#include "text/input_error.h"

namespace zelqor::test {
namespace {

// A number of its own for every box of the section panel.
constexpr std::pair<Field, int> kNumberedBoxes[] = {
    {Field::SectionWidth, 1},
    {Field::SectionDepth, 2},
    {Field::CoverOrWall, 3},
    {Field::YBarRows, 4},
    {Field::XBarRows, 5},
    {Field::XBarsPerRow, 6},
    {Field::XBarDiameter, 7},
    {Field::YBarsPerRow, 8},
    {Field::YBarDiameter, 9},
    {Field::CornerBars, 10},
    {Field::CornerBarDiameter, 11},
    {Field::MeshDivisionsX, 12},
    {Field::MeshDivisionsY, 13},
    {Field::PlateThicknessY, 41},
    {Field::ShapeYDepth, 42},
    {Field::ShapeYFlangeWidth, 43},
    {Field::ShapeYFlangeThickness, 44},
    {Field::ShapeYWebThickness, 45},
    {Field::ShapeXDepth, 46},
    {Field::ShapeXFlangeWidth, 47},
    {Field::ShapeXFlangeThickness, 48},
    {Field::ShapeXWebThickness, 49},
    {Field::FlangeDivisions, 50},
    {Field::WebDivisions, 51},
};

// Every box of the section panel holds its own number as text, so the value a variable takes
// tells which box filled it.
FormInputs numbered_panel(int type) {
    FormInputs in = panel(type);
    for (const auto& [field, n] : kNumberedBoxes) in.set(field, std::to_string(n));
    return in;
}

SectionVars sentinel() {
    SectionVars v;
    for (double* d : {&v.SEC_B, &v.SEC_H, &v.BS_Y, &v.HS_Y, &v.TF_Y, &v.TW_Y, &v.BS_X, &v.HS_X,
                      &v.TF_X, &v.TW_X, &v.COVER_AS, &v.DBAR_X, &v.DBAR_Y, &v.DBAR_C}) {
        *d = -1;
    }
    for (int* i : {&v.NROW_X, &v.NBAR_X, &v.NROW_Y, &v.NBAR_Y, &v.NBAR_C, &v.NDIV_X, &v.NDIV_Y,
                   &v.NDIV_FL, &v.NDIV_WEB}) {
        *i = -1;
    }
    return v;
}

// Which box (by its number in kNumberedBoxes) fills each variable for types 1 to 8; -1: the
// type does not read it.
struct Row {
    const char* name;
    std::function<double(const SectionVars&)> get;
    std::array<int, 8> box;
};

TEST(Input, EachTypeReadsItsOwnBoxesIntoTheRightVariables) {
    constexpr int _ = -1;
    const Row rows[] = {
        {"SEC_B", [](const SectionVars& v) { return v.SEC_B; }, {1, 1, 1, 1, 1, 1, 1, 1}},
        {"SEC_H", [](const SectionVars& v) { return v.SEC_H; }, {2, 1, 2, 2, 1, 2, 1, 2}},
        {"COVER_AS", [](const SectionVars& v) { return v.COVER_AS; }, {3, 3, 3, 3, _, _, 3, 3}},
        {"NROW_X", [](const SectionVars& v) { return v.NROW_X; }, {5, 5, 5, 5, _, _, 5, 5}},
        {"NBAR_X", [](const SectionVars& v) { return v.NBAR_X; }, {6, 6, 6, 6, _, _, 6, 6}},
        {"DBAR_X", [](const SectionVars& v) { return v.DBAR_X; }, {7, 7, 7, 7, _, _, 7, 7}},
        {"NROW_Y", [](const SectionVars& v) { return v.NROW_Y; }, {4, _, 4, 4, _, _, _, 4}},
        {"NBAR_Y", [](const SectionVars& v) { return v.NBAR_Y; }, {8, _, 8, 8, _, _, _, 8}},
        {"DBAR_Y", [](const SectionVars& v) { return v.DBAR_Y; }, {9, _, 9, 9, _, _, _, 9}},
        {"NBAR_C", [](const SectionVars& v) { return v.NBAR_C; }, {10, _, 10, 10, _, _, _, 10}},
        {"DBAR_C", [](const SectionVars& v) { return v.DBAR_C; }, {11, _, 11, 11, _, _, _, 11}},
        {"NDIV_X", [](const SectionVars& v) { return v.NDIV_X; }, {12, 12, 12, 12, 12, 12, 12, 12}},
        {"NDIV_Y", [](const SectionVars& v) { return v.NDIV_Y; }, {13, 13, 13, 13, 13, 13, 13, 13}},
        {"HS_Y", [](const SectionVars& v) { return v.HS_Y; }, {_, _, 42, 42, _, _, 42, 42}},
        {"BS_Y", [](const SectionVars& v) { return v.BS_Y; }, {_, _, 43, 43, _, _, 43, _}},
        {"TF_Y", [](const SectionVars& v) { return v.TF_Y; }, {_, _, 44, 44, _, _, 44, 44}},
        {"TW_Y", [](const SectionVars& v) { return v.TW_Y; }, {_, _, 45, 45, 3, 3, 45, _}},
        {"HS_X", [](const SectionVars& v) { return v.HS_X; }, {_, _, 46, _, _, _, 46, _}},
        {"BS_X", [](const SectionVars& v) { return v.BS_X; }, {_, _, 47, _, _, _, 47, _}},
        {"TF_X", [](const SectionVars& v) { return v.TF_X; }, {_, _, 48, _, _, _, 48, _}},
        {"TW_X", [](const SectionVars& v) { return v.TW_X; }, {_, _, 49, _, _, 41, 49, _}},
        {"NDIV_FL", [](const SectionVars& v) { return v.NDIV_FL; }, {_, _, 50, 50, _, _, 50, 50}},
        {"NDIV_WEB", [](const SectionVars& v) { return v.NDIV_WEB; }, {_, _, 51, 51, _, _, 51, 51}},
    };
    for (int type = 1; type <= 8; ++type) {
        SectionVars v = sentinel();
        INPUT(numbered_panel(type), v);
        EXPECT_EQ(v.SEC_TYPE, type);
        for (const Row& row : rows) {
            EXPECT_EQ(row.get(v), row.box[type - 1]) << row.name << " of type " << type;
        }
    }
}

TEST(Input, RefusedTextChangesNoVariableAndNamesItsField) {
    SectionVars v = sentinel();
    INPUT(panel(3), v);
    const SectionVars before = v;
    for (const char* text : {"12.5", "abc", "", "1e3"}) {
        try {
            INPUT(panel(1, {{Field::SectionWidth, "1800"}, {Field::XBarsPerRow, text}}), v);
            FAIL() << "“" << text << "” accepted as a bar count";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find("X方向钢筋：根数"), std::string::npos) << e.what();
        }
        EXPECT_EQ(v, before) << text;
    }
    // The next good run reads every field of the type again.
    INPUT(panel(1, {{Field::SectionWidth, "1800"}, {Field::XBarsPerRow, "10"}}), v);
    EXPECT_EQ(v.SEC_TYPE, 1);
    EXPECT_EQ(v.SEC_B, 1800.0);
    EXPECT_EQ(v.NBAR_X, 10);
}

TEST(Input, SectionTypeOutsideTheSelectorIsRefused) {
    for (const char* index : {"8", "-1", "x", "0.5"}) {
        SectionVars v = sentinel();
        FormInputs in = FormInputs::defaults();
        in.set(Field::SectionType, index);
        EXPECT_THROW(INPUT(in, v), InputError) << index;
        EXPECT_EQ(v, sentinel()) << index;
    }
}

TEST(FormFiber, RefusedMeshLeavesTheTableAsItWas) {
    SectionModel m = meshed(3);
    const OneBased<TFIB> before = m.FIB;
    m.NDIV_X = 1;
    EXPECT_THROW(FORM_FIBER(m), InputError);
    EXPECT_EQ(m.FIB.size(), 308);
    EXPECT_EQ(m.FIB, before);
}

TEST(FormFields, LabelsFollowTheSectionType) {
    EXPECT_EQ(field_label(Field::SectionWidth, 1), "截面宽度B");
    EXPECT_EQ(field_label(Field::SectionWidth, 2), "直径D");
    EXPECT_EQ(field_label(Field::SectionWidth, 5), "钢管直径D");
    EXPECT_EQ(field_label(Field::CoverOrWall, 5), "钢管厚度tw");
    EXPECT_EQ(field_label(Field::CoverOrWall, 6), "X方向板厚");
    EXPECT_EQ(field_label(Field::PlateThicknessY, 6), "Y方向板厚");
    EXPECT_EQ(field_label(Field::MeshDivisionsX, 7), "环向划分网格数量");
    EXPECT_EQ(field_label(Field::MeshDivisionsY, 8), "Y方向划分网格数量");
    EXPECT_EQ(field_label(Field::FlangeDivisions, 8), "钢管内环向划分数量");
    EXPECT_EQ(field_label(Field::EdgeConcreteEcu, 1), "边缘区混凝土本构：极限强度对应应变ecu");
    EXPECT_EQ(field_label(Field::EdgeConcreteFcu, 1), "边缘区混凝土本构：极限强度fcu");
    // Every control is listed once, and its default text is what a fresh panel holds.
    const FormInputs defaults = FormInputs::defaults();
    EXPECT_EQ(defaults.texts().size(), form_fields().size());
    EXPECT_EQ(defaults.text(Field::WebDivisions), "6");
    EXPECT_EQ(defaults.text(Field::PmLimitStrain), "-0.0035");
}

}  // namespace
}  // namespace zelqor::test
