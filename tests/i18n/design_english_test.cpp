// The design checks' texts in English: names, clauses, notes and refusals carry no Chinese.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/aci_strength.h"
#include "design/gb_reinforcement.h"
#include "design/gb_seismic.h"
#include "design/gb_slenderness.h"
#include "english_text.h"
#include "i18n/language.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using namespace design;

TEST(DesignEnglish, NamesClausesAndNotes) {
    const LanguageScope english(Language::English);
    std::vector<std::string> texts;
    for (const auto& n : named_values<SeismicGrade>()) texts.push_back(name_of(n.value));
    for (const auto& n : named_values<StructureType>()) texts.push_back(name_of(n.value));
    for (const auto& n : named_values<ColumnPosition>()) texts.push_back(name_of(n.value));
    EXPECT_EQ(name_of(ColumnPosition::corner), "Corner column");
    EXPECT_EQ(clause_text({DesignCode::gb50011, ClauseKind::table_note, "6.3.7-1", 2}),
              "GB 50011-2010 (2016 edition) Table 6.3.7-1, note 2");

    AxialRatioInput axial;
    axial.n = 2000;
    axial.fc = 14.3;
    axial.area = 200000;
    axial.concrete_grade = 30;
    axial.grade = SeismicGrade::grade3;
    axial.structure = StructureType::frame_supported_wall;
    ReinforcementInput bars;
    bars.bar_area = 3000;
    bars.area = 250000;
    bars.bar_fyk = 450;
    std::vector<CheckResult> checks = gb_reinforcement_checks(bars);
    checks.push_back(gb_axial_ratio_check(axial));
    for (const CheckResult& c : checks) {
        texts.push_back(c.name);
        texts.push_back(c.note);
        texts.push_back(c.formula);
        texts.push_back(verdict_text(c.verdict));
        for (const Clause& clause : c.clauses) texts.push_back(clause_text(clause));
    }
    EXPECT_EQ(checks.back().note,
              "The table gives no axial compression ratio limit for Partially frame-supported "
              "wall, Grade 3.");
    GbSecondOrderInput column{1000, {150, 200, true}, 6000, 500, 460, 144.3, 200000, 14.3};
    texts.push_back(gb_second_order(column).reason);
    try {
        aci_beta1(10.0, AciEdition::aci318_19, AciFormulaUnits::si);
        ADD_FAILURE() << "not refused";
    } catch (const InputError& e) {
        texts.push_back(e.what());
    }
    for (const std::string& t : texts) {
        EXPECT_EQ(test::first_chinese(t), "") << t;
        for (size_t at = t.find('%'); at != std::string::npos; at = t.find('%', at + 1)) {
            EXPECT_FALSE(at + 1 < t.size() && t[at + 1] >= '1' && t[at + 1] <= '9') << t;
        }
    }
}

}  // namespace
}  // namespace zelqor
