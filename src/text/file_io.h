#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zelqor {

// The size of the pieces read_file_in_pieces passes on.
constexpr std::size_t kPieceBytes = std::size_t(1) << 20;

// Reads a file from its start in pieces of at most kPieceBytes, handing each to `piece` as it
// arrives; at most `max_bytes` in all. `piece` may throw to stop reading. Throws InputError
// naming the file when it cannot be opened or read, or is larger.
void read_file_in_pieces(const std::string& path, std::size_t max_bytes,
                         const std::function<void(std::string_view)>& piece);

// Reads a whole file as bytes, at most `max_bytes`; throws InputError naming the file when it
// cannot be opened or read, or is larger.
std::string read_whole_file(const std::string& path, std::size_t max_bytes);

// Writes `bytes` to `path` through a temporary file in the same folder and a rename, so a
// failed write never destroys the file that was there. The temporary file is named after the
// target with ".tmp" and six digits (the name shortened when the system would find it too long);
// temporaries of the same target left by a write that was killed are removed first. Throws
// InputError naming the file.
void write_file_atomically(const std::string& path, const std::string& bytes);

}  // namespace zelqor
