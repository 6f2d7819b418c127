#include "json_out.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zelqor {
namespace {

// The streamed array gives the same text as the whole object written at once, for no, one and
// several elements with nested arrays and objects.
TEST(JsonOut, AStreamedArrayReadsAsTheWholeObject) {
    for (int count : {0, 1, 3}) {
        const auto element = [](int i) {
            return nlohmann::json{
                {"X", i * 0.5}, {"POS", {1, 2.25, -3}}, {"TEXT", "第" + std::to_string(i)}};
        };
        nlohmann::json head = {{"A", 1}, {"Z", {{"k", "v"}}}, {"NFIB", count}};
        nlohmann::json whole = head;
        whole["FIB"] = nlohmann::json::array();
        for (int i = 0; i < count; ++i) whole["FIB"].push_back(element(i));
        std::ostringstream expected, streamed;
        write_json(expected, whole);
        write_json_with_array(streamed, head, "FIB", count, element);
        EXPECT_EQ(streamed.str(), expected.str()) << count << " elements";
    }
}

}  // namespace
}  // namespace zelqor
