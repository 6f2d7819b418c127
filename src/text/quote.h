#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace zelqor {

// The most characters of a text a message shows; a longer one shows its first
// kShownTextHead characters and "…" (a 100 kB paste or a number of 300 digits stays readable).
constexpr std::size_t kShownTextMax = 80;
constexpr std::size_t kShownTextHead = 64;

// A text the user gave as a message shows it: control characters (codes below 32 and 127) as
// \xNN, so a NUL byte or a line break inside the text neither cuts the message short nor breaks
// its line, and at most kShownTextMax characters (cut at a character, never inside one).
std::string shown_text(std::string_view text);

// The same in quotation marks: “text” (in English "text").
std::string quote_text(std::string_view text);

// A file's path in quotation marks, whole however long (a message must name the file), its
// control characters shown as \xNN.
std::string quote_path(std::string_view path);

}  // namespace zelqor
