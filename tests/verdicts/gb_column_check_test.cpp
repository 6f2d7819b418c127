// The GB verdict of a column's force nodes on its surface: the ratio as the capacity check
// takes it, γRE by the combination's name, the section's notes among the messages.
#include "verdicts/gb_column_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "input/column_input.h"
#include "input/section_build.h"
#include "model/mesh_fixture.h"
#include "surface/circle_surface.h"
#include "text/input_error.h"
#include "verdicts/verdict_json.h"

namespace zelqor {
namespace {

// The default rectangle (custom grades) at 400 × 500, one row of three 20 mm bars on each
// face (As = 2.9 %), with fc typed as 14.3 MPa, and in place of its generated surface one of
// circular rings (test::set_circular_surface: 400 kN·m at 1000 kN, 300 at 0).
SectionModel column_with_circular_surface(const FormInputs& in) {
    SectionModel m;
    build_section(m, read_column_input(in));
    test::set_circular_surface(m, 360);
    return m;
}

const FormInputs& small_column() {
    static const FormInputs in = test::panel(1, {{Field::SectionWidth, "400"},
                                                 {Field::SectionDepth, "500"},
                                                 {Field::XBarRows, "1"},
                                                 {Field::XBarsPerRow, "3"},
                                                 {Field::XBarDiameter, "20"},
                                                 {Field::YBarRows, "1"},
                                                 {Field::YBarsPerRow, "3"},
                                                 {Field::YBarDiameter, "20"},
                                                 {Field::EdgeConcreteFc, "14.3"}});
    return in;
}

TEST(GbColumnCheck, RatiosOnTheSurfaceWithGammaReByName) {
    const FormInputs& in = small_column();
    SectionModel m = column_with_circular_surface(in);
    EXPECT_THROW(gb_column_check(m, in, {}, {}), InputError);  // no forces yet
    m.FNODE.push_back({200.0, 0.0, 1000.0});  // 1000 kN, Mx 200 on the 400 ring: 0.5
    m.FNODE.push_back({0.0, -150.0, 0.0});    // 0 kN, My −150 on the 300 ring: 0.5
    m.FNODE.push_back({10.0, 0.0, 3500.0});   // beyond the squash load
    const design::GbMemberVerdict v =
        gb_column_check(m, in, {}, {"1.2(D+0.5L)+1.3EX", "", "1.35D"});
    ASSERT_EQ(v.combinations.size(), 3U);
    // N/(fc·A) = 1e6/(14.3 × 200 000) = 0.350 ≥ 0.15: γRE = 0.80, 0.80 × 0.5 = 0.40.
    EXPECT_TRUE(v.combinations[0].seismic);
    EXPECT_NEAR(*v.combinations[0].checks[0].value, 0.40, 1e-9);
    EXPECT_EQ(v.combinations[1].name, "组合 2");
    EXPECT_FALSE(v.combinations[1].seismic);
    EXPECT_NEAR(*v.combinations[1].checks[0].value, 0.5, 1e-9);
    EXPECT_FALSE(v.combinations[2].checks[0].value);
    EXPECT_EQ(v.verdict, design::Verdict::fail);
    EXPECT_EQ(v.governing_combination, "1.35D");
    // The custom concrete's note first, then the missing member ends.
    ASSERT_GE(v.messages.size(), 2U);
    EXPECT_NE(v.messages[0].find("14.3"), std::string::npos);
    EXPECT_NE(v.messages[1].find("6.2.3"), std::string::npos);
}

TEST(GbColumnCheck, JsonCarriesEachCheckWithItsClause) {
    // 1000 kN, Mx 360 on the 400 ring: 0.80 × 0.9 = 0.72 governs the largest ratio of bars,
    // As/A = 5730.5/200 000 = 2.87 % of 5 % (0.57).
    SectionModel m = column_with_circular_surface(small_column());
    m.FNODE.push_back({360.0, 0.0, 1000.0});
    const nlohmann::json j =
        member_verdict_json(gb_column_check(m, small_column(), {}, {"1.2D+1.3E"}));
    EXPECT_EQ(j["VERDICT"], "pass");
    EXPECT_EQ(j["GOVERNING"]["KEY"], "pmm_ratio");
    EXPECT_EQ(j["GOVERNING"]["COMBINATION"], "1.2D+1.3E");
    const nlohmann::json& c = j["COMBINATIONS"][0];
    EXPECT_EQ(c["GAMMA_RE"], 0.80);
    EXPECT_TRUE(c["SECOND_ORDER_X"].is_null());
    const nlohmann::json& ratio = c["CHECKS"][0];
    EXPECT_NEAR(ratio["VALUE"].get<double>(), 0.72, 1e-9);
    EXPECT_EQ(ratio["LIMIT"], 1.0);
    EXPECT_EQ(ratio["VERDICT"], "pass");
    EXPECT_NE(ratio["CLAUSES"][0].get<std::string>().find("5.4.2"), std::string::npos);
    EXPECT_EQ(c["CHECKS"][1]["KEY"], "axial_ratio");
    // Custom bars: the minimum ratio cannot be checked, its value is still given.
    const nlohmann::json& minimum = j["SECTION_CHECKS"][0];
    EXPECT_EQ(minimum["KEY"], "min_total_ratio");
    EXPECT_EQ(minimum["VERDICT"], "not_checked");
    EXPECT_TRUE(minimum["VALUE"].is_number());
    EXPECT_TRUE(minimum["LIMIT"].is_null());
    EXPECT_NE(minimum["NOTE"].get<std::string>().find("纵筋强度等级未知"), std::string::npos);
}

}  // namespace
}  // namespace zelqor
