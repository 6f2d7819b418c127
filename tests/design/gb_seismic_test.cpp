// γRE, seismic combinations by name, and the axial compression ratio against GB 50011 table
// 6.3.6, with limits written from the table and its notes.
#include "design/gb_seismic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/input_error.h"

namespace zelqor::design {
namespace {

TEST(GbGammaRe, ByTheAxialRatioOfTheCombination) {
    // Table 5.4.2: columns below 0.15 take 0.75, at and above 0.80.
    EXPECT_EQ(gb_gamma_re(0.0).value, 0.75);
    EXPECT_EQ(gb_gamma_re(0.1499).value, 0.75);
    EXPECT_EQ(gb_gamma_re(0.15).value, 0.80);
    EXPECT_EQ(gb_gamma_re(0.9).value, 0.80);
    EXPECT_EQ(gb_gamma_re(0.2).clause, (Clause{DesignCode::gb50011, ClauseKind::table, "5.4.2"}));
}

TEST(SeismicCombinations, DefaultPatternsMatchWordsNotLetters) {
    const std::vector<std::string> patterns = default_seismic_patterns();
    struct Case {
        const char* name;
        bool seismic;
    };
    const Case cases[] = {
        {"1.2D+1.3E", true}, {"E1", true},      {"ENV-E", true},         {"1.2DL+1.3Ex", true},
        {"EX+0.3EY", true},  {"COMB-EY", true}, {"1.2恒+1.3地震", true}, {"地震组合1", true},
        {"DEAD", false},     {"LIVE", false},   {"1.2D+1.4L", false},    {"ENV", false},
        {"EQX", false},      {"WIND-X", false}, {"TEMP", false},         {"", false},
        {"DConS1", false},   {"EXP", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_seismic_combination(c.name, patterns), c.seismic) << c.name;
    }
}

TEST(SeismicCombinations, DigitsAtAPatternsEndBoundTheWord) {
    const std::vector<std::string> patterns = {"E1"};
    EXPECT_TRUE(is_seismic_combination("1.2D+E1", patterns));
    EXPECT_TRUE(is_seismic_combination("e1-max", patterns));
    EXPECT_FALSE(is_seismic_combination("E12", patterns));
    EXPECT_FALSE(is_seismic_combination("DE1", patterns));
}

TEST(SeismicCombinations, PatternsAsTyped) {
    EXPECT_EQ(parse_seismic_patterns("E, EX，EY；地震  EQX;"),
              (std::vector<std::string>{"E", "EX", "EY", "地震", "EQX"}));
    EXPECT_TRUE(parse_seismic_patterns(" , ;").empty());
    EXPECT_FALSE(is_seismic_combination("1.2D+1.3E", parse_seismic_patterns("")));
}

// A C30 column (fc = 14.3 MPa) of 200 000 mm²: fc·A = 2860 kN.
AxialRatioInput c30(double n, SeismicGrade grade, StructureType structure) {
    AxialRatioInput in;
    in.n = n;
    in.fc = 14.3;
    in.area = 200000.0;
    in.concrete_grade = 30;
    in.grade = grade;
    in.structure = structure;
    return in;
}

TEST(GbAxialRatio, AtTheLimitPassesJustAboveFails) {
    // Table 6.3.6 in hundredths: frame 65 75 85 90; frame-wall 75 85 90 95; frame-supported
    // wall 60 70. N at the limit is limit × 2860 kN; 1 kN more is above it.
    struct Case {
        SeismicGrade grade;
        StructureType structure;
        double limit;
    };
    const Case cases[] = {
        {SeismicGrade::grade1, StructureType::frame, 0.65},
        {SeismicGrade::grade2, StructureType::frame, 0.75},
        {SeismicGrade::grade3, StructureType::frame, 0.85},
        {SeismicGrade::grade4, StructureType::frame, 0.90},
        {SeismicGrade::grade1, StructureType::frame_wall, 0.75},
        {SeismicGrade::grade2, StructureType::frame_wall, 0.85},
        {SeismicGrade::grade3, StructureType::frame_wall, 0.90},
        {SeismicGrade::grade4, StructureType::frame_wall, 0.95},
        {SeismicGrade::grade1, StructureType::frame_supported_wall, 0.60},
        {SeismicGrade::grade2, StructureType::frame_supported_wall, 0.70},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::string(key_of(c.grade)) + " " + std::string(key_of(c.structure));
        const CheckResult at = gb_axial_ratio_check(c30(c.limit * 2860.0, c.grade, c.structure));
        EXPECT_EQ(at.verdict, Verdict::pass) << what;
        ASSERT_TRUE(at.limit.has_value()) << what;
        EXPECT_DOUBLE_EQ(*at.limit, c.limit) << what;
        EXPECT_NEAR(*at.value, c.limit, 1e-12) << what;
        EXPECT_EQ(at.clauses.front(), (Clause{DesignCode::gb50011, ClauseKind::table, "6.3.6"}));
        const CheckResult above =
            gb_axial_ratio_check(c30(c.limit * 2860.0 + 1.0, c.grade, c.structure));
        EXPECT_EQ(above.verdict, Verdict::fail) << what;
    }
}

TEST(GbAxialRatio, NotesDecidableFromTheSection) {
    struct Case {
        const char* what;
        int concrete_grade;
        double fc;
        std::optional<double> shear_span;
        double limit;  // 0: not checked
    };
    const Case cases[] = {
        {"C60 keeps the table's value", 60, 27.5, std::nullopt, 0.65},
        {"C65: − 0.05", 65, 29.7, std::nullopt, 0.60},
        {"C70: − 0.05", 70, 31.8, std::nullopt, 0.60},
        {"C75: − 0.10", 75, 33.8, std::nullopt, 0.55},
        {"C80: − 0.10", 80, 35.9, std::nullopt, 0.55},
        {"λ = 2.5 keeps it", 30, 14.3, 2.5, 0.65},
        {"λ = 2.0: − 0.05", 30, 14.3, 2.0, 0.60},
        {"λ = 1.5: − 0.05", 30, 14.3, 1.5, 0.60},
        {"C70 and λ = 1.8: − 0.10", 70, 31.8, 1.8, 0.55},
        {"λ = 1.4: a special study", 30, 14.3, 1.4, 0.0},
        {"above C80", 85, 38.0, std::nullopt, 0.0},
        {"concrete grade unknown", 0, 30.0, std::nullopt, 0.0},
    };
    for (const Case& c : cases) {
        AxialRatioInput in = c30(1000.0, SeismicGrade::grade1, StructureType::frame);
        in.concrete_grade = c.concrete_grade;
        in.fc = c.fc;
        in.shear_span_ratio = c.shear_span;
        const CheckResult r = gb_axial_ratio_check(in);
        ASSERT_TRUE(r.value.has_value()) << c.what;
        EXPECT_NEAR(*r.value, 1e6 / (c.fc * 200000.0), 1e-12) << c.what;
        if (c.limit == 0.0) {
            EXPECT_EQ(r.verdict, Verdict::not_checked) << c.what;
            EXPECT_FALSE(r.note.empty()) << c.what;
        } else {
            ASSERT_TRUE(r.limit.has_value()) << c.what;
            EXPECT_NEAR(*r.limit, c.limit, 1e-12) << c.what;
        }
    }
}

TEST(GbAxialRatio, ReportedNotCheckedWhereTheTableSaysNothing) {
    const CheckResult non_seismic =
        gb_axial_ratio_check(c30(2000, SeismicGrade::non_seismic, StructureType::frame));
    const CheckResult grade3_supported =
        gb_axial_ratio_check(c30(2000, SeismicGrade::grade3, StructureType::frame_supported_wall));
    AxialRatioInput steel = c30(2000, SeismicGrade::grade1, StructureType::frame);
    steel.material = ColumnMaterial::with_steel;
    const CheckResult composite = gb_axial_ratio_check(steel);
    for (const CheckResult* r : {&non_seismic, &grade3_supported, &composite}) {
        EXPECT_EQ(r->verdict, Verdict::not_checked);
        EXPECT_FALSE(r->limit.has_value());
        ASSERT_TRUE(r->value.has_value());
        EXPECT_NEAR(*r->value, 2e6 / 2.86e6, 1e-12);  // still reported
        EXPECT_FALSE(r->note.empty());
    }
    EXPECT_THROW(gb_axial_ratio_check(AxialRatioInput{}), InputError);  // fc = A = 0
}

TEST(GbNames, KeysRoundTripAndNamesAreChineseByDefault) {
    EXPECT_EQ(name_of(SeismicGrade::grade2), "二级");
    EXPECT_EQ(name_of(ColumnPosition::corner), "角柱");
    EXPECT_EQ(name_of(StructureType::frame_supported_wall), "部分框支抗震墙");
    for (const auto& n : named_values<SeismicGrade>())
        EXPECT_EQ(from_key<SeismicGrade>(n.key), n.value);
    for (const auto& n : named_values<StructureType>())
        EXPECT_EQ(from_key<StructureType>(n.key), n.value);
    for (const auto& n : named_values<ColumnPosition>())
        EXPECT_EQ(from_key<ColumnPosition>(n.key), n.value);
    EXPECT_FALSE(from_key<SeismicGrade>("grade5").has_value());
}

}  // namespace
}  // namespace zelqor::design
