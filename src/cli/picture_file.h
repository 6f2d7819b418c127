#pragma once
#include <QImage>
#include <string>

namespace zelqor {

// The picture formats a command writes.
enum class PictureFormat { Jpeg, Png };

// The format of the file `path` names by its extension (.png; .jpg or .jpeg; either case), or
// `fallback` for a name without one (/dev/stdout). Any other extension is refused with
// InputError naming the option, the file and the extensions allowed, so a file never holds data
// its name belies.
PictureFormat picture_format(const std::string& path, const char* option, PictureFormat fallback);

// Writes the picture in that format (write_file_atomically: a failure throws InputError).
void write_picture(const QImage& image, const std::string& path, PictureFormat format);

}  // namespace zelqor
