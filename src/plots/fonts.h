#pragma once
#include <QFont>

namespace zelqor {

// The font of every label and caption: a face with Chinese glyphs named explicitly
// (WenQuanYi Micro Hei, which also carries the Latin letters and digits), 12 pixels high.
QFont label_font();

// "Comic Sans MS" of size 8 for the captions of the 3D picture, or the label face at the same
// size where that face is not installed.
QFont caption_font_3d();

}  // namespace zelqor
