// Points that miss their axial levels with coarse search settings are found and reported.
#include "analysis/level_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/chains.h"
#include "analysis/pm_curve.h"
#include "analysis_fixtures.h"

namespace zelqor {
namespace {

using testing::inputs_with;

// Number of points that `pm_off_level` or `mm_off_level` flagged; an empty vector gives 0.
int count(const std::vector<bool>& flags) {
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

TEST(LevelCheck, CoarseSettingsAreFlaggedAndTheDefaultsAreNot) {
    Progress progress;
    SectionModel fine;
    // Defaults first: with them no P-M or M-M point may be flagged, and both warnings must be
    // empty strings.
    store_pm_curves(fine, run_pm_chain(fine, read_column_input(FormInputs::defaults()), progress));
    store_mm_curve(fine,
                   run_mm_chain(fine, read_column_input(FormInputs::defaults()), 20000, progress));
    // Both calls, with 0 and with 90, must report no off-level point.
    EXPECT_EQ(count(pm_off_level(fine, 0)), 0);
    EXPECT_EQ(count(pm_off_level(fine, 90)), 0);
    EXPECT_EQ(count(mm_off_level(fine)), 0);
    EXPECT_EQ(pm_level_warning(fine), "");
    EXPECT_EQ(mm_level_warning(fine), "");

    // One sweep of one interval, and a first range 10^10 times the section: the points land
    // far from their levels; they are still computed, and flagged.
    for (const FormInputs& in :
         {inputs_with({{Field::PmSweeps, "1"},
                       {Field::PmSweepIntervals, "1"},
                       {Field::MmSweeps, "1"},
                       {Field::MmSweepIntervals, "3"}}),
          inputs_with({{Field::PmRangeFactor, "1e10"}, {Field::MmRangeFactor, "1e10"}})}) {
        // A fresh model for each coarse input, so no curve from the previous run is left in it.
        SectionModel coarse;
        store_pm_curves(coarse, run_pm_chain(coarse, read_column_input(in), progress));
        store_mm_curve(coarse, run_mm_chain(coarse, read_column_input(in), 20000, progress));
        const std::vector<bool> off = pm_off_level(coarse, 0);
        // Ten axial intervals give 11 points, i = 0 to 10. The end points sit at NMIN and NMAX
        // themselves and are never flagged.
        ASSERT_EQ(off.size(), 11u);
        EXPECT_FALSE(off.front());
        EXPECT_FALSE(off.back());
        EXPECT_GT(count(off), 0);
        for (size_t i = 0; i < off.size(); ++i) {
            const double level = pm_level(static_cast<int>(i), 10, coarse.NMIN, coarse.NMAX);
            // A point is flagged exactly when its P misses its level by more than 0.5% of NMAX −
            // NMIN. For example, a range of 10000 kN allows a miss of 50 kN.
            EXPECT_EQ(off[i],
                      std::fabs(coarse.PMX_P[i] - level) > 0.005 * (coarse.NMAX - coarse.NMIN))
                << i;
        }
        EXPECT_GT(count(mm_off_level(coarse)), 0);
        const std::string pm = pm_level_warning(coarse), mm = mm_level_warning(coarse);
        EXPECT_NE(pm.find("X方向PM曲线有 "), std::string::npos) << pm;
        EXPECT_NE(pm.find("0.5%"), std::string::npos) << pm;
        EXPECT_NE(pm.find("“PM曲线：外迭代步数K”"), std::string::npos) << pm;
        EXPECT_NE(mm.find("MM曲线有 "), std::string::npos) << mm;
        // The M-M warning quotes the 20000 kN level passed to `run_mm_chain`, printed with two
        // decimals.
        EXPECT_NE(mm.find("轴力水平 20000.00 kN"), std::string::npos) << mm;
    }
}

}  // namespace
}  // namespace zelqor
