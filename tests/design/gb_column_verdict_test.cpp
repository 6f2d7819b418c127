// A column's verdict by GB 50010 / GB 50011: which checks each combination gets, the moments the
// P-M-M ratio takes, γRE, the governing check and the messages. Expected values by hand.
#include "design/gb_column_verdict.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zelqor::design {
namespace {

// 400 × 500 mm, C30 (fc = 14.3 MPa), as = 40 mm, eight 20 mm HRB400 bars, three on a side:
// A = 200 000 mm², As = 8 × 314.159 = 2513.27 mm² (1.257 %).
GbColumnSection column() {
    GbColumnSection s;
    s.area = 200000.0;
    s.fc = 14.3;
    s.concrete_grade = 30;
    s.bar_fyk = 400;
    s.bar_area = 8 * M_PI * 100.0;
    s.one_side_bar_area = 3 * M_PI * 100.0;
    s.about_x = {500.0, 460.0, 500.0 / std::sqrt(12.0)};
    s.about_y = {400.0, 360.0, 400.0 / std::sqrt(12.0)};
    return s;
}

// A surface whose every ring is a circle of 300 kN·m, up to a squash load of 4000 kN.
std::optional<double> circle_ratio(double n, double mx, double my) {
    if (n > 4000.0) return std::nullopt;
    return std::hypot(mx, my) / 300.0;
}

GbCombination combination(const char* name, double n, double mx) {
    GbCombination c;
    c.name = name;
    c.n = n;
    c.mx = mx;
    return c;
}

const CheckResult& check_named(const GbCombinationVerdict& v, const char* name) {
    for (const CheckResult& c : v.checks) {
        if (c.name == name) return c;
    }
    throw std::runtime_error(std::string("no check ") + name);
}

TEST(GbColumnVerdict, SlenderColumnTakesTheSecondOrderMomentInItsRatio) {
    // About x: N = 1000 kN, M1 = 150, M2 = 200 kN·m single curvature, lc = 6.0 m:
    // Cm = 0.925, ζc = 1, ea = 20 mm, ηns = 1 + 12²/(1300 × 220/460) = 1.23161,
    // M = 0.925 × 1.23161 × 200 = 227.85 kN·m, ratio 227.85/300 = 0.7595 (not seismic: no γRE).
    GbCombination c = combination("1.3D+1.5L", 1000.0, -200.0);
    c.ends_x = EndMoments{150.0, 200.0, true};
    c.ends_y = EndMoments{0.0, 0.0, true};
    c.lc = 6000.0;
    const GbCombinationVerdict v = gb_combination_verdict({}, column(), c, circle_ratio);
    EXPECT_FALSE(v.seismic);
    EXPECT_FALSE(v.gamma_re);
    ASSERT_TRUE(v.second_order_x);
    EXPECT_FALSE(v.second_order_x->skipped);
    EXPECT_NEAR(v.mx, -227.85, 0.01);  // the station's sign kept
    EXPECT_EQ(v.my, 0.0);
    ASSERT_EQ(v.checks.size(), 1U);
    EXPECT_NEAR(*v.checks[0].value, 0.7595, 1e-4);
    EXPECT_EQ(v.checks[0].verdict, Verdict::pass);

    // Double curvature with a short length: 6.2.3 lets the first-order moment stand.
    c.ends_x = EndMoments{150.0, 200.0, false};
    c.lc = 3000.0;  // lc/i = 20.8 ≤ 34 + 12 × 0.75 = 43
    c.ends_y.reset();
    const GbCombinationVerdict short_column = gb_combination_verdict({}, column(), c, circle_ratio);
    EXPECT_TRUE(short_column.second_order_x->skipped);
    EXPECT_EQ(short_column.mx, -200.0);
    EXPECT_NEAR(*short_column.checks[0].value, 200.0 / 300.0, 1e-12);
}

TEST(GbColumnVerdict, SeismicCombinationsTakeGammaReAndTheAxialRatio) {
    struct Case {
        const char* name;
        double n, mx;
        bool seismic;
        double gamma_re;  // 0: none
        double ratio;     // the checked value
        double axial;     // N/(fc·A); 0: not checked
        Verdict axial_verdict;
    };
    // N/(fc·A) = N·1000/(14.3 × 200 000); 二级 frame limit 0.75 (at N = 2145 kN).
    const Case cases[] = {
        {"1.2(D+0.5L)+1.3EX", 1000.0, 200.0, true, 0.80, 0.80 * 200.0 / 300.0, 0.34965,
         Verdict::pass},
        {"1.2D+1.3E", 400.0, 240.0, true, 0.75, 0.75 * 0.8, 0.13986, Verdict::pass},
        {"地震组合1", 2145.0, 0.0, true, 0.80, 0.0, 0.75, Verdict::pass},
        {"地震组合2", 2150.0, 0.0, true, 0.80, 0.0, 0.75175, Verdict::fail},
        {"DEAD+LIVE", 2150.0, 150.0, false, 0.0, 0.5, 0.0, Verdict::not_checked},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const GbCombinationVerdict v =
            gb_combination_verdict({}, column(), combination(k.name, k.n, k.mx), circle_ratio);
        EXPECT_EQ(v.seismic, k.seismic);
        EXPECT_EQ(v.gamma_re.has_value(), k.gamma_re > 0);
        if (v.gamma_re) {
            EXPECT_EQ(v.gamma_re->value, k.gamma_re);
        }
        EXPECT_NEAR(*check_named(v, "P-M-M 承载力比").value, k.ratio, 1e-12);
        if (k.axial > 0) {
            const CheckResult& axial = check_named(v, "轴压比");
            EXPECT_NEAR(*axial.value, k.axial, 1e-5);
            EXPECT_EQ(axial.verdict, k.axial_verdict);
        } else {
            EXPECT_EQ(v.checks.size(), 1U);
        }
    }
    // Without seismic design no combination is seismic, whatever its name.
    GbColumnSettings non_seismic;
    non_seismic.grade = SeismicGrade::non_seismic;
    const GbCombinationVerdict v = gb_combination_verdict(
        non_seismic, column(), combination("1.2D+1.3EX", 1000.0, 200.0), circle_ratio);
    EXPECT_FALSE(v.seismic);
    EXPECT_EQ(v.checks.size(), 1U);
}

TEST(GbColumnVerdict, MemberFailsOnAnyCheckAndNamesTheGoverningOne) {
    // The P-M-M ratios pass (0.667, 0.5); the seismic axial ratio 0.75175 > 0.75 governs.
    const std::vector<GbCombination> passing_ratio = {
        combination("1.3D+1.5L", 1000.0, 200.0),
        combination("1.2D+1.3E", 2150.0, 150.0),
    };
    const GbMemberVerdict m = gb_member_verdict({}, column(), passing_ratio, circle_ratio);
    EXPECT_EQ(m.verdict, Verdict::fail);
    ASSERT_TRUE(m.governing);
    EXPECT_EQ(m.governing->name, "轴压比");
    EXPECT_EQ(m.governing_combination, "1.2D+1.3E");
    for (const CheckResult& c : m.section_checks) EXPECT_EQ(c.verdict, Verdict::pass) << c.name;

    // Beyond the surface (N above 4000 kN) fails without a value and governs every other failure.
    const std::vector<GbCombination> beyond = {combination("1.2D+1.3E", 2150.0, 150.0),
                                               combination("1.35D", 4100.0, 10.0)};
    const GbMemberVerdict b = gb_member_verdict({}, column(), beyond, circle_ratio);
    EXPECT_EQ(b.verdict, Verdict::fail);
    EXPECT_EQ(b.governing->name, "P-M-M 承载力比");
    EXPECT_FALSE(b.governing->value);
    EXPECT_EQ(b.governing_combination, "1.35D");

    // Row by row, the section's checks beside each combination's: the first passes, its
    // governing check the least total ratio (二级 frame 0.8 % + 0.05 % for HRB400 = 0.85 % of
    // 1.257 %: 0.676, above its ratio 0.667);
    // the second fails on its axial ratio.
    const GbOutcome first = combination_outcome(m, 0);
    EXPECT_EQ(first.verdict, Verdict::pass);
    EXPECT_EQ(first.governing->name, "全部纵筋最小配筋率");
    EXPECT_NEAR(*utilisation(*first.governing), 0.0085 / (8 * M_PI * 100.0 / 200000.0), 1e-12);
    const GbOutcome second = combination_outcome(m, 1);
    EXPECT_EQ(second.verdict, Verdict::fail);
    EXPECT_EQ(second.governing->name, "轴压比");

    // Within every limit: passes, the governing check the one nearest its limit (0.8 × 280/300).
    const GbMemberVerdict ok =
        gb_member_verdict({}, column(), {combination("1.2D+1.3E", 1000.0, 280.0)}, circle_ratio);
    EXPECT_EQ(ok.verdict, Verdict::pass);
    EXPECT_EQ(ok.governing->name, "P-M-M 承载力比");
    EXPECT_NEAR(*utilisation(*ok.governing), 0.8 * 280.0 / 300.0, 1e-12);
}

TEST(GbColumnVerdict, ChecksThatCannotBeMadeAreSaidOncePerMember) {
    GbColumnSection unknown_bars = column();
    unknown_bars.bar_fyk = 235;  // not in the ratio tables
    const std::vector<GbCombination> three = {combination("1.3D+1.5L", 1000.0, 100.0),
                                              combination("1.2D+1.3E", 1200.0, 120.0),
                                              combination("1.0D+1.3E", 900.0, 110.0)};
    const GbMemberVerdict m = gb_member_verdict({}, unknown_bars, three, circle_ratio);
    ASSERT_EQ(m.messages.size(), 2U);
    EXPECT_NE(m.messages[0].find("6.2.3"), std::string::npos);  // no end stations: first order
    EXPECT_NE(m.messages[1].find("全部纵筋最小配筋率"), std::string::npos);
    EXPECT_EQ(m.verdict, Verdict::pass);  // what was checked passed; the rest is said, not passed
    EXPECT_EQ(m.section_checks.front().verdict, Verdict::not_checked);
}

}  // namespace
}  // namespace zelqor::design
