#pragma once
#include <QImage>
#include <string>

namespace zelqor {

// The JPEG quality of exported pictures: high enough, with full-resolution colour, to keep thin
// coloured lines and small digits sharp.
constexpr int JPEG_QUALITY = 92;

// Encodes the picture's exact pixels as a baseline JPEG (no chroma subsampling).
std::string encode_jpeg(const QImage& image, int quality = JPEG_QUALITY);

// Writes the picture to `path` as a JPEG file of its full size, creating or replacing the file.
// A file that cannot be written throws InputError naming it and saying why; a file that was
// there stays as it was. An empty picture writes nothing.
void write_jpeg(const QImage& image, const std::string& path, int quality = JPEG_QUALITY);

}  // namespace zelqor
