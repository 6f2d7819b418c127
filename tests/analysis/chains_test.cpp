#include "analysis/chains.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_fixtures.h"
#include "input/settings.h"
#include "model/mesh.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using testing::expect_same_results;
using testing::inputs_with;

// Coarse searches keep the chains quick where only the flow matters.
FormInputs coarse(std::initializer_list<std::pair<Field, const char*>> more = {}) {
    FormInputs in = inputs_with({{Field::MeshDivisionsX, "6"},
                                 {Field::MeshDivisionsY, "6"},
                                 {Field::PmAxialIntervals, "4"},
                                 {Field::PmSweeps, "2"},
                                 {Field::PmSweepIntervals, "10"},
                                 {Field::MmAngleIntervals, "8"},
                                 {Field::MmSweeps, "2"},
                                 {Field::MmSweepIntervals, "10"}});
    for (const auto& [field, text] : more) in.set(field, text);
    return in;
}

SectionModel analysed() {
    SectionModel m;
    Progress progress;
    store_pm_curves(m, run_pm_chain(m, read_column_input(coarse()), progress));
    store_mm_curve(m, run_mm_chain(m, read_column_input(coarse()), 1000, progress));
    return m;
}

std::string refusal(const FormInputs& in, bool pm) {
    SectionModel m = analysed();
    const SectionModel before = m;
    Progress progress;
    try {
        if (pm)
            store_pm_curves(m, run_pm_chain(m, read_column_input(in), progress));
        else
            store_mm_curve(m, run_mm_chain(m, read_column_input(in), 0, progress));
    } catch (const InputError& e) {
        expect_same_results(m, before);
        return e.what();
    }
    return "(accepted)";
}

// Settings the searches have no result for are refused with the field's label, the text and
// what is allowed; the model keeps its section and curves.
TEST(Chains, RefusedSettingsLeaveTheModelAsItWas) {
    struct Case {
        Field field;
        const char* text;
        bool pm;
        std::vector<std::string> message_parts;
    };
    const Case cases[] = {
        {Field::PmAxialIntervals, "-1", true, {"“轴力划分点数”", "-1", "1 到 1000000"}},
        {Field::PmAxialIntervals,
         "0",
         true,
         {"“轴力划分点数”", "1 到 1000000"}},  // one point is no curve
        {Field::PmAxialIntervals, "1000001", true, {"“轴力划分点数”", "1000001"}},
        {Field::PmSweeps, "0", true, {"“PM曲线：外迭代步数K”", "0", "1 到 100 之间"}},
        {Field::PmSweeps,
         "2147483647",
         true,
         {"“PM曲线：外迭代步数K”", "2147483647", "1 到 100 之间"}},
        {Field::PmSweepIntervals, "0", true, {"“PM曲线：内迭代步数N”", "1 到 100000 之间"}},
        {Field::PmSweepIntervals, "100001", true, {"“PM曲线：内迭代步数N”", "100001"}},
        {Field::PmRangeFactor, "0", true, {"“PM曲线：外延长系数”", "正数"}},
        {Field::PmRangeFactor, "-1.2", true, {"“PM曲线：外延长系数”", "-1.2"}},
        {Field::PmRangeFactor, "1e300", true, {"“PM曲线：外延长系数”", "1e300", "不大于 1e12"}},
        {Field::PmLimitStrain, "abc", true, {"PM曲线：混凝土极限应变", "abc"}},
        {Field::PmLimitStrain, "0.0035", true, {"PM曲线：混凝土极限应变", "0.0035", "负数"}},
        {Field::PmLimitStrain, "0", true, {"PM曲线：混凝土极限应变", "负数"}},
        {Field::PmLimitStrain, "-0.5", true, {"PM曲线：混凝土极限应变", "-0.1 到 0"}},
        {Field::MmAngleIntervals, "0", false, {"“MM曲线划分点数”", "1 到 1000000"}},
        {Field::MmSweeps, "0", false, {"“MM曲线：外迭代步数K”"}},
        {Field::MmSweeps, "101", false, {"“MM曲线：外迭代步数K”", "1 到 100 之间"}},
        {Field::MmSweepIntervals, "2", false, {"“MM曲线：内迭代步数N”", "3 到 100000 之间"}},
        {Field::MmRangeFactor, "0", false, {"“MM曲线：外延长系数”", "正数"}},
        {Field::MmLimitStrain, "", false, {"MM曲线：混凝土极限应变"}},
        {Field::MmLimitStrain, "0.0035", false, {"MM曲线：混凝土极限应变", "负数"}},
        {Field::SectionWidth, "x", true, {"截面宽度B", "x"}},  // a section text is refused first
    };
    for (const Case& c : cases) {
        const std::string message = refusal(coarse({{c.field, c.text}}), c.pm);
        for (const std::string& part : c.message_parts) {
            EXPECT_NE(message.find(part), std::string::npos)
                << c.field << "=" << c.text << ": " << message;
        }
    }
}

TEST(Chains, AcceptedLimitsAndPositiveStrain) {
    EXPECT_EQ(refusal(coarse({{Field::PmAxialIntervals, "1"}}), true), "(accepted)");
    EXPECT_EQ(refusal(coarse({{Field::PmSweepIntervals, "1"}, {Field::PmSweeps, "1"}}), true),
              "(accepted)");
    EXPECT_EQ(refusal(coarse({{Field::MmSweepIntervals, "3"}}), false), "(accepted)");
    EXPECT_EQ(refusal(coarse({{Field::PmRangeFactor, "0.5"}, {Field::MmRangeFactor, "0.5"}}), true),
              "(accepted)");
    EXPECT_EQ(
        refusal(coarse({{Field::PmRangeFactor, "0.5"}, {Field::MmRangeFactor, "0.5"}}), false),
        "(accepted)");
    EXPECT_EQ(refusal(coarse({{Field::PmSweeps, "100"},
                              {Field::PmSweepIntervals, "3"},
                              {Field::PmLimitStrain, "-0.1"}}),
                      true),
              "(accepted)");
    EXPECT_EQ(refusal(coarse({{Field::PmRangeFactor, "1e12"}}), true), "(accepted)");
}

TEST(Chains, PmChainStoresBothCurvesAndEndsWithProgressZero) {
    SectionModel m;
    std::vector<int> seen;
    Progress progress([&](int p) { seen.push_back(p); });
    store_pm_curves(m, run_pm_chain(m, read_column_input(coarse()), progress));
    EXPECT_EQ(m.NPM, 4);
    EXPECT_EQ(m.FIB.size(), fiber_count(m));  // the whole mesh of the input was kept
    EXPECT_GT(m.PMX_M[2], 0);
    EXPECT_GT(m.PMY_M[2], 0);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[seen.size() - 2], 100);
    EXPECT_EQ(seen.back(), 0);
    for (size_t k = 1; k + 1 < seen.size(); ++k) EXPECT_GE(seen[k], seen[k - 1]);
}

TEST(Chains, MmChainStoresTheLevelAndLeavesProgressAtHundred) {
    SectionModel m;
    int last = -1;
    Progress progress([&](int p) { last = p; });
    store_mm_curve(m, run_mm_chain(m, read_column_input(coarse()), 2500, progress));
    EXPECT_EQ(m.P_LEVEL, 2500);
    EXPECT_EQ(m.NMM, 8);
    EXPECT_EQ(m.MM_X.size(), 9u);
    EXPECT_EQ(last, 100);
}

// A chain returns its curves: the model takes the section and its capacities, and its curves stay
// those stored before until whoever shows the new ones stores them.
TEST(Chains, CurvesAreReturnedAndStoredOnlyWhenAsked) {
    const SectionModel before = analysed();
    SectionModel m = before;
    Progress progress;
    const FormInputs narrower = coarse({{Field::SectionWidth, "1000"},
                                        {Field::PmAxialIntervals, "6"},
                                        {Field::MmAngleIntervals, "12"}});
    const PmCurves pm = run_pm_chain(m, read_column_input(narrower), progress);
    EXPECT_EQ(pm.NPM, 6);
    EXPECT_LT(pm.NMAX, before.NMAX);  // the narrower section's capacities, in the model too
    EXPECT_EQ(m.NMAX, pm.NMAX);
    EXPECT_EQ(m.NMIN, pm.NMIN);
    EXPECT_EQ(m.FIB.size(), fiber_count(m));
    EXPECT_EQ(m.NPM, before.NPM);
    EXPECT_EQ(m.PMX_M, before.PMX_M);
    EXPECT_EQ(pm.x.ANG, 0);
    EXPECT_EQ(pm.y.ANG, 90);
    ASSERT_EQ(pm.x.M.size(), 5u);  // the searched points 1..NPM−1

    const MmCurve mm = run_mm_chain(m, read_column_input(narrower), 2000, progress);
    EXPECT_EQ(mm.NMM, 12);
    EXPECT_EQ(mm.level, 2000);
    EXPECT_EQ(mm.points.X.size(), 13u);
    EXPECT_EQ(m.NMM, before.NMM);
    EXPECT_EQ(m.P_LEVEL, before.P_LEVEL);
    EXPECT_EQ(m.MM_X, before.MM_X);

    store_pm_curves(m, pm);
    store_mm_curve(m, mm);
    EXPECT_EQ(m.NPM, 6);
    EXPECT_EQ(m.PMX_P.front(), pm.NMIN);
    EXPECT_EQ(m.PMX_P.back(), pm.NMAX);
    for (size_t k = 0; k < pm.x.M.size(); ++k) {
        EXPECT_EQ(m.PMX_M[k + 1], pm.x.M[k]);
        EXPECT_EQ(m.PMY_P[k + 1], pm.y.P[k]);
    }
    EXPECT_EQ(m.P_LEVEL, 2000);
    EXPECT_EQ(m.MM_Y, mm.points.Y);
}

// Cancelled before it starts or at its first progress step, a chain throws Cancelled and the
// model keeps its section and curves.
TEST(Chains, CancelledChainsLeaveTheModelAsItWas) {
    const SectionModel before = analysed();
    const FormInputs other =
        coarse({{Field::SectionWidth, "1500"}, {Field::PmAxialIntervals, "6"}});
    for (bool at_first_step : {false, true}) {
        SectionModel m = before;
        Progress progress;
        Progress stopping([&](int) { stopping.cancel(); });
        Progress& p = at_first_step ? stopping : progress;
        if (!at_first_step) p.cancel();
        EXPECT_THROW(static_cast<void>(run_pm_chain(m, read_column_input(other), p)), Cancelled);
        expect_same_results(m, before);
        EXPECT_THROW(static_cast<void>(run_mm_chain(m, read_column_input(other), 0, p)), Cancelled);
        expect_same_results(m, before);
    }
}

}  // namespace
}  // namespace zelqor
