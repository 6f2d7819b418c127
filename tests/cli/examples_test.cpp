// The example files shipped with the program (examples/, installed to share/zelqor/examples):
// every section file opens and gives its curves, every force file imports, and the building
// file checks every member of its force file, so the examples never fall behind the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "cli_run.h"

namespace zelqor {
namespace {

namespace fs = std::filesystem;
using test::run;

const fs::path kExamples = fs::path(ZELQOR_TEST_DATA_DIR) / ".." / ".." / "examples";

std::vector<std::string> files_in(const fs::path& folder, const std::string& extension) {
    std::vector<std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        if (e.path().extension() == extension) files.push_back(e.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

nlohmann::json json_of(const std::vector<std::string>& args) {
    const auto r = run(args);
    if (r.status != 0) ADD_FAILURE() << r.err;
    return r.status == 0 ? nlohmann::json::parse(r.out) : nlohmann::json{};
}

// One file per section type, named after its type, each giving its P-M curves and the Mx-My
// curve at its own axial level with no warning: an example shows the program as it should be used.
TEST(Examples, EverySectionTypeHasAnExampleThatGivesItsCurvesWithoutWarnings) {
    std::set<int> types;
    for (const std::string& file : files_in(kExamples / "sections", ".zsec")) {
        SCOPED_TRACE(file);
        const nlohmann::json mesh = json_of({"--section", file, "mesh", "--json", "--summary"});
        const int type = mesh["SEC_TYPE"];
        EXPECT_TRUE(types.insert(type).second) << "a second example of type " << type;
        EXPECT_EQ(fs::path(file).filename().string().rfind("type" + std::to_string(type) + "-", 0),
                  0u);
        EXPECT_GT(mesh["NFIB"], 0);
        for (const char* command : {"pm", "mm"}) {
            const auto r = run({"--section", file, command});
            EXPECT_EQ(r.status, 0) << command << ": " << r.err;
            EXPECT_EQ(r.err, "") << command;
        }
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The descending branch chosen in every concrete zone of an example falls from fc (it never
// rises to an ultimate strength above it), so the capacity never exceeds that of law 1.
TEST(Examples, TheDescendingBranchNeverRaisesAnExamplesCapacity) {
    for (const std::string& file : files_in(kExamples / "sections", ".zsec")) {
        SCOPED_TRACE(file);
        const nlohmann::json plain = json_of({"--section", file, "pm", "--json"});
        const nlohmann::json descending =
            json_of({"--section", file, "--set", "ComboBox2=2", "--set", "ComboBox3=2", "--set",
                     "ComboBox4=2", "pm", "--json"});
        ASSERT_TRUE(plain.contains("NMAX") && descending.contains("NMAX"));
        EXPECT_LE(descending["NMAX"].get<double>(), plain["NMAX"].get<double>() * (1 + 1e-12));
    }
}

// Each layout the import reads, in the encoding it was saved in: the forces of the first row
// as the import holds them (P negated, MX from M3, MY from M2). The older and the Chinese
// layouts keep P, M2 and M3 in the columns the window's default numbers name.
TEST(Examples, EveryForceFileImportsByNameAndTheSimpleLayoutsByTheDefaultColumns) {
    struct ForceExample {
        int NLOAD;
        std::array<double, 3> first;  // P, MX, MY
        bool default_columns;
    };
    const std::map<std::string, ForceExample> examples = {
        {"etabs-element-forces-columns.csv", {192, {2808.3, 116.99, 77.85}, false}},
        {"etabs9-column-forces.csv", {16, {2808.3, 116.99, 77.85}, true}},
        {"etabs-chinese-headers-gb18030.csv", {16, {8098.64, 143.28, 105.23}, true}},
    };
    std::set<std::string> seen;
    for (const std::string& file : files_in(kExamples / "forces", ".csv")) {
        SCOPED_TRACE(file);
        const std::string name = fs::path(file).filename().string();
        seen.insert(name);
        const auto it = examples.find(name);
        ASSERT_NE(it, examples.end()) << "an example force file missing from this table";
        const nlohmann::json by_name = json_of({"forces", file, "--columns", "auto", "--json"});
        EXPECT_EQ(by_name["NLOAD"], it->second.NLOAD);
        const auto first = by_name["FORCE"][0].get<std::array<double, 3>>();
        EXPECT_EQ(first, it->second.first);
        if (it->second.default_columns) {
            const auto numbered = run({"forces", file, "--json"});
            ASSERT_EQ(numbered.status, 0) << numbered.err;
            EXPECT_EQ(nlohmann::json::parse(numbered.out)["FORCE"], by_name["FORCE"]);
        }
    }
    EXPECT_EQ(seen.size(), examples.size());
}

// The building file covers every member of its force file with the example sections, the
// first covering rule deciding: the 800 x 800 columns below, the 600 x 600 ones above.
TEST(Examples, TheBuildingFileChecksEveryMemberWithTheFirstCoveringRule) {
    const nlohmann::json j =
        json_of({"building", (kExamples / "building.zbld").string(), "--json"});
    ASSERT_FALSE(j.is_null());
    EXPECT_EQ(j["NROWS"], 192);
    EXPECT_EQ(j["NMEMBERS"], 16);
    EXPECT_TRUE(j["UNCOVERED"].empty());
    EXPECT_EQ(j["SECTIONS"].size(), 4u);
    std::map<std::string, std::string> section_of;
    for (const nlohmann::json& m : j["MEMBERS"]) {
        section_of[m["STORY"].get<std::string>() + " " + m["COLUMN"].get<std::string>()] =
            fs::path(m["SECTION"].get<std::string>()).filename().string();
    }
    const std::map<std::string, std::string> expected = {
        {"Story1 C1", "type4-src-800x800.zsec"},  {"Story2 C2", "type4-src-800x800.zsec"},
        {"Story3 C1", "type1-rc-600x600.zsec"},   {"Story4 C2", "type1-rc-600x600.zsec"},
        {"Story1 C3", "type2-rc-d800.zsec"},      {"Story4 C3", "type2-rc-d800.zsec"},
        {"Story2 C4", "type6-cfst-600x600.zsec"},
    };
    for (const auto& [member, section] : expected) EXPECT_EQ(section_of[member], section) << member;
}

// The same building checked by GB 50010 / GB 50011 (examples/gb: a lightly and a heavily
// reinforced section besides the others) fails each kind of check at least once, and says why.
TEST(Examples, TheGbBuildingFailsEachKindOfCheck) {
    const nlohmann::json j =
        json_of({"building", (kExamples / "gb" / "building.zbld").string(), "--json"});
    ASSERT_FALSE(j.is_null());
    EXPECT_EQ(j["DESIGN_CODE"], "gb50010");
    EXPECT_EQ(j["NMEMBERS"], 16);
    std::set<std::string> failed;
    int failing = 0;
    for (const nlohmann::json& m : j["MEMBERS"]) {
        const nlohmann::json& d = m["DESIGN"];
        failing += d["VERDICT"] == "fail" ? 1 : 0;
        const auto note = [&](const nlohmann::json& check) {
            if (check["VERDICT"] != "fail") return;
            failed.insert(check["KEY"].get<std::string>());
            EXPECT_FALSE(check["CLAUSES"].empty()) << check["KEY"];
        };
        for (const nlohmann::json& c : d["SECTION_CHECKS"]) note(c);
        for (const nlohmann::json& combination : d["COMBINATIONS"])
            for (const nlohmann::json& c : combination["CHECKS"]) note(c);
    }
    EXPECT_EQ(j["FAILING"], failing);
    EXPECT_EQ(failed, (std::set<std::string>{"pmm_ratio", "axial_ratio", "min_total_ratio",
                                             "min_one_side_ratio", "max_total_ratio"}));
}

}  // namespace
}  // namespace zelqor
