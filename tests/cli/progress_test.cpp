// Long computations tell their progress on standard error when asked, never on standard output.
#include <gtest/gtest.h>

#include "cli_run.h"

namespace zelqor {
namespace {

using test::run;

TEST(Progress, ShownOnStandardErrorWhenAskedAndNeverInTheResults) {
    const auto quiet = run({"--set", "Edit33=40", "pm", "--json"});
    const auto told = run({"--progress", "--set", "Edit33=40", "pm", "--json"});
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    ASSERT_EQ(told.status, 0) << told.err;
    EXPECT_EQ(told.out, quiet.out);
    EXPECT_EQ(quiet.err, "");  // standard error is no terminal here: nothing unless asked
    // A line at every tenth, to the end.
    size_t lines = 0;
    for (size_t at = told.err.find("计算中… "); at != std::string::npos;
         at = told.err.find("计算中… ", at + 1))
        ++lines;
    EXPECT_GE(lines, 10u) << told.err;
    EXPECT_NE(told.err.find("计算中… 100%\n"), std::string::npos) << told.err;
    const auto never = run({"--no-progress", "--set", "Edit33=40", "pm", "--json"});
    EXPECT_EQ(never.err, "");
    EXPECT_EQ(run({"--progress", "--no-progress", "pm"}).status, 2);
}

}  // namespace
}  // namespace zelqor
