#include "input/column_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zelqor {
namespace {

bool has(const std::vector<Field>& fields, Field f) {
    return std::find(fields.begin(), fields.end(), f) != fields.end();
}

TEST(ColumnInput, ABadTextStopsOnlyThePartsThatReadIt) {
    FormInputs in = FormInputs::defaults();
    in.set(Field::MmSweeps, "5x");        // the Mx-My sweeps
    in.set(Field::Core2ConcreteTag, "");  // the OpenSees number of core concrete 2
    const ColumnInput c = read_column_input(in);
    EXPECT_EQ(c.pm().NPM, 10);
    EXPECT_EQ(c.pm().sweep.K, 5);
    EXPECT_EQ(c.section.get().SEC_TYPE, 1);
    EXPECT_EQ(c.zone_material(material_zones()[0]).FC, 27.5);
    try {
        (void)c.mm();
        FAIL() << "the Mx-My settings were accepted";
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("MM曲线：外迭代步数K"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("5x"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(c.opensees_numbers.ok());
    EXPECT_EQ(c.texts.text(Field::MmSweeps), "5x");  // the texts as typed
}

TEST(ColumnInput, FieldsReadFollowTheKindAndTheChosenLaws) {
    FormInputs in = FormInputs::defaults();  // type 1, law 1 everywhere
    const std::vector<Field> section = section_fields_read(in);
    EXPECT_TRUE(has(section, Field::SectionType));
    EXPECT_TRUE(has(section, Field::SectionDepth));
    EXPECT_FALSE(has(section, Field::ShapeYDepth)) << "type 1 has no steel shape";
    in.set(Field::SectionType, "2");  // type 3: shapes along both axes
    EXPECT_TRUE(has(section_fields_read(in), Field::ShapeXDepth));
    in.set(Field::SectionType, "x");  // refused: every kind's boxes count
    EXPECT_TRUE(has(section_fields_read(in), Field::PlateThicknessY));

    in = FormInputs::defaults();
    const std::vector<Field> materials = material_fields_read(in);
    for (const Field c : {Field::EdgeConcreteLaw, Field::EdgeConcreteFc, Field::EdgeConcreteE0,
                          Field::SteelLaw, Field::SteelEs, Field::SteelFy}) {
        EXPECT_TRUE(has(materials, c)) << c;
    }
    EXPECT_FALSE(has(materials, Field::EdgeConcreteTag)) << "an OpenSees number is no material";
    EXPECT_FALSE(has(materials, Field::MmAxialLevel));
}

}  // namespace
}  // namespace zelqor
