#include "text/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

#include "text/input_error.h"

namespace zelqor {

namespace {

// Why a file operation failed, in the user's words.
std::string reason() {
    switch (errno) {
        case ENOENT: return "文件或文件夹不存在";
        case EACCES:
        case EPERM: return "没有访问权限";
        case EISDIR: return "这是一个文件夹，不是文件";
        case ENOSPC: return "磁盘空间不足";
        case EROFS: return "磁盘是只读的";
        case ENAMETOOLONG: return "文件名太长";
        case 0: return "未知错误";
        default: return std::strerror(errno);
    }
}

}  // namespace

std::string read_whole_file(const std::string& path, std::size_t max_bytes) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError("无法打开文件“" + path + "”：" + reason() + "。");
    std::string bytes;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > max_bytes) {
            throw InputError("文件“" + path + "”太大：超过 " + std::to_string(max_bytes / (1024 * 1024)) +
                             " MB，不是本程序能读取的文件。");
        }
    }
    if (in.bad()) throw InputError("读取文件“" + path + "”时出错：" + reason() + "。");
    return bytes;
}

void write_file_atomically(const std::string& path, const std::string& bytes) {
    std::random_device rd;
    const std::string temp = path + ".tmp" + std::to_string(rd() % 1000000);
    errno = 0;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw InputError("无法写入文件“" + path + "”：" + reason() + "。");
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            const std::string why = reason();
            out.close();
            std::remove(temp.c_str());
            throw InputError("无法写入文件“" + path + "”：" + why + "。");
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = reason();
        std::remove(temp.c_str());
        throw InputError("无法写入文件“" + path + "”：" + why + "。");
    }
}

}  // namespace zelqor
