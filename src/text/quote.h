#pragma once
#include <string>
#include <string_view>

namespace zelqor {

// A text the user gave, in quotation marks for a message: “text” (in English "text"). Control
// characters (codes below 32 and 127) are shown as \xNN, so a NUL byte or a line break inside the
// text neither cuts the message short nor breaks its line.
std::string quote_text(std::string_view text);

}  // namespace zelqor
