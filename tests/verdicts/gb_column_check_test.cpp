// The GB verdict of a column's force nodes on its surface: the ratio as the capacity check
// takes it, γRE by the combination's name, the section's notes among the messages.
#include "verdicts/gb_column_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "input/column_input.h"
#include "input/section_build.h"
#include "model/mesh_fixture.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

// The default rectangle (custom grades) at 400 × 500, three bars a row, with fc typed as 14.3 MPa, and in place of
// its generated surface one of circular rings: radius 0 at −1000 kN, 300 kN·m at 0, 400 at
// 1000 kN, 200 at 2000 kN, 0 at 3000 kN.
SectionModel column_with_circular_surface(const FormInputs& in) {
    SectionModel m;
    build_section(m, read_column_input(in));
    const int nmm = 360;
    m.PMM_NPM = 4;
    m.PMM_NMM = nmm;
    m.NMIN = -1000;
    m.NMAX = 3000;
    const double radius[5] = {0, 300, 400, 200, 0};
    m.PMM_P.resize(5);
    m.PMM_X.assign(5, std::vector<double>(nmm + 1));
    m.PMM_Y.assign(5, std::vector<double>(nmm + 1));
    for (int i = 0; i <= 4; ++i) {
        m.PMM_P[i] = -1000 + 1000.0 * i;
        for (int j = 1; j <= nmm; ++j) {
            const double a = j * 2 * M_PI / nmm;
            m.PMM_X[i][j] = radius[i] * std::cos(a);
            m.PMM_Y[i][j] = radius[i] * std::sin(a);
        }
    }
    m.NODE.resize(5 * nmm);
    return m;
}

TEST(GbColumnCheck, RatiosOnTheSurfaceWithGammaReByName) {
    const FormInputs in = test::panel(1, {{Field::SectionWidth, "400"},
                                          {Field::SectionDepth, "500"},
                                          {Field::XBarsPerRow, "3"},
                                          {Field::YBarsPerRow, "3"},
                                          {Field::EdgeConcreteFc, "14.3"}});
    SectionModel m = column_with_circular_surface(in);
    EXPECT_THROW(gb_column_check(m, in, {}, {}), InputError);  // no forces yet
    m.FNODE.push_back({200.0, 0.0, 1000.0});   // 1000 kN, Mx 200 on the 400 ring: 0.5
    m.FNODE.push_back({0.0, -150.0, 0.0});     // 0 kN, My −150 on the 300 ring: 0.5
    m.FNODE.push_back({10.0, 0.0, 3500.0});    // beyond the squash load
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

}  // namespace
}  // namespace zelqor
