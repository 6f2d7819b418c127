#include "names/control_glossary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "model/form_inputs.h"
#include "names/field_controls.h"

namespace zelqor {
namespace {

std::string read_text(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ControlGlossary, ArchitectureNoteCarriesTheGeneratedGlossary) {
    const std::string note = read_text(ZELQOR_TEST_DATA_DIR "/../../ARCHITECTURE.md");
    const std::string block =
        std::string(kGlossaryBegin) + "\n" + control_glossary_markdown() + kGlossaryEnd;
    EXPECT_NE(note.find(block), std::string::npos)
        << "ARCHITECTURE.md's control glossary differs from the control tables; "
           "run scripts/glossary to write it anew";
}

TEST(ControlGlossary, EveryControlIsNamedOnceAndExplained) {
    const std::set<std::string> units = {"",       "mm",    "MPa",    "kN",
                                         "strain", "count", "column", "N·mm²"};
    std::set<std::string> main_window;
    for (const FormField& f : form_fields()) {
        EXPECT_TRUE(main_window.insert(control_name(f.field)).second) << control_name(f.field);
        EXPECT_FALSE(f.meaning.empty()) << control_name(f.field);
        EXPECT_TRUE(units.count(f.unit)) << control_name(f.field) << " unit " << f.unit;
    }
    std::set<std::string> named;
    for (const WindowControl& c : window_controls()) {
        EXPECT_TRUE(named.insert(c.window + "." + c.control).second) << c.window << c.control;
        EXPECT_FALSE(c.meaning.empty()) << c.control;
        if (c.window == "Form1") {
            EXPECT_FALSE(main_window.count(c.control)) << c.control;
        }
    }
}

}  // namespace
}  // namespace zelqor
