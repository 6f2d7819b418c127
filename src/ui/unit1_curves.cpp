// Pages "PM曲线" and "MM曲线": the P-M and Mx-My chains.
#include <QProgressBar>
#include <memory>

#include "analysis/chains.h"
#include "ui/handler_runner.h"
#include "ui/model_workspace.h"
#include "ui/unit1.h"

namespace zelqor {

// Runs the P-M chain in the background on a copy of the model made from SurfaceTables::Left; the
// chain only changes that copy, and the returned commit is what moves it back into model_.
void TForm1::Button2Click() {
    handle([&] {
        runner_->run_in_background(named<QProgressBar>(QStringLiteral("ProgressBar1")), [this] {
            auto work = std::make_shared<SectionModel>(
                chain_workspace(model_, SurfaceTables::Left));
            // The form texts are captured when this task is made, not read again while the chain
            // runs.
            return [this, work, in = inputs()](BackgroundTask& task) -> HandlerRunner::Commit {
                run_pm_chain(*work, in, task.progress());
                return [this, work] {
                    commit_workspace(model_, std::move(*work), SurfaceTables::Left);
                };
            };
        });
    });
}

void TForm1::Button7Click() {
    handle([&] {
        runner_->run_in_background(named<QProgressBar>(QStringLiteral("ProgressBar2")), [this] {
            auto work = std::make_shared<SectionModel>(
                chain_workspace(model_, SurfaceTables::Left));
            return [this, work, in = inputs()](BackgroundTask& task) -> HandlerRunner::Commit {
                // Same path as Button2Click with the Mx-My chain; its axial level is the P_LEVEL
                // held by the copy, not by model_.
                run_mm_chain(*work, in, work->P_LEVEL, task.progress());
                return [this, work] {
                    commit_workspace(model_, std::move(*work), SurfaceTables::Left);
                };
            };
        });
    });
}

}  // namespace zelqor
