#include "text/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "text/input_error.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// Why a file operation failed, in the user's words.
std::string reason() {
    switch (errno) {
        case ENOENT: return text::tr_text("text", "文件或文件夹不存在");
        case EACCES:
        case EPERM: return text::tr_text("text", "没有访问权限");
        case EISDIR: return text::tr_text("text", "这是一个文件夹，不是文件");
        case ENOSPC: return text::tr_text("text", "磁盘空间不足");
        case EROFS: return text::tr_text("text", "磁盘是只读的");
        case ENAMETOOLONG: return text::tr_text("text", "文件名太长");
        case 0: return text::tr_text("text", "未知错误");
        default: return std::strerror(errno);
    }
}

}  // namespace

void read_file_in_pieces(const std::string& path, std::size_t max_bytes,
                         const std::function<void(std::string_view)>& piece) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw InputError(
            text::fill(text::tr_text("text", "无法打开文件“%1”：%2。"), {path, reason()}));
    std::vector<char> buffer(kPieceBytes);
    std::size_t total = 0;
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        const auto count = static_cast<std::size_t>(in.gcount());
        total += count;
        if (total > max_bytes) {
            throw InputError(text::fill(
                text::tr_text("text", "文件“%1”太大：超过 %2 MB，不是本程序能读取的文件。"),
                {path, std::to_string(max_bytes / (1024 * 1024))}));
        }
        piece(std::string_view(buffer.data(), count));
    }
    if (in.bad())
        throw InputError(
            text::fill(text::tr_text("text", "读取文件“%1”时出错：%2。"), {path, reason()}));
}

std::string read_whole_file(const std::string& path, std::size_t max_bytes) {
    std::string bytes;
    // Room for the whole file at once: growing by doubling would hold up to twice its size.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size <= max_bytes) bytes.reserve(static_cast<std::size_t>(size));
    read_file_in_pieces(path, max_bytes, [&bytes](std::string_view piece) { bytes.append(piece); });
    return bytes;
}

namespace {

// The longest file name the system allows in one folder (NAME_MAX on Linux).
constexpr std::size_t kMaxNameBytes = 255;
// ".tmp" and six digits.
constexpr std::size_t kTempSuffixBytes = 10;

// The start of the temporary files of `path`: its folder and its name, the name shortened (at
// a character boundary) when the suffix would make it longer than the system allows.
std::string temp_stem(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    std::size_t name_end = path.size();
    while (name_end - name_start + kTempSuffixBytes > kMaxNameBytes) {
        --name_end;
        while (name_end > name_start && (static_cast<unsigned char>(path[name_end]) & 0xC0) == 0x80)
            --name_end;
    }
    return path.substr(0, name_end) + ".tmp";
}

// Whether `name` (a file name without folder) is `stem_name` followed by one to six digits:
// a temporary file of the same target that a killed write left behind.
bool is_temp_of(const std::string& name, const std::string& stem_name) {
    if (name.size() <= stem_name.size() || name.size() > stem_name.size() + 6) return false;
    if (name.compare(0, stem_name.size(), stem_name) != 0) return false;
    for (std::size_t i = stem_name.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
    }
    return true;
}

// Removes the temporary files of the same target left by earlier writes that never finished.
void remove_stale_temps(const std::string& stem) {
    const std::size_t slash = stem.rfind('/');
    const std::filesystem::path folder =
        slash == std::string::npos ? "." : stem.substr(0, slash + 1);
    const std::string stem_name = slash == std::string::npos ? stem : stem.substr(slash + 1);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (is_temp_of(entry.path().filename().string(), stem_name))
            std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace

void write_file_atomically(const std::string& path, const std::string& bytes) {
    const std::string stem = temp_stem(path);
    remove_stale_temps(stem);
    std::random_device rd;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(rd() % 1000000));
    const std::string temp = stem + digits;
    errno = 0;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw InputError(text::fill(text::tr_text("text", "无法写入文件%1：%2。"),
                                        {quote_text(path), reason()}));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            const std::string why = reason();
            out.close();
            std::remove(temp.c_str());
            throw InputError(
                text::fill(text::tr_text("text", "无法写入文件%1：%2。"), {quote_text(path), why}));
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = reason();
        std::remove(temp.c_str());
        throw InputError(
            text::fill(text::tr_text("text", "无法写入文件%1：%2。"), {quote_text(path), why}));
    }
}

}  // namespace zelqor
