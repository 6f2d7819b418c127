#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelqor {

// The size of the pieces read_file_in_pieces passes on.
constexpr std::size_t kPieceBytes = std::size_t(1) << 20;

// Why a file operation failed, by its errno value, in the user's words ("磁盘空间不足", ...).
std::string error_reason(int error);

// Why `path` cannot be read as a file, in the user's words ("文件或文件夹不存在", "这是一个命名管道
// （FIFO），不是普通文件", ...); "" for a regular file (a link is followed).
std::string not_a_regular_file(const std::string& path);

// Reads a file from its start in pieces of at most kPieceBytes, handing each to `piece` as it
// arrives; at most `max_bytes` in all. `piece` may throw to stop reading. Only a regular file is
// read: a folder, a named pipe (which would wait for a writer), a device (/dev/zero never ends)
// or a socket is refused before a byte is read. Throws InputError naming the file and the reason
// when it cannot be opened or read, is not a regular file, or is larger.
void read_file_in_pieces(const std::string& path, std::size_t max_bytes,
                         const std::function<void(std::string_view)>& piece);

// Reads a whole file as bytes, at most `max_bytes`, as read_file_in_pieces does.
std::string read_whole_file(const std::string& path, std::size_t max_bytes);

// Writes `bytes` to `path`. A regular file (or a new one) is written through a temporary file in
// the same folder and a rename, so a failed write never destroys the file that was there; a link
// to a file writes the file it points to and stays a link; the file keeps its permissions. The
// temporary file is named after the target with ".tmp" and six digits (the name shortened when
// the system would find it too long); temporaries of the same target left by a write that was
// killed are removed first. A target that exists and is not a regular file (a device such as
// /dev/stdout or /dev/null, a named pipe) is written directly, never replaced. A folder is
// refused. Every failure, including a full disk or device, throws InputError naming the file and
// the reason; nothing is reported as written that was not.
void write_file_atomically(const std::string& path, const std::string& bytes);

// Whether two paths name the same file: the same device and file number when both exist (hard
// links and links included), otherwise the same absolute path once the links of the part of it
// that exists are resolved ("out/../a.csv" and "a.csv").
bool same_file(const std::string& a, const std::string& b);

// A file a command reads or writes, with what names it in a message: an option ("--csv") or a
// description ("第 2 条规则的截面文件").
struct NamedFile {
    std::string what;
    std::string path;
};

// Refuses, before anything is written, outputs that would destroy an input or each other: an
// empty path, an output that is the same file as one of `inputs`, two outputs on one file.
// Throws InputError naming both and their paths.
void check_output_files(const std::vector<NamedFile>& outputs,
                        const std::vector<NamedFile>& inputs);

}  // namespace zelqor
