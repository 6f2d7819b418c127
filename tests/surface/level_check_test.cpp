// A surface warns of its rings off their axial levels, as the P-M and Mx-My curves do.
#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_fixtures.h"
#include "analysis/progress.h"
#include "input/column_input.h"
#include "model/section_model.h"
#include "surface/pmm_surface.h"

namespace zelqor {
namespace {

using testing::inputs_with;

// The rings of a surface are searched with the Mx-My settings: coarse ones are reported with
// the ring and the point that missed most.
TEST(LevelCheck, SurfaceRingsOffTheirLevelsAreReported) {
    Progress progress;
    SectionModel m;
    EXPECT_EQ(run_surface_chain(m, read_column_input(inputs_with({{Field::PmAxialIntervals, "6"}})),
                                progress)
                  .warning,
              "");
    const PmmSurface surface =
        run_surface_chain(m,
                          read_column_input(inputs_with({{Field::PmAxialIntervals, "6"},
                                                         {Field::MmSweeps, "1"},
                                                         {Field::MmSweepIntervals, "3"}})),
                          progress);
    const std::string& warning = surface.warning;
    EXPECT_NE(warning.find("PMM曲面有 "), std::string::npos) << warning;
    EXPECT_NE(warning.find(" 层第 "), std::string::npos) << warning;
    EXPECT_NE(warning.find("“MM曲线：内迭代步数N”"), std::string::npos) << warning;
    EXPECT_EQ(surface.NPM, 6);  // computed all the same
    EXPECT_EQ(surface.levels.size(), 5u);
}

}  // namespace
}  // namespace zelqor
