// The tool as a program, where the system says no: a full device, too little memory, threads that
// cannot start. Every run ends, with exit status 0 or 2 and a message; none aborts or hangs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "../building/building_fixture.h"
#include "cli_run.h"

namespace zelqor {
namespace {

using test::TempFolder;

struct Limits {
    rlim_t address_space = RLIM_INFINITY;  // bytes
    rlim_t stack = 0;                      // bytes; 0 keeps the inherited limit
};

struct Ended {
    bool exited = false;  // false: killed by a signal, or stopped after the time allowed
    int status = -1;
    std::string err;
};

// Runs zelqor-cli with `args`, standard output to `out`, under `limits`, with OMP_STACKSIZE set
// so the search threads are small whatever the stack limit; stopped after two minutes.
Ended run_program(const std::vector<std::string>& args, const std::string& out,
                  const Limits& limits = {}) {
    const std::string err_path = (std::filesystem::temp_directory_path() /
                                  ("zelqor-limits-" + std::to_string(::getpid()) + ".err"))
                                     .string();
    // Everything the child needs is made before it exists: after fork it only calls the system.
    std::vector<char*> argv = {const_cast<char*>(ZELQOR_CLI_PROGRAM)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::string omp_stack = "OMP_STACKSIZE=4M";
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
    envp.push_back(omp_stack.data());
    envp.push_back(nullptr);
    const rlimit as{limits.address_space, limits.address_space};
    const rlimit stack{limits.stack, limits.stack};
    const pid_t child = ::fork();
    if (child == 0) {
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(o, 1);
        ::dup2(e, 2);
        ::setrlimit(RLIMIT_AS, &as);
        if (limits.stack != 0) ::setrlimit(RLIMIT_STACK, &stack);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    Ended ended;
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ended.err = "(still running after two minutes)";
            return ended;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ended.exited = WIFEXITED(status);
    ended.status = ended.exited ? WEXITSTATUS(status) : -WTERMSIG(status);
    ended.err = test::read_text(err_path);
    std::filesystem::remove(err_path);
    return ended;
}

std::string line_of(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& a : args) line += a + " ";
    return line;
}

bool full_is_a_device() {
    struct stat st {};
    return ::stat("/dev/full", &st) == 0 && S_ISCHR(st.st_mode);
}

class ProgramLimits : public ::testing::Test {
   protected:
    void SetUp() override {
        if (!full_is_a_device()) GTEST_SKIP() << "/dev/full is not the full device here";
    }
    TempFolder folder;
    std::string zbld = test::test_building().write(folder);
    std::string forces = folder.file("forces/columns.csv");
    std::string null_out = "/dev/null";
};

// Results to a full device, on standard output or in a file: exit 2 saying so, never 0; the
// device stays a device.
TEST_F(ProgramLimits, EveryWriteToAFullDeviceFailsWithItsReason) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"mesh", "--json"}, "/dev/full"},
        {{"pm", "--json"}, "/dev/full"},
        {{"fields"}, "/dev/full"},
        {{"forces", forces, "--columns", "auto", "--json"}, "/dev/full"},
        {{"building", zbld}, "/dev/full"},
        {{"plot", "section", "--out", "/dev/full"}, null_out},
        {{"state", "--level", "2000", "--steps", "5", "--ultimate", "--out", "/dev/full"},
         null_out},
        {{"report", "--out", "/dev/full"}, null_out},
        {{"building", zbld, "--csv", "/dev/full"}, null_out},
        {{"building", zbld, "--pdf", "/dev/full"}, null_out},
    };
    for (const auto& [args, out] : cases) {
        if (!test::kToolDraws && test::needs_pictures(args)) continue;
        const Ended e = run_program(args, out);
        EXPECT_TRUE(e.exited) << line_of(args) << e.err;
        EXPECT_EQ(e.status, 2) << line_of(args) << e.err;
        EXPECT_NE(e.err.find("磁盘空间不足"), std::string::npos) << line_of(args) << e.err;
        EXPECT_TRUE(full_is_a_device()) << line_of(args);
    }
}

// Too little memory: "内存不足" and exit 2 (in English with --lang en), or the result when it fits
// after all. Never an abort: a fine surface once ended so, its JSON tree allocating while it was
// destroyed.
TEST_F(ProgramLimits, MemoryRunningOutIsReportedNotAborted) {
    const struct {
        std::vector<std::string> args;
        rlim_t address_space;
        bool must_fail;  // the limit is far below what the command needs
    } cases[] = {
        {{"--set", "Edit33=200", "--set", "Edit35=200", "pmm", "--json"}, 100'000'000, false},
        {{"--set", "Edit33=400", "--set", "Edit35=400", "pmm", "--json"}, 85'000'000, false},
        {{"--set", "Edit33=200", "--set", "Edit35=200", "plot", "pmm", "--out", "/dev/null"},
         100'000'000,
         false},
        {{"--set", "Edit12=1400", "--set", "Edit13=1400", "mesh", "--summary"}, 300'000'000, true},
        {{"--lang", "en", "--set", "Edit12=1400", "--set", "Edit13=1400", "mesh", "--summary"},
         300'000'000,
         true},
    };
    if (!test::kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "AddressSanitizer needs its shadow memory";
    for (const auto& c : cases) {
        if (!test::kToolDraws && test::needs_pictures(c.args)) continue;
        const Ended e = run_program(c.args, null_out, {c.address_space, 0});
        EXPECT_TRUE(e.exited) << line_of(c.args) << e.err;
        EXPECT_TRUE(e.status == 0 || e.status == 2) << line_of(c.args) << e.err;
        if (c.must_fail) {
            EXPECT_EQ(e.status, 2) << line_of(c.args) << e.err;
        }
        if (e.status == 2) {
            const char* said = c.args[0] == "--lang" ? "memory" : "内存不足";
            EXPECT_NE(e.err.find(said), std::string::npos) << line_of(c.args) << e.err;
        }
    }
}

// With every new thread asking for a stack of 1 GB in 1.5 GB of address space, no thread but
// the small search threads can start: the picture is still converted and written, the building
// still checked (on the calling thread), with the same table.
TEST_F(ProgramLimits, ThreadsThatCannotStartLeaveTheirWorkToOthers) {
    if (!test::kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "AddressSanitizer needs its shadow memory";
    const Limits no_threads{1'500'000'000, 1'000'000'000};
    const std::string picture = folder.file("surface.jpg");
    if (test::kToolDraws) {
        const Ended plot = run_program({"plot", "pmm", "--out", picture}, null_out, no_threads);
        EXPECT_TRUE(plot.exited) << plot.err;
        EXPECT_EQ(plot.status, 0) << plot.err;
        EXPECT_EQ(test::read_text(picture).substr(0, 3), "\xFF\xD8\xFF");
    }

    const std::string table = folder.file("table.txt"), limited = folder.file("limited.txt");
    ASSERT_EQ(run_program({"building", zbld, "--jobs", "4"}, table).status, 0);
    const Ended building = run_program({"building", zbld, "--jobs", "4"}, limited, no_threads);
    EXPECT_TRUE(building.exited) << building.err;
    EXPECT_EQ(building.status, 0) << building.err;
    EXPECT_EQ(test::read_text(limited), test::read_text(table));
}

}  // namespace
}  // namespace zelqor
