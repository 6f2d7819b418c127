#pragma once
#include <QFont>

namespace zelqor {

// The window's face: Arial, 11 pixels high (a sans-serif face where Arial is missing; Chinese
// characters come from the CJK face the system provides).
QFont window_font();

// Courier New for the command and report texts, or another fixed-pitch face where it is
// missing; Chinese characters come from the system's CJK face.
QFont fixed_pitch_font();

}  // namespace zelqor
