// Page "PMM三维曲面": the surface chain and the 3D view.
#include <QLineEdit>
#include <QProgressBar>
#include <QWheelEvent>
#include <memory>

#include "plots/surface_plot.h"
#include "surface/pmm_surface.h"
#include "surface/view.h"
#include "ui/handler_runner.h"
#include "ui/image_box.h"
#include "ui/model_workspace.h"
#include "ui/unit1.h"

namespace zelqor {

namespace {

// One step of the mouse wheel in the units Qt reports (eighths of a degree).
constexpr int kWheelStep = 120;

}  // namespace

void TForm1::compute_surface() {
    handle([&] {
        run_chain(surface_progress_, [this] {
            auto work =
                std::make_shared<SectionModel>(chain_workspace(model_, SurfaceTables::Rebuilt));
            const FormInputs in = inputs();
            return [this, work, in, source = result_source(ResultKind::Surface, in)](
                       BackgroundTask& task) -> HandlerRunner::Commit {
                const PmmSurface surface =
                    run_surface_chain(*work, read_column_input(in), task.progress());
                store_surface(*work, surface);
                return [this, work, source, warning = surface.warning] {
                    ImageBox* box = image(QStringLiteral("Image12"));
                    Canvas picture = box->drawing_canvas();
                    SurfaceView view = view_;
                    show_new_surface(view, *work);
                    ZOOM_ALL(picture, *work, view);  // projects the new surface
                    ZOOM_ALL(picture, *work, view);  // fits it
                    commit_workspace(model_, std::move(*work), SurfaceTables::Rebuilt);
                    box->set_canvas(picture);
                    view_ = std::move(view);
                    sources_[ResultKind::Surface] = source;
                    last_check_.reset();  // its marks went with the old force nodes
                    show_capacity_check();
                    warn_off_level(warning);
                };
            };
        });
    });
}

void TForm1::redraw_view(bool fit) {
    ImageBox* view = image(QStringLiteral("Image12"));
    Canvas picture = view->drawing_canvas();
    if (fit) {
        if (model_.NODE.empty()) return;  // no surface yet: nothing to fit
        ZOOM_ALL(picture, model_, view_);
    } else {
        DRAW_STRU(picture, model_, view_);
    }
    view->set_canvas(picture);
}

void TForm1::redraw_surface() {
    handle([&] { redraw_view(true); });
}

void TForm1::take_axis_scales() {
    handle([&] {
        const FormInputs in = inputs();
        const double rx = in.real(Field::ViewScaleX);
        const double ry = in.real(Field::ViewScaleY);
        const double rz = in.real(Field::ViewScaleZ);
        view_.AXIS_RX = rx;
        view_.AXIS_RY = ry;
        view_.AXIS_RZ = rz;
        redraw_view(true);
        redraw_view(false);
    });
}

namespace {

std::optional<ViewButton> view_button(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return ViewButton::Left;
        case Qt::MiddleButton: return ViewButton::Middle;
        case Qt::RightButton: return ViewButton::Right;
        default: return std::nullopt;
    }
}

}  // namespace

void TForm1::view_pressed(Qt::MouseButton button, int x, int y) {
    handle([&] {
        if (const auto b = view_button(button)) view_mouse_down(view_, *b, x, y);
    });
}

void TForm1::view_dragged(int x, int y) {
    handle([&] {
        const ImageBox* view = image(QStringLiteral("Image12"));
        if (view_mouse_move(view_, x, y, view->picture_width(), view->picture_height())) {
            redraw_view(false);
        }
    });
}

void TForm1::view_released(Qt::MouseButton, int x, int y) {
    handle([&] {
        const ImageBox* view = image(QStringLiteral("Image12"));
        if (view_mouse_up(view_, x, y, view->picture_width(), view->picture_height())) {
            redraw_view(false);
        }
    });
}

void TForm1::view_wheel_turned_down() {
    handle([&] {
        view_wheel_down(view_);
        redraw_view(false);
    });
}

void TForm1::view_wheel_turned_up() {
    handle([&] {
        view_wheel_up(view_);
        redraw_view(false);
    });
}

void TForm1::wheelEvent(QWheelEvent* event) {
    wheel_delta_ += event->angleDelta().y();
    while (wheel_delta_ <= -kWheelStep) {
        wheel_delta_ += kWheelStep;
        view_wheel_turned_down();
    }
    while (wheel_delta_ >= kWheelStep) {
        wheel_delta_ -= kWheelStep;
        view_wheel_turned_up();
    }
    event->accept();
}

}  // namespace zelqor
