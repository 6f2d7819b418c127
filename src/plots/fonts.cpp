#include "plots/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace zelqor {

namespace {

// Size 8 points on a 96 dpi screen.
constexpr int kCaptionPixels = 11;
constexpr int kLabelPixels = 12;

QFont font_of(const QStringList& families, int pixels) {
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixels);
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

}  // namespace

QFont label_font() {
    return font_of({"WenQuanYi Micro Hei", "Noto Sans CJK SC", "DejaVu Sans"}, kLabelPixels);
}

QFont caption_font_3d() {
    if (QFontDatabase::hasFamily("Comic Sans MS"))
        return font_of({"Comic Sans MS"}, kCaptionPixels);
    QFont f = label_font();
    f.setPixelSize(kCaptionPixels);
    return f;
}

}  // namespace zelqor
