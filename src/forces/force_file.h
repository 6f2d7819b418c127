#pragma once
#include <optional>
#include <string>

#include "forces/force_reader.h"

namespace zelqor {

// Largest force file the import reads.
constexpr std::size_t kMaxForceFileBytes = std::size_t(1) << 30;

// Reads the force file at `path` as read_force_table reads its bytes, with the same result, but
// line by line as the file arrives: a file is refused at its first bad line without reading the
// rest, so memory grows with the lines read, not with the size of a refused file. (A UTF-16
// file, marked by its byte-order mark, is read whole and then split.)
ForceTable read_force_file(const std::string& path, const std::optional<ForceColumns>& columns);

}  // namespace zelqor
