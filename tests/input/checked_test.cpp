#include "input/checked.h"

#include <gtest/gtest.h>

#include <string>

namespace zelqor {
namespace {

TEST(Checked, KeepsTheValueOrThrowsTheRefusalWhenUsed) {
    const Checked<int> good = Checked<int>::of([] { return 7; });
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good.get(), 7);

    const Checked<int> bad = Checked<int>::of([]() -> int { throw InputError("“轴力水平”为 x"); });
    EXPECT_FALSE(bad.ok());
    try {
        (void)bad.get();
        FAIL() << "a refused part gave a value";
    } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()), "“轴力水平”为 x");
    }
    // Other exceptions are not input refusals: they pass through the reading.
    EXPECT_THROW((void)Checked<int>::of([]() -> int { throw std::logic_error("bug"); }),
                 std::logic_error);
}

}  // namespace
}  // namespace zelqor
