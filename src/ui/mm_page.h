#pragma once
#include <QWidget>
#include <functional>
#include <memory>

#include "input/limit_strains.h"
#include "model/section_model.h"
#include "ui/ui_controls.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace zelqor {

class ImageBox;

// The page "MM曲线": the axial level (the input field Edit30, taken by Button8) and the scroll
// bar that moves it (ScrollBar1) beside the reference P-M picture (Image4, the curve ComboBox7
// chooses, with the level's line), the Mx-My curve at that level (Image5) with the read-outs of
// both pictures (Label74, Label73), the search's settings (Edit34, Edit35, Edit64, Edit61, Edit62,
// Edit63) with the notes of its limit strain, the buttons that show the reference (Button3),
// compute the curve (Button7), draw the imported forces (Button12), export it as text (Button6)
// and save its picture (Button14), and the chain's progress (ProgressBar2, CancelMmButton).
// The level and the curves belong to the window's column: the page shows what the window hands
// it and asks for the work by its signals; `handle` runs a handler inside the window's error
// boundary.
class MmPage : public QWidget {
    Q_OBJECT
   public:
    using Handle = std::function<void(const std::function<void()>&)>;
    explicit MmPage(Handle handle, QWidget* parent = nullptr);

    // The angle of the P-M curve ComboBox7 chooses as the reference: 0 or 90.
    double reference_angle() const;
    ImageBox* reference() const { return reference_; }
    ImageBox* curve() const { return curve_; }
    QScrollBar* level_bar() const { return level_bar_; }
    // The bar and cancel button of the Mx-My chain.
    const ProgressRow& progress() const { return progress_; }

    // Shows `level` (kN) in its box, as a whole number.
    void show_level(double level);
    // Puts the thumb of the level bar at `position` (0: NMAX … kLevelPositions: NMIN).
    void show_level_position(int position);
    // The thumb's position while it is dragged.
    int level_position() const;
    // Greys the reference picture and the curve on show, with their read-outs, while each no
    // longer matches the window.
    // The search's limit strain against the laws' ultimate strains, and its warnings.
    void show_limit_strain_notes(const LimitStrainCheck& check);
    void show_outdated(bool reference, bool curve);

    // The positions of the level bar: 0 (top) is NMAX, kLevelPositions (bottom) NMIN.
    static constexpr int kLevelPositions = 100;

   signals:
    void take_level_asked();
    void reference_asked();
    void compute_asked();
    void show_forces_asked();
    void export_asked();
    void save_picture_asked(ImageBox* picture);
    void reference_chosen();
    // The thumb dragged to a position.
    void level_dragged();
    // An arrow, a click beside the thumb or a key on the bar (a QAbstractSlider::SliderAction).
    void level_stepped(int action);

   private:
    Handle handle_;
    QLineEdit* level_ = nullptr;
    QComboBox* reference_curve_ = nullptr;
    ImageBox* reference_ = nullptr;
    ImageBox* curve_ = nullptr;
    QLabel* reference_readout_ = nullptr;
    QLabel* curve_readout_ = nullptr;
    QScrollBar* level_bar_ = nullptr;
    ProgressRow progress_;
    QLabel* law_ends_ = nullptr;
    QLabel* limit_warnings_ = nullptr;
};

}  // namespace zelqor
