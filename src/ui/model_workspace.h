#pragma once
#include <memory>

#include "model/section_model.h"

namespace zelqor {

// Which of the model's large tables a chain rebuilds from the earlier ones.
enum class SurfaceTables { Left, Rebuilt };

// A copy of the model for one chain to compute and draw into while the window keeps its own:
// everything except the fiber table (every chain builds its own) and, unless the chain rebuilds
// the P-M-M surface, the surface tables. `m` is left as it was.
SectionModel chain_workspace(SectionModel& m, SurfaceTables surface);

// Puts the model of a finished chain in place of `m`. The surface tables of `m` move across
// when the chain left them alone.
void commit_workspace(SectionModel& m, SectionModel&& work, SurfaceTables surface);

// What a curve picture keeps to draw itself again at another size: a copy of the model's curves,
// forces and levels without the fiber table and the surface tables. `m` is left as it was.
std::shared_ptr<const SectionModel> picture_copy(SectionModel& m);

}  // namespace zelqor
