// The page pictures grow with the window: up to the window's designed size they keep their own
// sizes; beyond it each grows by the share the pages grew by, across and down, and is drawn
// again at its new size.
#include <QEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>

#include "ui/image_box.h"
#include "ui/mm_page.h"
#include "ui/unit1.h"

namespace zelqor {

namespace {

// The pictures of the pages that grow with them.
const char* const kGrowingPictures[] = {"Image1", "Image2",  "Image3",  "Image4",
                                        "Image5", "Image6",  "Image7",  "Image8",
                                        "Image9", "Image10", "Image12", "CurvaturePicture"};

// The pages' room in the designed window: its client area of 916 × 655 pixels less the status
// bar.
constexpr int kDesignedPagesWidth = 916;
constexpr int kDesignedPagesHeight = 655 - 19;

}  // namespace

void TForm1::keep_pictures_with_pages() {
    // The pages as large as the designed window or, when their controls need more (longer
    // captions), as large as those need: the pictures have their own sizes there, so grown
    // pictures never ask for more room than the window has.
    const QSize least = pages_->minimumSizeHint();
    pages_base_ = QSize(std::max(kDesignedPagesWidth, least.width()),
                        std::max(kDesignedPagesHeight, least.height()));
    pages_->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == pages_) fit_pictures_to_pages();
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::fit_pictures_to_pages() {
    const double across = std::max(1.0, double(pages_->width()) / pages_base_.width());
    const double down = std::max(1.0, double(pages_->height()) / pages_base_.height());
    for (const char* name : kGrowingPictures) {
        ImageBox* picture = image(QString::fromLatin1(name));
        const PictureSize designed = picture->designed_size();
        picture->set_picture_size(
            {static_cast<int>(designed.width * across), static_cast<int>(designed.height * down)});
    }
    mm_page_->level_bar()->setMaximumHeight(mm_page_->reference()->sizeHint().height() + 2);
}

}  // namespace zelqor
