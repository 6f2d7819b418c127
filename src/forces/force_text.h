#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelqor {

// How the bytes of a force file were read.
enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Gb18030 };

struct DecodedText {
    std::string text;  // UTF-8
    TextEncoding encoding = TextEncoding::Utf8;
};

// Turns the bytes of a force file into UTF-8 text. A UTF-8, UTF-16 LE or UTF-16 BE byte-order
// mark selects that encoding (the mark itself is dropped). Without a mark the bytes are taken
// as UTF-8 when they are valid UTF-8, otherwise as GB18030, the code page of Chinese Windows.
// Bytes that are not valid in the chosen encoding become U+FFFD, so the text is always valid
// UTF-8.
DecodedText decode_force_text(std::string bytes);

bool is_valid_utf8(std::string_view bytes);

// One line of a text: [begin, end) without its line break.
struct LineSpan {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

// Largest text split_lines accepts (the offsets are 32-bit).
constexpr std::size_t kMaxTextBytes = 0xFFFFFFFFu;

// The lines of a text. A line ends at CR LF, LF or CR; a line break at the very end does not
// start another line, so "a\nb\n" has two lines and "" has none. The text must not be longer
// than kMaxTextBytes.
std::vector<LineSpan> split_lines(std::string_view text);

// The line starting at `pos` (a line start of `text`, or its end): stores it in `line`, moves
// `pos` past its line break and returns true; false at the end of the text.
bool next_line(std::string_view text, std::size_t& pos, LineSpan& line);

}  // namespace zelqor
