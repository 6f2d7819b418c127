#pragma once
#include <optional>

#include "building/building_check.h"
#include "plots/canvas.h"

namespace zelqor {

// The story-by-column picture of a building check: a row per story in the force file's order
// (ETABS lists the top story first), a column per column label, each cell coloured by its
// member's governing ratio from green (0) through yellow (0.5) to orange (1), red above 1 or
// beyond the axial capacity, grey where no rule covers the member and white where the force
// file has no rows; the ratio is written in the cell. A legend runs under the grid. A picture
// wider or taller than 16 000 pixels is refused with InputError.
Canvas draw_building_grid(const BuildingCheck& c);

// The fill of a cell of governing row `row`.
Colour ratio_colour(const CapacityRow& row);

// The member (story, column) whose cell holds pixel (x, y) of the picture; none outside the
// cells.
struct GridCell {
    int story = 0;
    int column = 0;
};
std::optional<GridCell> building_grid_cell(const BuildingCheck& c, int x, int y);

}  // namespace zelqor
