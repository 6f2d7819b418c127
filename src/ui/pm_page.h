#pragma once
#include <QWidget>
#include <functional>
#include <memory>

#include "input/limit_strains.h"
#include "model/section_model.h"
#include "ui/ui_controls.h"

class QLabel;

namespace zelqor {

class ImageBox;

// The page "PM曲线": the P-M curves of the window's column about X (Image2) and Y (Image3) with
// their read-outs (Label68, Label69), the search's settings (the input fields Edit32, Edit33,
// Edit52, Edit53, Edit60) with the notes of its limit strain, the buttons that compute the curves
// (Button2), draw the imported forces on them (Button9), export them as text (Button5) and save
// each picture (Button16, Button17), and the chain's progress (ProgressBar1, CancelPmButton).
// The curves belong to the window's column: the page shows what the window hands it and asks
// for the work by its signals; `handle` runs a handler inside the window's error boundary.
class PmPage : public QWidget {
    Q_OBJECT
   public:
    using Handle = std::function<void(const std::function<void()>&)>;
    explicit PmPage(Handle handle, QWidget* parent = nullptr);

    // The picture of the curve about ANG: Image2 (0) or Image3 (90).
    ImageBox* picture(double ANG) const { return ANG == 90 ? y_picture_ : x_picture_; }
    // The bar and cancel button of the P-M chain.
    const ProgressRow& progress() const { return progress_; }

    // Draws the curves of `section` in both pictures.
    void show_curves(const std::shared_ptr<const SectionModel>& section);
    // Draws the forces of `forces` over both pictures.
    void show_forces(const std::shared_ptr<const SectionModel>& forces);
    // Greys the pictures on show and their read-outs while the curves no longer match the window.
    // The search's limit strain against the laws' ultimate strains, and its warnings.
    void show_limit_strain_notes(const LimitStrainCheck& check);
    void show_outdated(bool outdated);

   signals:
    void compute_asked();
    void show_forces_asked();
    void export_asked();
    void save_picture_asked(ImageBox* picture);

   private:
    Handle handle_;
    ImageBox* x_picture_ = nullptr;
    ImageBox* y_picture_ = nullptr;
    QLabel* x_readout_ = nullptr;
    QLabel* y_readout_ = nullptr;
    ProgressRow progress_;
    QLabel* law_ends_ = nullptr;
    QLabel* limit_warnings_ = nullptr;
};

}  // namespace zelqor
