#include "ui/model_workspace.h"

#include <utility>

namespace zelqor {

namespace {

// The P-M-M surface tables: the model's largest after the fiber table.
struct SurfaceTableSet {
    std::vector<double> PMM_P;
    std::vector<std::vector<double>> PMM_X, PMM_Y;
    OneBased<TNODE> NODE, FNODE;
    OneBased<TFRAME> FRAME;
};

// Moves the surface tables between the model and a set that holds them aside; both have the
// same field names.
template <class From, class To>
void move_tables(From& from, To& to) {
    to.PMM_P = std::move(from.PMM_P);
    to.PMM_X = std::move(from.PMM_X);
    to.PMM_Y = std::move(from.PMM_Y);
    to.NODE = std::move(from.NODE);
    to.FNODE = std::move(from.FNODE);
    to.FRAME = std::move(from.FRAME);
}

}  // namespace

SectionModel chain_workspace(SectionModel& m, SurfaceTables surface) {
    OneBased<TFIB> fibers = std::move(m.FIB);
    SurfaceTableSet tables;
    if (surface == SurfaceTables::Left) move_tables(m, tables);
    struct Restore {
        SectionModel& m;
        OneBased<TFIB>& fibers;
        SurfaceTableSet& tables;
        SurfaceTables surface;
        ~Restore() {
            m.FIB = std::move(fibers);
            if (surface == SurfaceTables::Left) move_tables(tables, m);
        }
    } restore{m, fibers, tables, surface};
    SectionModel work = m;
    work.FIB.clear();
    return work;
}

void commit_workspace(SectionModel& m, SectionModel&& work, SurfaceTables surface) {
    if (surface == SurfaceTables::Left) {
        SurfaceTableSet tables;
        move_tables(m, tables);
        move_tables(tables, work);
    }
    m = std::move(work);
}

std::shared_ptr<const SectionModel> picture_copy(SectionModel& m) {
    return std::make_shared<const SectionModel>(chain_workspace(m, SurfaceTables::Left));
}

}  // namespace zelqor
