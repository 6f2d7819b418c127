#include "forces/force_file.h"

#include <filesystem>
#include <memory>
#include <string_view>

#include "forces/force_text.h"
#include "text/file_io.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The bytes of a UTF-8 or GB18030 file, split into lines and checked as they arrive. Line
// breaks, commas, quotation marks and the digits of numbers are the same bytes in both
// encodings, so the lines can be read before the encoding is known.
class StreamedForceFile {
   public:
    // `size`: the file's size, reserved at once (pages not yet read cost no memory).
    StreamedForceFile(const std::optional<ForceColumns>& columns, std::size_t size)
        : reader_(columns) {
        raw_.reserve(size);
    }

    // Adds bytes of the file (after its UTF-8 mark, if any); takes every complete line.
    void add(std::string_view piece) {
        raw_.append(piece);
        take_lines(false);
    }

    ForceTable finish(bool marked) {
        take_lines(true);
        if (valid_utf8_) {
            raw_.shrink_to_fit();
            return reader_.finish(std::make_shared<const std::string>(std::move(raw_)),
                                  std::move(lines_),
                                  marked ? TextEncoding::Utf8Bom : TextEncoding::Utf8);
        }
        // Not UTF-8: the import table shows the text decoded as read_force_table decodes it.
        DecodedText decoded =
            decode_force_text((marked ? std::string(kUtf8Mark) : std::string()) + raw_);
        raw_ = std::string();
        std::vector<LineSpan> lines = split_lines(decoded.text);
        return reader_.finish(std::make_shared<const std::string>(std::move(decoded.text)),
                              std::move(lines), decoded.encoding);
    }

   private:
    // Takes the lines that end in the bytes so far: at the end of the file the last one too.
    // A CR at the very end may be the first half of a CR LF, so its line waits for more.
    void take_lines(bool at_end) {
        while (next_ < raw_.size()) {
            std::size_t end = raw_.find_first_of("\r\n", std::max(next_, searched_));
            if (end == std::string::npos ||
                (raw_[end] == '\r' && end + 1 == raw_.size() && !at_end)) {
                searched_ = end == std::string::npos ? raw_.size() : end;
                if (!at_end) return;
                end = end == std::string::npos ? raw_.size() : end;
            }
            if (raw_.size() > kMaxTextBytes)
                throw InputError(text::tr_text("forces", "内力文件太大，无法读取。"));
            const std::string_view line = std::string_view(raw_).substr(next_, end - next_);
            valid_utf8_ = valid_utf8_ && is_valid_utf8(line);
            lines_.push_back({static_cast<std::uint32_t>(next_), static_cast<std::uint32_t>(end)});
            reader_.take(line);
            const bool crlf = end < raw_.size() && raw_[end] == '\r' && end + 1 < raw_.size() &&
                              raw_[end + 1] == '\n';
            next_ = end == raw_.size() ? end : end + (crlf ? 2 : 1);
        }
    }

    ForceLineReader reader_;
    std::string raw_;
    std::vector<LineSpan> lines_;
    std::size_t next_ = 0;      // the start of the first line not yet taken
    std::size_t searched_ = 0;  // no line break lies between next_ and here
    bool valid_utf8_ = true;
};

}  // namespace

ForceTable read_force_file(const std::string& path, const std::optional<ForceColumns>& columns) {
    std::string head;  // the first bytes, until the byte-order mark (if any) is known
    bool utf16 = false, marked = false, streaming = false;
    std::string whole;  // a UTF-16 file
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    StreamedForceFile streamed(
        columns, !ec && size <= kMaxForceFileBytes ? static_cast<std::size_t>(size) : 0);
    const auto decide = [&] {
        utf16 = head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF");
        marked = head.starts_with(kUtf8Mark);
        streaming = true;
        if (utf16)
            whole = std::move(head);
        else
            streamed.add(std::string_view(head).substr(marked ? kUtf8Mark.size() : 0));
    };
    read_file_in_pieces(path, kMaxForceFileBytes, [&](std::string_view piece) {
        if (streaming) {
            if (utf16)
                whole.append(piece);
            else
                streamed.add(piece);
            return;
        }
        head.append(piece);
        if (head.size() >= kUtf8Mark.size()) decide();
    });
    if (!streaming) decide();
    if (utf16) return read_force_table(std::move(whole), columns);
    return streamed.finish(marked);
}

}  // namespace zelqor
