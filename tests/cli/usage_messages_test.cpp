// A command line the tool cannot take is refused in the user's language, naming what was wrong;
// a message never quotes a huge text whole.
#include <gtest/gtest.h>

#include "../english_text.h"
#include "cli_run.h"

namespace zelqor {
namespace {

using test::run;

struct Usage {
    std::vector<std::string> args;
    const char* chinese;  // what the message says in Chinese
    const char* english;  // and with --lang en
};

const Usage kUsages[] = {
    {{"foo"}, "“foo”不是 zelqor-cli 的命令", "\"foo\""},
    {{"--type", "2"}, "没有给出命令", "command"},
    {{"pm", "--foo"}, "“--foo”", "\"--foo\""},
    {{"pm", "--jobs", "2", "a b"}, "“--jobs 2 a b”", "\"--jobs 2 a b\""},  // in the order typed
    {{"plot", "pmm"}, "缺少“--out”", "--out"},
    {{"plot", "pmm", "--out"}, "“--out”后面缺少它的值", "--out"},
    {{"plot", "xx", "--out", "a.jpg"}, "“xx”不是图片的种类", "\"xx\""},
    {{"plot", "concrete", "--group", "x", "--out", "a.jpg"}, "“--group”", "--group"},
    {{"building", "a.zbld", "--jobs", "0"},
     "“--jobs”为 0，超出允许范围：应为 1 到 64 的整数",
     "--jobs"},
    {{"building", "a.zbld", "--jobs", "abc"}, "“--jobs”", "--jobs"},
    {{"forces", "a.csv", "--columns", "named"}, "“--columns”为“named”", "--columns"},
};

TEST(UsageMessages, RefusedCommandLinesSpeakTheUsersLanguage) {
    for (const Usage& u : kUsages) {
        if (!test::kToolDraws && test::needs_pictures(u.args)) continue;
        std::string line;
        for (const std::string& a : u.args) line += a + " ";
        const auto zh = run(u.args);
        EXPECT_EQ(zh.status, 2) << line;
        EXPECT_NE(zh.err.find(u.chinese), std::string::npos) << line << "\n" << zh.err;
        for (const char* english : {"is required", "not expected", "not in range", "Could not",
                                    "subcommand", "Run with"}) {
            EXPECT_EQ(zh.err.find(english), std::string::npos) << line << "\n" << zh.err;
        }
        std::vector<std::string> en_args = {"--lang", "en"};
        en_args.insert(en_args.end(), u.args.begin(), u.args.end());
        const auto en = run(en_args);
        EXPECT_EQ(en.status, 2) << line;
        EXPECT_NE(en.err.find(u.english), std::string::npos) << line << "\n" << en.err;
        EXPECT_EQ(test::first_not_english(en.err), "") << line << "\n" << en.err;
    }
}

// A pasted page or a number of 300 digits is quoted at a readable length.
TEST(UsageMessages, HugeTextsAreQuotedShort) {
    const std::string paste(100000, '9');
    const struct {
        std::vector<std::string> args;
        bool cut;  // the text is long enough to be cut
    } cases[] = {
        {{"--set", "Edit1=x" + paste, "mesh"}, true},
        {{"state", "--level", "2000", "--angle", "1e300", "--ultimate", "--out", "s.png"}, false},
        {{"mphi", "--level", "2000", "--angle", "-" + paste}, true},
        {{"--set", "Edit1" + paste, "mesh"}, true},
        {{"--set", "Edit26=" + std::string(300, '1'), "pm"}, true},  // a number, out of range
    };
    for (const auto& c : cases) {
        if (!test::kToolDraws && test::needs_pictures(c.args)) continue;
        const auto r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.args[1];
        EXPECT_LT(r.err.size(), 600u) << r.err;
        if (c.cut) {
            EXPECT_NE(r.err.find("…"), std::string::npos) << r.err;
        }
    }
    const auto angle = run({"mphi", "--level", "2000", "--angle", "1e300"});
    EXPECT_NE(angle.err.find("“--angle”为 1e300"), std::string::npos) << angle.err;
}

}  // namespace
}  // namespace zelqor
