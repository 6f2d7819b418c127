// The column's design settings as its fields hold them.
#include "verdicts/gb_column_settings.h"

#include <gtest/gtest.h>

#include "text/input_error.h"

namespace zelqor {
namespace {

TEST(GbColumnSettings, ReadFromTheFieldsWithClearRefusals) {
    FormInputs in = FormInputs::defaults();
    EXPECT_FALSE(gb_column_settings(in));  // no design code: today's check alone

    in.set(Field::DesignCode, "1");
    const design::GbColumnSettings defaults = *gb_column_settings(in);
    EXPECT_EQ(defaults.grade, design::SeismicGrade::grade2);
    EXPECT_EQ(defaults.structure, design::StructureType::frame);
    EXPECT_EQ(defaults.position, design::ColumnPosition::middle_or_side);
    EXPECT_EQ(defaults.seismic_patterns, design::default_seismic_patterns());

    in.set(Field::SeismicGrade, "4");
    in.set(Field::StructureType, "2");
    in.set(Field::ColumnPosition, "1");
    in.set(Field::SeismicCombinations, "EQ；地震");
    const design::GbColumnSettings chosen = *gb_column_settings(in);
    EXPECT_EQ(chosen.grade, design::SeismicGrade::non_seismic);
    EXPECT_EQ(chosen.structure, design::StructureType::frame_supported_wall);
    EXPECT_EQ(chosen.position, design::ColumnPosition::corner);
    EXPECT_EQ(chosen.seismic_patterns, (std::vector<std::string>{"EQ", "地震"}));

    struct Refusal {
        Field field;
        const char* text;
        const char* said;
    };
    const Refusal refusals[] = {
        {Field::SeismicGrade, "5", "“承载力验算：抗震等级”为 5"},
        {Field::DesignCode, "2", "“承载力验算：设计规范”为 2"},
        {Field::SeismicCombinations, " ,  ", "“承载力验算：地震组合”为空"},
    };
    for (const Refusal& r : refusals) {
        FormInputs bad = in;
        bad.set(r.field, r.text);
        try {
            (void)gb_column_settings(bad);
            ADD_FAILURE() << r.text << " was taken";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(r.said), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace zelqor
