// The story-by-column picture of a building check.
#include "plots/building_grid.h"

#include <gtest/gtest.h>

#include <map>

#include "../building/building_fixture.h"
#include "pixels.h"

namespace zelqor {
namespace {

using test::pixel;

TEST(BuildingGrid, RatioColoursRunFromGreenThroughYellowToRedAboveOne) {
    const auto colour_at = [](double ratio) {
        CapacityRow row;
        row.ratio = ratio;
        return ratio_colour(row);
    };
    EXPECT_EQ(colour_at(0.0), rgb(40, 170, 60));
    EXPECT_EQ(colour_at(0.5), rgb(235, 215, 40));
    EXPECT_EQ(colour_at(1.0), rgb(250, 130, 30));
    EXPECT_EQ(colour_at(1.001), rgb(220, 0, 0));
    CapacityRow beyond;
    beyond.state = CapacityState::BeyondAxial;
    EXPECT_EQ(ratio_colour(beyond), rgb(220, 0, 0));
    // Red rises and green falls past the middle: the eye reads a larger ratio as warmer.
    for (int step = 10; step < 20; ++step) {
        const Colour lower = colour_at(step / 20.0), higher = colour_at((step + 1) / 20.0);
        EXPECT_LE((lower >> 16) & 0xFF, (higher >> 16) & 0xFF) << step;
        EXPECT_GT((lower >> 8) & 0xFF, (higher >> 8) & 0xFF) << step;
    }
}

TEST(BuildingGrid, EveryCellShowsItsMembersRatioAndTheCellsMapBackToTheirMembers) {
    test::TempFolder folder;
    SurfaceCache cache;
    const BuildingCheck c =
        run_building_check(read_building_file(test::test_building().write(folder)), cache, 1);
    const Canvas grid = draw_building_grid(c);

    // A pixel near the top-left corner of each cell (within one pixel: every other pixel is
    // asked), found through the picture's own cell lookup.
    std::map<std::pair<int, int>, std::pair<int, int>> corner;
    for (int y = 0; y < grid.height(); y += 2) {
        for (int x = 0; x < grid.width(); x += 2) {
            if (const auto cell = building_grid_cell(c, x, y))
                corner.try_emplace({cell->story, cell->column}, x, y);
        }
    }
    ASSERT_EQ(corner.size(), c.forces.stories.size() * c.forces.columns.size());
    int red = 0;
    for (const MemberCheck& m : c.members) {
        const auto [x, y] = corner.at({m.story, m.column});
        EXPECT_EQ(pixel(grid, x + 2, y + 2), ratio_colour(m.governing))
            << c.forces.stories[m.story] << " " << c.forces.columns[m.column];
        red += pixel(grid, x + 2, y + 2) == rgb(220, 0, 0);
    }
    EXPECT_EQ(red, 3);  // the planted failures, no more
    for (const UncoveredMember& u : c.uncovered) {
        const auto [x, y] = corner.at({u.story, u.column});
        EXPECT_EQ(pixel(grid, x + 2, y + 2), rgb(190, 190, 190));
    }
    EXPECT_FALSE(building_grid_cell(c, 0, 0).has_value());  // the story titles' corner
    EXPECT_FALSE(building_grid_cell(c, grid.width() - 1, grid.height() - 1).has_value());
}

}  // namespace
}  // namespace zelqor
