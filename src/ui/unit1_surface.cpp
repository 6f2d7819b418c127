// Page "PMM三维曲面": the surface chain into the column, and the wheel steps that zoom its view.
#include <QWheelEvent>
#include <memory>

#include "surface/pmm_surface.h"
#include "ui/handler_runner.h"
#include "ui/model_workspace.h"
#include "ui/surface_page.h"
#include "ui/unit1.h"

namespace zelqor {

void TForm1::compute_surface() {
    handle([&] {
        run_chain(surface_page_->progress(), [this] {
            auto work =
                std::make_shared<SectionModel>(chain_workspace(model_, SurfaceTables::Rebuilt));
            const FormInputs in = inputs();
            return [this, work, in, source = result_source(ResultKind::Surface, in)](
                       BackgroundTask& task) -> HandlerRunner::Commit {
                const PmmSurface surface =
                    run_surface_chain(*work, read_column_input(in), task.progress());
                store_surface(*work, surface);
                // The warning is copied into the commit, so it stays valid after the surface local
                // is gone.
                return [this, work, source, warning = surface.warning] {
                    // The page is shown from *work before commit_workspace moves it away.
                    surface_page_->show_new_surface(*work);
                    commit_workspace(model_, std::move(*work), SurfaceTables::Rebuilt);
                    sources_[ResultKind::Surface] = source;
                    last_check_.reset();  // its marks went with the old force nodes
                    // The design verdict is cleared together with the check, so both are shown
                    // again against the new surface.
                    last_design_.reset();
                    show_capacity_check();
                    warn_off_level(warning);
                };
            };
        });
    });
}

void TForm1::wheelEvent(QWheelEvent* event) {
    // Any wheel turn that reaches the main window steps the surface view's zoom by the vertical
    // delta; accepting it stops it passing on to the parent.
    surface_page_->turn_wheel(event->angleDelta().y());
    event->accept();
}

}  // namespace zelqor
