#pragma once
#include <QFont>

namespace zelqor {

// The window's face: Arial, 11 pixels high (a sans-serif face where Arial is missing; Chinese
// characters come from the CJK face the system provides).
QFont window_font();

// Courier New for the command and report texts, falling back to a fixed-pitch face, with a
// fixed-pitch CJK face so that Chinese headings keep their double-width columns.
QFont fixed_pitch_font();

}  // namespace zelqor
