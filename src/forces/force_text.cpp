#include "forces/force_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at bytes[i], or 0 when none starts there (overlong forms,
// surrogates and values past U+10FFFF are not valid).
size_t utf8_sequence_length(std::string_view bytes, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = b(i);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) return 0;
    if (b(i + 1) < low || b(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k) {
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    }
    return length;
}

std::string repair_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = utf8_sequence_length(bytes, i);
        if (length == 0) {
            append_utf8(out, kReplacement);
            ++i;
        } else {
            out.append(bytes, i, length);
            i += length;
        }
    }
    return out;
}

std::string decode_utf16(std::string_view bytes, bool big_endian) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    const auto unit = [&](size_t k) -> char32_t {
        const auto b0 = static_cast<unsigned char>(bytes[k]);
        const auto b1 = static_cast<unsigned char>(bytes[k + 1]);
        return big_endian ? char32_t((b0 << 8) | b1) : char32_t((b1 << 8) | b0);
    };
    const size_t units = bytes.size() / 2;
    for (size_t u = 0; u < units; ++u) {
        const char32_t c = unit(2 * u);
        if (c >= 0xD800 && c <= 0xDBFF && u + 1 < units) {
            const char32_t next = unit(2 * u + 2);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                append_utf8(out, 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00));
                ++u;
                continue;
            }
        }
        append_utf8(out, (c >= 0xD800 && c <= 0xDFFF) ? kReplacement : c);
    }
    if (bytes.size() % 2 != 0) append_utf8(out, kReplacement);
    return out;
}

class Iconv {
   public:
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw InputError(text::tr_text(
                "forces",
                "这台计算机不支持 GB18030 编码的转换，无法读取这个内力文件：请把文件另存为 UTF-8 编码后再导入。"));
        }
    }
    ~Iconv() { iconv_close(handle_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    iconv_t get() const { return handle_; }

   private:
    iconv_t handle_;
};

// Length of the plain ASCII run at bytes[i], checked eight bytes at a time.
size_t ascii_run(std::string_view bytes, size_t i) {
    const size_t begin = i;
    while (i + 8 <= bytes.size()) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        if ((word & 0x8080808080808080ull) != 0) break;
        i += 8;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
    return i - begin;
}

// Bytes of the GB18030 character whose lead byte is at bytes[i]: four when the second byte
// is a digit, otherwise two; one for a byte that cannot lead.
size_t gb18030_length(std::string_view bytes, size_t i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x81 || lead > 0xFE || i + 1 >= bytes.size()) return 1;
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return (second >= 0x30 && second <= 0x39) ? 4 : 2;
}

// Converts a run of GB18030 characters with iconv and appends it to `out`. A byte that
// starts no valid character becomes U+FFFD, and so does a character cut off by the run's end.
void append_gb18030_run(iconv_t cd, std::string_view run, std::string& out) {
    static const char kUtf8Replacement[] = "\xEF\xBF\xBD";
    const size_t start = out.size();
    // Each byte gives at most three bytes of UTF-8 (a replacement character), so iconv never
    // runs out of room.
    out.resize(start + 3 * run.size());
    char* in_ptr = const_cast<char*>(run.data());
    size_t in_left = run.size();
    char* out_ptr = out.data() + start;
    size_t out_left = out.size() - start;
    while (in_left > 0) {
        if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) != static_cast<size_t>(-1)) break;
        if (errno != EILSEQ && errno != EINVAL) {
            throw InputError(text::tr_text(
                "forces",
                "内力文件的 GB18030 编码转换失败，无法读取：请把文件另存为 UTF-8 编码后再导入。"));
        }
        std::memcpy(out_ptr, kUtf8Replacement, 3);
        out_ptr += 3;
        out_left -= 3;
        if (errno == EINVAL) break;
        ++in_ptr;
        --in_left;
    }
    out.resize(out.size() - out_left);
}

constexpr size_t kShortAsciiGap = 16;

// Plain ASCII is the same in GB18030 and is copied as it is; iconv converts the runs of
// multi-byte characters between.
std::string decode_gb18030(std::string_view bytes) {
    Iconv cd("UTF-8", "GB18030");
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    size_t i = 0;
    while (i < bytes.size()) {
        const size_t ascii = ascii_run(bytes, i);
        out.append(bytes, i, ascii);
        i += ascii;
        if (i == bytes.size()) break;
        // The run goes on across short ASCII gaps: a call of iconv costs as much as a few
        // dozen bytes of text ("楼层12,C1,组合3" is one run).
        size_t end = i;
        while (end < bytes.size()) {
            if (static_cast<unsigned char>(bytes[end]) >= 0x80) {
                end += gb18030_length(bytes, end);
                continue;
            }
            const size_t gap = ascii_run(bytes, end);
            if (gap >= kShortAsciiGap || end + gap == bytes.size()) break;
            end += gap;
        }
        end = std::min(end, bytes.size());
        append_gb18030_run(cd.get(), bytes.substr(i, end - i), out);
        i = end;
    }
    return out;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        i += ascii_run(bytes, i);  // the common case
        if (i >= bytes.size()) break;
        const size_t length = utf8_sequence_length(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

DecodedText decode_force_text(std::string bytes) {
    const std::string_view view(bytes);
    if (view.starts_with("\xEF\xBB\xBF")) {
        const std::string_view body = view.substr(3);
        return {is_valid_utf8(body) ? std::string(body) : repair_utf8(body), TextEncoding::Utf8Bom};
    }
    if (view.starts_with("\xFF\xFE"))
        return {decode_utf16(view.substr(2), false), TextEncoding::Utf16LE};
    if (view.starts_with("\xFE\xFF"))
        return {decode_utf16(view.substr(2), true), TextEncoding::Utf16BE};
    if (is_valid_utf8(view)) return {std::move(bytes), TextEncoding::Utf8};
    return {decode_gb18030(view), TextEncoding::Gb18030};
}

bool next_line(std::string_view text, std::size_t& pos, LineSpan& line) {
    const char* const data = text.data();
    const size_t size = text.size();
    if (pos >= size) return false;
    size_t end = pos;
    while (end < size && data[end] != '\n' && data[end] != '\r') ++end;
    line = {static_cast<std::uint32_t>(pos), static_cast<std::uint32_t>(end)};
    pos = end == size
              ? size
              : end + ((data[end] == '\r' && end + 1 < size && data[end + 1] == '\n') ? 2 : 1);
    return true;
}

std::vector<LineSpan> split_lines(std::string_view text) {
    std::vector<LineSpan> lines;
    size_t pos = 0;
    LineSpan line;
    while (next_line(text, pos, line)) lines.push_back(line);
    return lines;
}

}  // namespace zelqor
