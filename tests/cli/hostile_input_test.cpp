#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "model/form_inputs.h"
#include "names/field_controls.h"

namespace zelqor::test {
namespace {

// Whatever is typed into whichever control, the mesh chain of every section type either
// succeeds or refuses the input with a message: exit status 0 or 2, never a crash.
TEST(HostileInput, AnyTextInAnyControlIsMeshedOrRefusedWithAMessage) {
    const std::vector<std::string> texts = {
        "",
        " ",
        "abc",
        "1e999",
        "nan",
        "-1",
        "0",
        "99999999999",
        "1.5",
        "\xEF\xBC\x92\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x90",  // full-width 2200
    };
    int refused = 0;
    for (const FormField& field : form_fields()) {
        for (const std::string& text : texts) {
            for (int type = 1; type <= 8; ++type) {
                const CliResult r =
                    run({"--type", std::to_string(type), "--set",
                         control_name(field.field) + "=" + text, "mesh", "--summary"});
                const std::string where =
                    control_name(field.field) + " = “" + text + "”, type " + std::to_string(type);
                ASSERT_TRUE(r.status == 0 || r.status == 2) << where << ": status " << r.status;
                if (r.status == 2) {
                    ++refused;
                    EXPECT_TRUE(r.out.empty()) << where;
                    // The only text changed from the defaults is this control's: the message names
                    // it.
                    const std::string label = field_label(field.field, type);
                    EXPECT_NE(r.err.find(label), std::string::npos) << where << ": " << r.err;
                } else {
                    EXPECT_NE(r.out.find("NFib = "), std::string::npos) << where;
                }
            }
        }
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace zelqor::test
