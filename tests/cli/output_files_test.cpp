// What the commands write: never over one of their inputs, never two outputs on one file, never an
// empty name; pictures in the format their name says; results that could not be written are a
// failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <streambuf>

#include "../building/building_fixture.h"
#include "cli_run.h"

namespace zelqor {
namespace {

using test::run;
using test::TempFolder;

class OutputFiles : public ::testing::Test {
   protected:
    TempFolder folder;
    std::string zbld = test::test_building().write(folder);
    std::string forces = folder.file("forces/columns.csv");
    std::string section = folder.file("sections/B.zsec");
    std::string out = folder.file("out");
};

// Every writing command against its own inputs and against itself: refused before anything is
// written, each input as it was, the message naming both files.
TEST_F(OutputFiles, NoCommandWritesOverItsInputsOrTwiceOnOneFile) {
    std::filesystem::create_directories(out);
    std::filesystem::create_hard_link(forces, folder.file("forces/link.csv"));
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> words;
    } cases[] = {
        {{"building", zbld, "--csv", forces}, {"--csv", "内力文件"}},
        {{"building", zbld, "--csv", folder.file("forces/link.csv")}, {"--csv", "内力文件"}},
        {{"building", zbld, "--pdf", zbld}, {"--pdf", "整楼验算文件"}},
        {{"building", zbld, "--csv", section}, {"--csv", "第 2 条规则的截面文件"}},
        {{"building", zbld, "--csv", folder.file("sections/../sections/A.zsec")},
         {"--csv", "第 1 条规则的截面文件"}},
        {{"building", zbld, "--csv", out + "/r", "--pdf", out + "/./r"}, {"--csv", "--pdf"}},
        {{"building", zbld, "--csv", ""}, {"“--csv”没有给出文件名"}},
        {{"building", zbld, "--csv", "", "--pdf", ""}, {"没有给出文件名"}},
        {{"--section", section, "plot", "section", "--out", section}, {"--out", "--section"}},
        {{"plot", "pm-x", "--forces", forces, "--out", forces}, {"--out", "--forces"}},
        {{"plot", "section", "--out", ""}, {"“--out”没有给出文件名"}},
        {{"--section", section, "state", "--level", "2000", "--ultimate", "--out", section},
         {"--out", "--section"}},
        {{"--section", section, "report", "--out", section}, {"--out", "--section"}},
        {{"report", "--forces", forces, "--out", forces}, {"--out", "--forces"}},
    };
    const std::string forces_before = test::read_text(forces);
    const std::string zbld_before = test::read_text(zbld);
    const std::string section_before = test::read_text(section);
    for (const auto& c : cases) {
        if (!test::kToolDraws && test::needs_pictures(c.args)) continue;
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        const auto r = run(c.args);
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_TRUE(r.out.empty()) << line;
        for (const std::string& word : c.words)
            EXPECT_NE(r.err.find(word), std::string::npos) << line << "\n" << r.err;
        EXPECT_EQ(test::read_text(forces), forces_before) << line;
        EXPECT_EQ(test::read_text(zbld), zbld_before) << line;
        EXPECT_EQ(test::read_text(section), section_before) << line;
    }
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

// A picture is written in the format its name says, PNG or JPEG, or refused.
TEST_F(OutputFiles, PicturesFollowTheirExtension) {
    if (!test::kToolDraws) GTEST_SKIP() << "built without pictures";
    const auto head = [](const std::string& path) { return test::read_text(path).substr(0, 4); };
    const std::string png = "\x89PNG", jpeg = "\xFF\xD8\xFF";
    const struct {
        std::vector<std::string> args;
        std::string magic;
    } cases[] = {
        {{"state", "--level", "2000", "--steps", "5", "--ultimate", "--out", out + ".jpg"}, jpeg},
        {{"state", "--level", "2000", "--steps", "5", "--ultimate", "--out", out + ".PNG"}, png},
        {{"plot", "section", "--out", out + ".png"}, png},
        {{"plot", "section", "--out", out + ".jpeg"}, jpeg},
    };
    for (const auto& c : cases) {
        const auto r = run(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(head(c.args.back()).substr(0, c.magic.size()), c.magic) << c.args.back();
    }
    for (const std::string kind : {"state", "plot"}) {
        const auto r = kind == "state"
                           ? run({"state", "--level", "2000", "--ultimate", "--out", out + ".bmp"})
                           : run({"plot", "section", "--out", out + ".bmp"});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(".png"), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(out + ".bmp"));
    }
}

// A stream that takes nothing: a full disk or a closed pipe on standard output.
class FullStream : public std::streambuf {
   protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(OutputStream, ResultsThatCannotBeWrittenAreAFailure) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"mesh", "--json"}, {"fields"}, {"pm"}}) {
        FullStream full;
        std::ostream out(&full);
        std::ostringstream err;
        std::vector<const char*> argv = {"zelqor-cli"};
        for (const std::string& a : args) argv.push_back(a.c_str());
        EXPECT_EQ(run_cli(static_cast<int>(argv.size()), argv.data(), out, err), 2) << args[0];
        EXPECT_NE(err.str().find("无法写出结果"), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace zelqor
