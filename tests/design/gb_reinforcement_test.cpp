// Longitudinal reinforcement ratios against GB 50011 table 6.3.7-1, GB 50010 table 8.5.1 and the
// 5 % and 1.2 % maxima, limits written from the tables and their notes.
#include "design/gb_reinforcement.h"

#include <gtest/gtest.h>

#include "text/input_error.h"

namespace zelqor::design {
namespace {

// A 500 × 500 mm column: A = 250 000 mm².
ReinforcementInput column(double bars, SeismicGrade grade, StructureType structure,
                          ColumnPosition position, int fyk, int concrete_grade) {
    ReinforcementInput in;
    in.bar_area = bars;
    in.area = 250000.0;
    in.one_side_bar_area = bars / 3.0;
    in.bar_fyk = fyk;
    in.concrete_grade = concrete_grade;
    in.grade = grade;
    in.structure = structure;
    in.position = position;
    return in;
}

TEST(GbReinforcement, MinimumTotalFromTheTablesAndTheirNotes) {
    using G = SeismicGrade;
    using S = StructureType;
    using P = ColumnPosition;
    struct Case {
        const char* what;
        G grade;
        S structure;
        P position;
        int fyk;
        int concrete;
        double limit_percent;  // hand sum of the table and its notes
    };
    const Case cases[] = {
        // Frame structures take the bracketed values: 1.0 + 0.05 (400 MPa bars).
        {"一级 middle, frame, HRB400", G::grade1, S::frame, P::middle_or_side, 400, 30, 1.05},
        {"一级 middle, frame-wall, HRB400", G::grade1, S::frame_wall, P::middle_or_side, 400, 30,
         0.95},
        {"二级 middle, frame-wall, HRB500", G::grade2, S::frame_wall, P::middle_or_side, 500, 30,
         0.70},
        // 0.8 + 0.1 (335 MPa) + 0.1 (C70).
        {"三级 corner, HRB335, C70", G::grade3, S::frame_wall, P::corner, 335, 70, 1.00},
        // 0.6 (bracketed) + 0.1 (300 MPa).
        {"四级 middle, frame, HPB300", G::grade4, S::frame, P::middle_or_side, 300, 30, 0.70},
        {"二级 frame-supporting, HRB400", G::grade2, S::frame_supported_wall, P::frame_supporting,
         400, 40, 0.95},
        // Non-seismic, table 8.5.1: 0.55 (400), 0.50 + 0.10 (500, C65), 0.60 (335).
        {"non-seismic HRB400", G::non_seismic, S::frame, P::middle_or_side, 400, 30, 0.55},
        {"non-seismic HRB500 C65", G::non_seismic, S::frame, P::corner, 500, 65, 0.60},
        {"non-seismic HRB335", G::non_seismic, S::frame, P::middle_or_side, 335, 60, 0.60},
    };
    for (const Case& c : cases) {
        const double at_limit = c.limit_percent / 100.0 * 250000.0;
        const CheckResult at = gb_min_total_ratio_check(
            column(at_limit, c.grade, c.structure, c.position, c.fyk, c.concrete));
        ASSERT_TRUE(at.limit.has_value()) << c.what;
        EXPECT_NEAR(*at.limit, c.limit_percent / 100.0, 1e-15) << c.what;
        EXPECT_EQ(at.verdict, Verdict::pass) << c.what;
        EXPECT_EQ(at.bound, Bound::at_least) << c.what;
        const CheckResult below = gb_min_total_ratio_check(
            column(at_limit - 1.0, c.grade, c.structure, c.position, c.fyk, c.concrete));
        EXPECT_EQ(below.verdict, Verdict::fail) << c.what;
    }
}

TEST(GbReinforcement, EachAdjustmentNamesItsNote) {
    const CheckResult r = gb_min_total_ratio_check(column(
        5000, SeismicGrade::grade1, StructureType::frame, ColumnPosition::middle_or_side, 400, 70));
    ASSERT_EQ(r.clauses.size(), 4u);
    EXPECT_EQ(r.clauses[0], (Clause{DesignCode::gb50011, ClauseKind::table, "6.3.7-1"}));
    EXPECT_EQ(r.clauses[1], (Clause{DesignCode::gb50011, ClauseKind::table_note, "6.3.7-1", 1}));
    EXPECT_EQ(r.clauses[2], (Clause{DesignCode::gb50011, ClauseKind::table_note, "6.3.7-1", 2}));
    EXPECT_EQ(r.clauses[3], (Clause{DesignCode::gb50011, ClauseKind::table_note, "6.3.7-1", 3}));
    // 1.0 + 0.05 + 0.1 = 1.15 %; ρ = 5000/250000 = 2.00 %.
    EXPECT_NEAR(*r.limit, 0.0115, 1e-15);
    EXPECT_NE(r.formula.find("2.00%"), std::string::npos) << r.formula;
    EXPECT_NE(r.formula.find("1.15%"), std::string::npos) << r.formula;
}

TEST(GbReinforcement, OneSideAndMaxima) {
    // One side ≥ 0.2 %: 500 mm² of 250 000 at the limit.
    ReinforcementInput in = column(5000, SeismicGrade::grade2, StructureType::frame_wall,
                                   ColumnPosition::middle_or_side, 400, 30);
    in.one_side_bar_area = 500.0;
    EXPECT_EQ(gb_min_one_side_ratio_check(in).verdict, Verdict::pass);
    in.one_side_bar_area = 499.0;
    EXPECT_EQ(gb_min_one_side_ratio_check(in).verdict, Verdict::fail);
    // Total ≤ 5 %: 12 500 mm² at the limit, seismic 6.3.8, non-seismic 9.3.1.
    in.bar_area = 12500.0;
    EXPECT_EQ(gb_max_total_ratio_check(in).verdict, Verdict::pass);
    EXPECT_EQ(gb_max_total_ratio_check(in).clauses.front(),
              (Clause{DesignCode::gb50011, ClauseKind::article, "6.3.8"}));
    in.bar_area = 12501.0;
    EXPECT_EQ(gb_max_total_ratio_check(in).verdict, Verdict::fail);
    in.grade = SeismicGrade::non_seismic;
    EXPECT_EQ(gb_max_total_ratio_check(in).clauses.front(),
              (Clause{DesignCode::gb50010, ClauseKind::article, "9.3.1"}));
    // One side ≤ 1.2 % only for 一级 with λ ≤ 2: 3000 mm² at the limit.
    in.grade = SeismicGrade::grade1;
    in.shear_span_ratio = 1.8;
    in.one_side_bar_area = 3000.0;
    ASSERT_TRUE(gb_max_one_side_ratio_check(in).has_value());
    EXPECT_EQ(gb_max_one_side_ratio_check(in)->verdict, Verdict::pass);
    in.one_side_bar_area = 3001.0;
    EXPECT_EQ(gb_max_one_side_ratio_check(in)->verdict, Verdict::fail);
    in.shear_span_ratio = 2.5;
    EXPECT_FALSE(gb_max_one_side_ratio_check(in).has_value());
    in.shear_span_ratio.reset();
    EXPECT_EQ(gb_max_one_side_ratio_check(in)->verdict, Verdict::not_checked);
    in.grade = SeismicGrade::grade2;
    in.shear_span_ratio = 1.8;
    EXPECT_FALSE(gb_max_one_side_ratio_check(in).has_value());
}

TEST(GbReinforcement, NotCheckedWhereTheTablesDoNotReach) {
    ReinforcementInput unknown_bars =
        column(5000, SeismicGrade::grade1, StructureType::frame, ColumnPosition::corner, 450, 30);
    const CheckResult a = gb_min_total_ratio_check(unknown_bars);
    EXPECT_EQ(a.verdict, Verdict::not_checked);
    EXPECT_NE(a.note.find("450"), std::string::npos) << a.note;
    EXPECT_NEAR(*a.value, 0.02, 1e-15);

    ReinforcementInput unknown_concrete = unknown_bars;
    unknown_concrete.bar_fyk = 400;
    unknown_concrete.concrete_grade = 0;
    EXPECT_EQ(gb_min_total_ratio_check(unknown_concrete).verdict, Verdict::not_checked);

    ReinforcementInput circle = unknown_bars;
    circle.bar_fyk = 400;
    circle.one_side_bar_area.reset();
    EXPECT_EQ(gb_min_one_side_ratio_check(circle).verdict, Verdict::not_checked);
    // A circle's checks leave the one-side rules out rather than saying so for every column.
    for (const CheckResult& r : gb_reinforcement_checks(circle))
        EXPECT_EQ(r.key.find("one_side"), std::string_view::npos) << r.key;
    EXPECT_EQ(gb_reinforcement_checks(unknown_concrete).size(), 4U);  // 一级 with one sides

    ReinforcementInput steel = circle;
    steel.material = ColumnMaterial::with_steel;
    for (const CheckResult& r : gb_reinforcement_checks(steel)) {
        EXPECT_EQ(r.verdict, Verdict::not_checked) << r.name;
        EXPECT_FALSE(r.note.empty()) << r.name;
    }
    ReinforcementInput no_area = circle;
    no_area.area = 0.0;
    EXPECT_THROW(gb_reinforcement_checks(no_area), InputError);
}

}  // namespace
}  // namespace zelqor::design
