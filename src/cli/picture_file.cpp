// Pictures as files: built with the plots (the commands that draw need them).
#ifdef ZELQOR_HAVE_PLOTS
#include "cli/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <filesystem>

#include "plots/jpeg_writer.h"
#include "text/file_io.h"
#include "text/input_error.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

PictureFormat picture_format(const std::string& path, const char* option, PictureFormat fallback) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension.empty()) return fallback;
    if (extension == ".png") return PictureFormat::Png;
    if (extension == ".jpg" || extension == ".jpeg") return PictureFormat::Jpeg;
    throw InputError(text::fill(
        text::tr_text(
            "cli", "“%1”的文件%2的扩展名不是图片格式：应为 .png（PNG）、.jpg 或 .jpeg（JPEG）。"),
        {option, quote_path(path)}));
}

void write_picture(const QImage& image, const std::string& path, PictureFormat format) {
    if (format == PictureFormat::Jpeg) return write_file_atomically(path, encode_jpeg(image));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw InputError(text::tr_text("cli", "无法把图片编码为 PNG。"));
    write_file_atomically(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace zelqor

#endif  // ZELQOR_HAVE_PLOTS
