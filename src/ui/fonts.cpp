/*
 * Builds the window and fixed-pitch fonts. Each is a family list in order of preference, with a
 * style hint as a fallback and a size set in pixels rather than points.
 */
#include "ui/fonts.h"

#include <QStringList>

namespace zelqor {

QFont window_font() {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("DejaVu Sans"),
                                 QStringLiteral("WenQuanYi Micro Hei")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QFont fixed_pitch_font() {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                                 QStringLiteral("DejaVu Sans Mono")});
    // The TypeWriter hint together with setFixedPitch steers font matching to a monospaced face
    // when none of the listed families is present.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(13);
    return font;
}

}  // namespace zelqor
