#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace zelqor::test {
namespace {

bool holds_no_infinity(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"inf", "nan", "null"}) {
        if (text.find(word) != std::string::npos) return false;
    }
    return true;
}

// The inputs of the input-check tables that once printed INF or NaN, and the bounds themselves:
// every command either refuses them with a message or prints finite numbers only.
TEST(FiniteOutput, NoCommandPrintsInfinityOrNaN) {
    const auto dir = std::filesystem::temp_directory_path() / "zelqor_finite_output_test";
    std::filesystem::create_directories(dir);
    const std::string forces = (dir / "forces.csv").string();
    std::ofstream(forces) << "Story,Column,Load,Loc,P,V2,V3,T,M2,M3\n"
                             "S,C,D,0,-1e15,0,0,0,1e15,-1e15\n"
                             "S,C,D,0,-1000,0,0,0,10,20\n";
    const std::vector<std::vector<std::string>> inputs = {
        {"--set", "Edit1=1e103", "--set", "Edit2=1e103"},
        {"--set", "Edit1=1e-200", "--set", "Edit2=1e-200"},
        {"--set", "Edit3=1e200"},
        {"--set", "Edit14=1e308"},
        {"--set", "Edit27=1e308"},
        {"--set", "Edit26=1e308"},
        {"--type", "3", "--set", "Edit43=1e300"},
        {"--type", "8", "--set", "Edit44=800"},
        {"--set", "Edit57=1e308"},
        {"--set", "Edit30=1e300"},
        {"--set", "Edit60=1e12"},
        {"--set", "Edit1=100000", "--set", "Edit2=100000"},
        {"--set", "Edit3=1e-300", "--set", "Edit5=0", "--set", "Edit4=0", "--set", "Edit10=0"},
        {"--set", "Edit57=1000000", "--set", "Edit58=-1000000"},
    };
    const std::vector<std::vector<std::string>> commands = {
        {"mesh", "--json"},           {"pm", "--json"}, {"mm", "--json"}, {"opensees"},
        {"forces", forces, "--json"},
    };
    int computed = 0;
    for (const auto& input : inputs) {
        for (const auto& command : commands) {
            std::vector<std::string> args = input;
            args.insert(args.end(), command.begin(), command.end());
            std::string where;
            for (const std::string& a : args) where += a + " ";
            const CliResult r = run(args);
            ASSERT_TRUE(r.status == 0 || r.status == 2) << where;
            if (r.status == 0) {
                ++computed;
                EXPECT_TRUE(holds_no_infinity(r.out)) << where;
            } else {
                EXPECT_TRUE(r.out.empty()) << where;
                EXPECT_NE(r.err.find("超出允许范围"), std::string::npos) << where << ": " << r.err;
            }
        }
    }
    EXPECT_GT(computed, 10);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zelqor::test
