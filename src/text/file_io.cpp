#include "text/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>
#include <vector>

#include "text/input_error.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// Why a file operation failed (by `error`, an errno value), in the user's words.
std::string reason(int error) {
    switch (error) {
        case ENOENT: return text::tr_text("text", "文件或文件夹不存在");
        case EACCES:
        case EPERM: return text::tr_text("text", "没有访问权限");
        case EISDIR: return text::tr_text("text", "这是一个文件夹，不是文件");
        case ENOSPC: return text::tr_text("text", "磁盘空间不足");
        case EROFS: return text::tr_text("text", "磁盘是只读的");
        case ENAMETOOLONG: return text::tr_text("text", "文件名太长");
        case 0: return text::tr_text("text", "未知错误");
        default: return std::strerror(error);
    }
}

// What a file that is not a regular file is, as the reason it is refused.
std::string kind_reason(mode_t mode) {
    if (S_ISDIR(mode)) return reason(EISDIR);
    if (S_ISFIFO(mode)) return text::tr_text("text", "这是一个命名管道（FIFO），不是普通文件");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return text::tr_text("text", "这是一个设备，不是普通文件");
    if (S_ISSOCK(mode)) return text::tr_text("text", "这是一个套接字，不是普通文件");
    return text::tr_text("text", "这不是普通文件");
}

[[noreturn]] void cannot_open(const std::string& path, const std::string& why) {
    throw InputError(text::fill(text::tr_text("text", "无法打开文件“%1”：%2。"), {path, why}));
}

[[noreturn]] void cannot_write(const std::string& path, const std::string& why) {
    throw InputError(
        text::fill(text::tr_text("text", "无法写入文件%1：%2。"), {quote_path(path), why}));
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
   public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    int get() const { return fd_; }
    // Closes now; returns 0 or the errno of a failed close (a write the system only now found
    // it could not keep).
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

   private:
    int fd_;
};

// Writes all of `bytes` to `fd`; returns 0 or the errno of the failure.
int write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

std::string error_reason(int error) { return reason(error); }

std::string not_a_regular_file(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return reason(errno);
    return S_ISREG(st.st_mode) ? std::string() : kind_reason(st.st_mode);
}

void read_file_in_pieces(const std::string& path, std::size_t max_bytes,
                         const std::function<void(std::string_view)>& piece) {
    // Asked before opening, so a named pipe never waits for a writer and a device is never opened.
    if (const std::string why = not_a_regular_file(path); !why.empty()) cannot_open(path, why);
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) cannot_open(path, reason(errno));
    // The file may have been replaced between the question and the opening.
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) cannot_open(path, reason(errno));
    if (!S_ISREG(st.st_mode)) cannot_open(path, kind_reason(st.st_mode));
    std::vector<char> buffer(kPieceBytes);
    std::size_t total = 0;
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            throw InputError(text::fill(text::tr_text("text", "读取文件“%1”时出错：%2。"),
                                        {path, reason(errno)}));
        }
        if (n == 0) return;
        const auto count = static_cast<std::size_t>(n);
        total += count;
        if (total > max_bytes) {
            throw InputError(text::fill(
                text::tr_text("text", "文件“%1”太大：超过 %2 MB，不是本程序能读取的文件。"),
                {path, std::to_string(max_bytes / (1024 * 1024))}));
        }
        piece(std::string_view(buffer.data(), count));
    }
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

// A device or a named pipe: written where it is, never replaced by a file.
void write_in_place(const std::string& path, const std::string& bytes) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.get() < 0) cannot_write(path, reason(errno));
    if (const int error = write_all(fd.get(), bytes)) cannot_write(path, reason(error));
    if (const int error = fd.close()) cannot_write(path, reason(error));
}

// A new temporary file beside `target`, created by this call alone; its name goes to `temp`.
Descriptor create_temp(const std::string& path, const std::string& target, std::string& temp) {
    const std::string stem = temp_stem(target);
    remove_stale_temps(stem);
    std::random_device rd;
    for (int attempt = 0;; ++attempt) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(rd() % 1000000));
        temp = stem + digits;
        Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.get() >= 0) return fd;
        if (errno != EEXIST || attempt == 100) cannot_write(path, reason(errno));
    }
}

}  // namespace

void write_file_atomically(const std::string& path, const std::string& bytes) {
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) cannot_write(path, reason(EISDIR));
    if (exists && !S_ISREG(st.st_mode)) return write_in_place(path, bytes);
    // Through a link: the file it points to is written, and the link stays.
    std::error_code ec;
    std::string target = path;
    if (std::filesystem::is_symlink(path, ec)) {
        const std::filesystem::path resolved = std::filesystem::canonical(path, ec);
        if (!ec) target = resolved.string();
    }
    std::string temp;
    Descriptor fd = create_temp(path, target, temp);
    int error = write_all(fd.get(), bytes);
    if (error == 0 && exists) ::fchmod(fd.get(), st.st_mode & 07777);
    if (error == 0) error = fd.close();
    if (error == 0 && std::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        std::remove(temp.c_str());
        cannot_write(path, reason(error));
    }
}

bool same_file(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    const bool a_exists = ::stat(a.c_str(), &sa) == 0;
    const bool b_exists = ::stat(b.c_str(), &sb) == 0;
    if (a_exists && b_exists) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    if (a_exists || b_exists) return false;
    std::error_code ea, eb;
    const auto pa = std::filesystem::weakly_canonical(std::filesystem::absolute(a, ea), ea);
    const auto pb = std::filesystem::weakly_canonical(std::filesystem::absolute(b, eb), eb);
    return !ea && !eb && pa == pb;
}

void check_output_files(const std::vector<NamedFile>& outputs,
                        const std::vector<NamedFile>& inputs) {
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        const NamedFile& out = outputs[k];
        if (out.path.empty()) {
            throw InputError(
                text::fill(text::tr_text("text", "“%1”没有给出文件名：请写出要写入的文件的路径。"),
                           {out.what}));
        }
        for (const NamedFile& in : inputs) {
            if (in.path.empty() || !same_file(out.path, in.path)) continue;
            throw InputError(text::fill(
                text::tr_text(
                    "text",
                    "“%1”的文件%2与%3%4是同一个文件：写入会毁掉这个输入文件。请另选输出文件名，没有写入任何文件。"),
                {out.what, quote_path(out.path), in.what, quote_path(in.path)}));
        }
        for (std::size_t j = 0; j < k; ++j) {
            if (!same_file(out.path, outputs[j].path)) continue;
            throw InputError(text::fill(
                text::tr_text(
                    "text",
                    "“%1”的文件%2与“%3”的文件%4是同一个文件：后写的会覆盖先写的。请为每个输出另选文件名，没有写入任何文件。"),
                {outputs[j].what, quote_path(outputs[j].path), out.what, quote_path(out.path)}));
        }
    }
}

}  // namespace zelqor
