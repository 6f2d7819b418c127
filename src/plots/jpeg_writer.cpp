#include "plots/jpeg_writer.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "text/file_io.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

// libjpeg reports errors through a callback that must not return: jump back to the encoder.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void on_jpeg_error(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

// Row `y` of the picture as 8-bit R, G, B in `line` (3 × width bytes). Converted a row at a
// time: Qt converts a whole picture on threads of its pool, and a pool thread the system cannot
// start leaves that conversion waiting for ever.
JSAMPROW rgb_row(const QImage& image, int y, std::vector<unsigned char>& line) {
    const QImage row = image.copy(0, y, image.width(), 1).convertToFormat(QImage::Format_RGB888);
    if (row.isNull()) return nullptr;  // no memory for it
    const unsigned char* bits = row.constScanLine(0);
    std::copy(bits, bits + line.size(), line.begin());
    return line.data();
}

// Runs the libjpeg calls that may jump; no C++ object with a destructor lives in this frame but
// the row buffer, made by the caller.
bool compress(const QImage& image, int quality, std::vector<unsigned char>& line,
              unsigned char** out, unsigned long* size) {
    jpeg_compress_struct cinfo;
    JpegError error;
    cinfo.err = jpeg_std_error(&error.mgr);
    error.mgr.error_exit = on_jpeg_error;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, size);
    cinfo.image_width = static_cast<JDIMENSION>(image.width());
    cinfo.image_height = static_cast<JDIMENSION>(image.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    for (int i = 0; i < cinfo.num_components; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = rgb_row(image, static_cast<int>(cinfo.next_scanline), line);
        if (row == nullptr) {
            jpeg_destroy_compress(&cinfo);
            line.clear();  // tells the caller that memory ran out
            return false;
        }
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

std::string encode_jpeg(const QImage& image, int quality) {
    if (image.isNull()) return {};
    std::vector<unsigned char> line(static_cast<size_t>(image.width()) * 3);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = compress(image, quality, line, &buffer, &size);
    std::string bytes;
    if (ok && buffer != nullptr) bytes.assign(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    if (!ok && line.empty()) throw std::bad_alloc();
    if (!ok) throw InputError(text::tr_text("plots", "无法把图片编码为 JPEG。"));
    return bytes;
}

void write_jpeg(const QImage& image, const std::string& path, int quality) {
    if (image.isNull()) return;
    write_file_atomically(path, encode_jpeg(image, quality));
}

}  // namespace zelqor
