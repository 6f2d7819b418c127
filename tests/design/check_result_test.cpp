// Clause texts, verdicts and the language of the texts.
#include "design/check_result.h"

#include <gtest/gtest.h>

#include "design/gb_seismic.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor::design {
namespace {

TEST(ClauseText, ChineseByDefault) {
    EXPECT_EQ(clause_text({DesignCode::gb50011, ClauseKind::table, "6.3.6"}),
              "GB 50011-2010（2016年版） 表6.3.6");
    EXPECT_EQ(clause_text({DesignCode::gb50011, ClauseKind::table_note, "6.3.7-1", 2}),
              "GB 50011-2010（2016年版） 表6.3.7-1 注2");
    EXPECT_EQ(clause_text({DesignCode::gb50010, ClauseKind::article, "6.2.3"}),
              "GB 50010-2010（2015年版） 第6.2.3条");
    EXPECT_EQ(clause_text({DesignCode::aci318_19, ClauseKind::equation, "6.6.4.5.2"}),
              "ACI 318-19 式(6.6.4.5.2)");
}

std::string tagged(const char* context, const char* source) {
    return std::string("[") + context + "]" + source;
}

TEST(ClauseText, TextsGoThroughTheTranslatorInUse) {
    text::set_translator(&tagged);
    EXPECT_EQ(clause_text({DesignCode::aci318_14, ClauseKind::table, "21.2.2"}),
              "[design]ACI 318-14 表21.2.2");  // the pattern came through the translator
    EXPECT_EQ(name_of(SeismicGrade::non_seismic), "[design]非抗震");
    EXPECT_EQ(verdict_text(Verdict::fail), "[design]不满足");
    text::set_translator(nullptr);
    EXPECT_EQ(verdict_text(Verdict::fail), "不满足");
}

TEST(Judge, LimitsPassWithinRoundingAndFailBeyond) {
    EXPECT_EQ(judge(1859000.0 / 2860000.0, 0.65, Bound::at_most), Verdict::pass);
    EXPECT_EQ(judge(0.6501, 0.65, Bound::at_most), Verdict::fail);
    EXPECT_EQ(judge(0.0105 * (1 - 1e-12), 0.0105, Bound::at_least), Verdict::pass);
    EXPECT_EQ(judge(0.0104, 0.0105, Bound::at_least), Verdict::fail);
    EXPECT_EQ(judge(0.0, 0.0, Bound::at_most), Verdict::pass);
}

TEST(Require, RefusesWithTheSymbolAndTheValue) {
    try {
        require_positive("fc", -2.5);
        FAIL() << "not refused";
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("fc = -2.5"), std::string::npos) << e.what();
    }
    EXPECT_THROW(require_not_negative("lc", -1.0), InputError);
    EXPECT_NO_THROW(require_not_negative("lc", 0.0));
}

}  // namespace
}  // namespace zelqor::design
