// Page "PMM三维曲面": the surface chain and the 3D view.
#include <QProgressBar>
#include <memory>

#include "surface/pmm_surface.h"
#include "ui/handler_runner.h"
#include "ui/model_workspace.h"
#include "ui/unit1.h"

namespace zelqor {

void TForm1::Button18Click() {
    handle([&] {
        runner_->run_in_background(named<QProgressBar>(QStringLiteral("ProgressBar3")), [this] {
            auto work = std::make_shared<SectionModel>(
                chain_workspace(model_, SurfaceTables::Rebuilt));
            return [this, work, in = inputs()](BackgroundTask& task) -> HandlerRunner::Commit {
                run_surface_chain(*work, in, task.progress());
                return [this, work] {
                    commit_workspace(model_, std::move(*work), SurfaceTables::Rebuilt);
                };
            };
        });
    });
}

}  // namespace zelqor
