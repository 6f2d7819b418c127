// Reading only what is a file, writing where a device is without replacing it, and telling when
// two paths are one file.
#include "text/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "text/input_error.h"

namespace zelqor {
namespace {

namespace fs = std::filesystem;

// A new folder of its own under the system's temporary folder, removed at the end.
class Folder {
   public:
    Folder() : path_(fs::temp_directory_path() / ("zelqor-file-io-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

   private:
    fs::path path_;
};

std::string message_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const InputError& e) {
        return e.what();
    }
    return "(no refusal)";
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A named pipe would wait for a writer for ever and /dev/zero never ends: neither is read, and
// each is refused with what it is, as are a folder and a missing file.
TEST(FileIo, ReadsOnlyRegularFilesAndSaysWhatTheOthersAre) {
    Folder folder;
    const std::string fifo = folder.file("pipe.csv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {fifo, "命名管道"},
        {"/dev/zero", "设备"},
        {folder.file(""), "文件夹"},
        {folder.file("none.csv"), "不存在"},
    };
    for (const auto& c : cases) {
        const std::string message = message_of([&] { read_whole_file(c.path, 1 << 20); });
        EXPECT_NE(message.find(c.why), std::string::npos) << c.path << ": " << message;
        EXPECT_NE(message.find(c.path), std::string::npos) << message;
        EXPECT_EQ(not_a_regular_file(c.path).empty(), false) << c.path;
    }
    const std::string file = folder.file("a.csv");
    std::ofstream(file) << "P,M2,M3\n";
    EXPECT_EQ(read_whole_file(file, 1 << 20), "P,M2,M3\n");
    EXPECT_EQ(not_a_regular_file(file), "");
}

// A device is written where it is: a full one is reported, and it stays a device. A named pipe
// gets the bytes and stays a pipe.
TEST(FileIo, WritesDevicesAndPipesInPlaceAndReportsAFullOne) {
    const std::string message = message_of([] { write_file_atomically("/dev/full", "x"); });
    EXPECT_NE(message.find("磁盘空间不足"), std::string::npos) << message;
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    if (!S_ISCHR(st.st_mode) && ::geteuid() == 0) {
        // A write that replaced the device by a file: the device is put back for what runs next.
        ::unlink("/dev/full");
        ::mknod("/dev/full", S_IFCHR | 0666, makedev(1, 7));
    }
    EXPECT_NO_THROW(write_file_atomically("/dev/null", "anything"));

    Folder folder;
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    write_file_atomically(fifo, "through the pipe");
    char buffer[64] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 16);
    EXPECT_EQ(std::string(buffer), "through the pipe");
    ::close(reader);
    EXPECT_EQ(not_a_regular_file(fifo).empty(), false);
    EXPECT_TRUE(fs::is_fifo(fifo));

    EXPECT_NE(message_of([&] { write_file_atomically(folder.file(""), "x"); }).find("文件夹"),
              std::string::npos);
}

// Through a link the file it points to is written and the link stays; a file keeps its
// permissions.
TEST(FileIo, WritingThroughALinkKeepsTheLinkAndThePermissions) {
    Folder folder;
    const std::string target = folder.file("table.csv");
    const std::string link = folder.file("latest.csv");
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0640);
    fs::create_symlink(target, link);
    write_file_atomically(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(target), "new");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(FileIo, SameFileByIdentityNotByText) {
    Folder folder;
    const std::string a = folder.file("a.csv");
    std::ofstream(a) << "a";
    std::ofstream(folder.file("b.csv")) << "b";
    fs::create_directories(folder.file("sub"));
    fs::create_hard_link(a, folder.file("hard.csv"));
    fs::create_symlink(a, folder.file("soft.csv"));
    const struct {
        std::string x, y;
        bool same;
    } cases[] = {
        {a, a, true},
        {a, folder.file("sub/../a.csv"), true},
        {a, folder.file("hard.csv"), true},
        {a, folder.file("soft.csv"), true},
        {a, folder.file("b.csv"), false},
        {folder.file("new.pdf"), folder.file("sub/../new.pdf"), true},  // neither exists yet
        {folder.file("new.pdf"), folder.file("new.csv"), false},
        {folder.file("new.pdf"), a, false},
    };
    for (const auto& c : cases) EXPECT_EQ(same_file(c.x, c.y), c.same) << c.x << " | " << c.y;
}

TEST(FileIo, OutputsThatWouldDestroyAnInputOrEachOtherAreRefused) {
    Folder folder;
    const std::string forces = folder.file("forces.csv");
    std::ofstream(forces) << "P,M2,M3\n";
    const std::vector<NamedFile> inputs = {{"内力文件", forces}};
    const struct {
        std::vector<NamedFile> outputs;
        std::vector<std::string> words;
    } cases[] = {
        {{{"--csv", ""}}, {"“--csv”没有给出文件名"}},
        {{{"--csv", forces}}, {"--csv", "内力文件", "forces.csv", "同一个文件"}},
        {{{"--csv", folder.file("out.csv")}, {"--pdf", folder.file("./out.csv")}},
         {"--csv", "--pdf", "out.csv", "同一个文件"}},
    };
    for (const auto& c : cases) {
        const std::string message = message_of([&] { check_output_files(c.outputs, inputs); });
        for (const std::string& word : c.words)
            EXPECT_NE(message.find(word), std::string::npos) << message << "\nlacks " << word;
    }
    EXPECT_EQ(contents(forces), "P,M2,M3\n");
    EXPECT_NO_THROW(check_output_files(
        {{"--csv", folder.file("out.csv")}, {"--pdf", folder.file("out.pdf")}}, inputs));
}

}  // namespace
}  // namespace zelqor
