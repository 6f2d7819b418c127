#include "input/limit_strains.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zelqor {
namespace {

using Texts = std::vector<std::pair<Field, const char*>>;
using Kind = LimitWarningKind;

// The zones by their place in material_zones(): edge, core 1, core 2, bars, shapes.
const MaterialZone* zone(int k) { return &material_zones()[static_cast<size_t>(k)]; }

ColumnInput column(int type, const Texts& texts) {
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionType, std::to_string(type - 1));
    for (const auto& [field, text] : texts) in.set(field, text);
    return read_column_input(in);
}

struct Expected {
    Kind kind;
    std::vector<int> zones;
};

struct WarningCase {
    const char* what;
    int type;
    Search search;
    Texts texts;
    std::vector<Expected> warnings;
};

TEST(LimitStrain, WarnsWhereTheSearchPassesTheEndOfALawInUse) {
    const WarningCase cases[] = {
        {"defaults: the limit meets the laws' end", 1, Search::PM, {}, {}},
        {"the code curve of C60 ends at 0.0032",
         1,
         Search::PM,
         {{Field::EdgeConcreteLaw, "1"}},
         {{Kind::PastUltimate, {0}}}},
        {"C50 ends at 0.0033, where the limit is",
         1,
         Search::PM,
         {{Field::EdgeConcreteLaw, "1"},
          {Field::EdgeConcreteFcuk, "50"},
          {Field::PmLimitStrain, "-0.0033"}},
         {}},
        {"one warning names every law the limit passes",
         1,
         Search::PM,
         {{Field::EdgeConcreteLaw, "1"}, {Field::PmLimitStrain, "-0.004"}},
         {{Kind::PastUltimate, {0, 1}}}},
        {"the Mx-My search reads its own limit",
         1,
         Search::MM,
         {{Field::MmLimitStrain, "-0.004"}},
         {{Kind::PastUltimate, {0, 1}}}},
        {"the P-M search ignores the Mx-My limit",
         1,
         Search::PM,
         {{Field::MmLimitStrain, "-0.004"}},
         {}},
        {"core concrete 2 is not in a type 1 section",
         1,
         Search::PM,
         {{Field::Core2ConcreteLaw, "1"}},
         {}},
        {"core concrete 2 is in the type 8 section",
         8,
         Search::PM,
         {{Field::Core2ConcreteLaw, "1"}},
         {{Kind::PastUltimate, {2}}}},
        {"Mander ending at 0.015, past twice the limit",
         1,
         Search::PM,
         {{Field::Core1ConcreteLaw, "3"}},
         {{Kind::ConfinementUnseen, {1}}}},
        {"Mander ending at exactly twice the limit",
         1,
         Search::PM,
         {{Field::Core1ConcreteLaw, "3"}, {Field::Core1ConcreteConfinedEcu, "0.007"}},
         {}},
        {"Mander crushed before the limit",
         1,
         Search::MM,
         {{Field::Core1ConcreteLaw, "3"},
          {Field::Core1ConcreteConfinedEcu, "0.007"},
          {Field::MmLimitStrain, "-0.008"}},
         {{Kind::PastUltimate, {0, 1}}}},
        {"hardening bars fracture before the tension limit",
         1,
         Search::PM,
         {{Field::BarLaw, "1"}, {Field::BarFractureStrain, "0.008"}},
         {{Kind::PastFracture, {3}}}},
        {"hardening bars reaching the tension limit",
         1,
         Search::PM,
         {{Field::BarLaw, "1"}, {Field::BarFractureStrain, "0.01"}},
         {}},
        {"a concrete limit past 0.01 bounds the steel too",
         1,
         Search::PM,
         {{Field::BarLaw, "1"},
          {Field::BarFractureStrain, "0.012"},
          {Field::PmLimitStrain, "-0.015"}},
         {{Kind::PastUltimate, {0, 1}}, {Kind::PastFracture, {3}}}},
        {"type 1 has no steel shape",
         1,
         Search::PM,
         {{Field::SteelLaw, "1"}, {Field::SteelFractureStrain, "0.008"}},
         {}},
        {"type 3 has one",
         3,
         Search::PM,
         {{Field::SteelLaw, "1"}, {Field::SteelFractureStrain, "0.008"}},
         {{Kind::PastFracture, {4}}}},
        {"a descending branch crushed to fcu = 0 where the limit is",
         1,
         Search::PM,
         {{Field::Core1ConcreteLaw, "2"}, {Field::Core1ConcreteFcu, "0"}},
         {{Kind::CrushedAtLimit, {1}}}},
        {"crushed before the limit: also past its end",
         1,
         Search::MM,
         {{Field::EdgeConcreteLaw, "2"},
          {Field::EdgeConcreteFcu, "0"},
          {Field::EdgeConcreteEcu, "0.003"}},
         {{Kind::PastUltimate, {0}}, {Kind::CrushedAtLimit, {0}}}},
        {"crushed beyond the limit: the search stops before",
         1,
         Search::PM,
         {{Field::EdgeConcreteLaw, "2"},
          {Field::EdgeConcreteFcu, "0"},
          {Field::EdgeConcreteEcu, "0.004"}},
         {}},
        {"a residual strength above 0",
         1,
         Search::PM,
         {{Field::EdgeConcreteLaw, "2"}, {Field::EdgeConcreteFcu, "0.1"}},
         {}},
        {"a refused limit warns nothing",
         1,
         Search::PM,
         {{Field::EdgeConcreteLaw, "1"}, {Field::PmLimitStrain, "x"}},
         {}},
        {"a refused zone warns nothing",
         1,
         Search::PM,
         {{Field::EdgeConcreteLaw, "1"},
          {Field::EdgeConcreteFcuk, "C60"},
          {Field::Core1ConcreteLaw, "1"}},
         {{Kind::PastUltimate, {1}}}},
    };
    for (const WarningCase& c : cases) {
        const LimitStrainCheck check = check_limit_strain(column(c.type, c.texts), c.search);
        ASSERT_EQ(check.warnings.size(), c.warnings.size()) << c.what << "\n"
                                                            << limit_warning_lines(check);
        for (size_t k = 0; k < c.warnings.size(); ++k) {
            EXPECT_EQ(check.warnings[k].kind, c.warnings[k].kind) << c.what;
            std::vector<const MaterialZone*> zones;
            for (int z : c.warnings[k].zones) zones.push_back(zone(z));
            EXPECT_EQ(check.warnings[k].zones, zones) << c.what;
        }
    }
}

// The zones listed are those the kind's fibers use, each with where its law ends; plastic steel
// has no end, a refused zone is listed without a law.
TEST(LimitStrain, ListsTheEndsOfTheLawsInUse) {
    struct EndCase {
        int type;
        Texts texts;
        std::vector<std::pair<int, double>> ends;  // zone, strain (−1: refused)
    };
    const EndCase cases[] = {
        {1, {}, {{0, 0.0035}, {1, 0.0035}}},
        {5, {}, {{1, 0.0035}}},  // a steel tube round concrete core 1
        {8,
         {{Field::EdgeConcreteLaw, "1"}, {Field::Core2ConcreteLaw, "3"}},
         {{0, 0.0032}, {1, 0.0035}, {2, 0.015}}},
        {3,
         {{Field::SteelLaw, "1"}, {Field::EdgeConcreteFc, ""}},
         {{0, -1}, {1, 0.0035}, {4, 0.1}}},
    };
    for (const EndCase& c : cases) {
        const LimitStrainCheck check = check_limit_strain(column(c.type, c.texts), Search::PM);
        ASSERT_EQ(check.ends.size(), c.ends.size()) << "type " << c.type;
        for (size_t k = 0; k < c.ends.size(); ++k) {
            EXPECT_EQ(check.ends[k].zone, zone(c.ends[k].first)) << "type " << c.type;
            if (c.ends[k].second < 0) {
                EXPECT_EQ(check.ends[k].law, nullptr);
            } else {
                ASSERT_NE(check.ends[k].law, nullptr);
                EXPECT_DOUBLE_EQ(check.ends[k].strain, c.ends[k].second) << "type " << c.type;
            }
        }
    }
    EXPECT_TRUE(
        check_limit_strain(column(1, {{Field::SectionType, "9"}}), Search::PM).ends.empty());
}

// A warning names the limit's field, quotes its text and says what is allowed.
TEST(LimitStrain, WarningsNameTheFieldsAndTheBound) {
    const std::string past = limit_warning_lines(check_limit_strain(
        column(1, {{Field::EdgeConcreteLaw, "1"}, {Field::PmLimitStrain, "-0.0040"}}), Search::PM));
    for (const char* part : {"“PM曲线：混凝土极限应变”为 -0.0040", "边缘区混凝土（规范曲线）0.0032",
                             "核心区混凝土(1)（混凝土规范简化版）0.0035", "应在 -0.0032 到 0 之间"})
        EXPECT_NE(past.find(part), std::string::npos) << part << "\n" << past;
    const std::string mander = limit_warning_lines(check_limit_strain(
        column(1, {{Field::Core1ConcreteLaw, "3"}, {Field::MmLimitStrain, "-0.005"}}), Search::MM));
    for (const char* part :
         {"“核心区混凝土本构(1)：约束混凝土极限应变εcu”为 0.015",
          "“MM曲线：混凝土极限应变”（-0.005）的两倍", "应把“MM曲线：混凝土极限应变”改为约 -0.015"})
        EXPECT_NE(mander.find(part), std::string::npos) << part << "\n" << mander;
    const std::string steel = limit_warning_lines(check_limit_strain(
        column(1, {{Field::BarLaw, "1"}, {Field::BarFractureStrain, "0.008"}}), Search::PM));
    for (const char* part : {"“钢筋本构：断裂应变εsu”为 0.008", "应不小于 0.01"})
        EXPECT_NE(steel.find(part), std::string::npos) << part << "\n" << steel;
    const std::string crushed = limit_warning_lines(check_limit_strain(
        column(1, {{Field::Core1ConcreteLaw, "2"}, {Field::Core1ConcreteFcu, "0"}}), Search::PM));
    for (const char* part :
         {"“核心区混凝土本构(1)：极限强度fcu”为 0", "极限应变 0.0035 处应力降为 0",
          "“PM曲线：混凝土极限应变”为 -0.0035", "NMAX 只计其余材料"})
        EXPECT_NE(crushed.find(part), std::string::npos) << part << "\n" << crushed;
    EXPECT_EQ(limit_warning_lines(check_limit_strain(column(1, {}), Search::PM)), "");
    // The window's brief line names the zones and the least end.
    const LimitStrainCheck check = check_limit_strain(
        column(1, {{Field::EdgeConcreteLaw, "1"}, {Field::PmLimitStrain, "-0.0040"}}), Search::PM);
    ASSERT_EQ(check.warnings.size(), 1u);
    EXPECT_EQ(check.warnings[0].brief,
              "极限应变 -0.0040 超过边缘区混凝土、核心区混凝土(1)的极限应变（最小 0.0032）");
    EXPECT_EQ(law_ends_line(check),
              "所用本构的极限应变：边缘区混凝土 0.0032，核心区混凝土(1) 0.0035。");
}

}  // namespace
}  // namespace zelqor
