#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace zelqor::test {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(OpenSeesCommand, FlagsTickThePageOptions) {
    const CliResult plain = run({"opensees"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.err, "");
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> head;  // the lines before the plain output's second line
    };
    const std::string concrete = " -2.7500E+001 -2.0000E-003 -2.7500E+001 -3.5000E-003";
    const std::vector<std::string> materials = {
        "uniaxialMaterial Concrete01 1" + concrete, "uniaxialMaterial Concrete01 2" + concrete,
        "uniaxialMaterial Steel01 11 3.3000E+002 2.0600E+005 0.0000E+000"};
    std::vector<std::string> with_materials = materials;
    with_materials.push_back("section Fiber 1 {");
    std::vector<std::string> both = materials;
    both.push_back("section Fiber 1 -GJ 2.5000E+014 {");
    const Case cases[] = {
        {{"opensees", "--materials"}, with_materials},
        {{"--set", "CheckBox2=1", "opensees"}, with_materials},
        {{"opensees", "--3d"}, {"section Fiber 1 -GJ 4.7600E+016 {"}},
        {{"opensees", "--3d", "--gj", "2.5e14", "--materials"}, both},
        {{"--set", "CheckBox3=1", "--set", "Edit89=2.5e14", "--set", "CheckBox2=1", "opensees"},
         both},
    };
    const std::vector<std::string> shown = lines_of(plain.out);
    const std::vector<std::string> fibers(shown.begin() + 1, shown.end());
    for (const Case& c : cases) {
        const CliResult r = run(c.args);
        ASSERT_EQ(r.status, 0) << c.args.back() << r.err;
        EXPECT_EQ(r.err, "");
        std::vector<std::string> expected = c.head;
        expected.insert(expected.end(), fibers.begin(), fibers.end());
        EXPECT_EQ(lines_of(r.out), expected) << c.args[1];
    }
}

TEST(OpenSeesCommand, ABadTorsionalStiffnessIsRefused) {
    const CliResult bad = run({"opensees", "--3d", "--gj", "1e16x"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("“抗扭刚度GJ(N·mm²)”"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("1e16x"), std::string::npos) << bad.err;

    const CliResult alone = run({"opensees", "--gj", "1e16"});  // GJ belongs to a 3D model
    EXPECT_EQ(alone.status, 2);
    EXPECT_EQ(alone.out, "");
    EXPECT_EQ(alone.err, "“--gj 1e16”只用于三维模型的截面：请同时写 --3d。\n");
}

// Mander's law past the confinement its strength was calibrated for: the materials and the
// chains refuse the confining stress, naming it, where they used to write a tensile f'cc and
// "NMAX NAN kN".
TEST(OpenSeesCommand, ConfinementPastManderIsRefusedNamingItsField) {
    for (const char* command : {"opensees", "pm"}) {
        std::vector<std::string> args = {"--set", "ComboBox3=3", "--set", "Edit78=600", command};
        if (std::string(command) == "opensees") args.push_back("--materials");
        const CliResult r = run(args);
        EXPECT_EQ(r.status, 2) << command;
        EXPECT_EQ(r.out, "") << command;
        EXPECT_NE(r.err.find("“核心区混凝土本构(1)：有效侧向约束应力f'l”为 600"), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("0.3 fc（8.25 MPa）"), std::string::npos) << r.err;
        for (const char* nan : {"NAN", "nan", "NaN"})
            EXPECT_EQ(r.err.find(nan), std::string::npos) << r.err;
    }
}

TEST(OpenSeesCommand, WarnsOfASectionOpenSeesRefuses) {
    const CliResult r = run({"--set", "Edit12=101", "--set", "Edit13=100", "opensees"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> out = lines_of(r.out);
    const size_t fibers = out.size() - 2;
    EXPECT_GT(fibers, 10000u);
    EXPECT_EQ(r.err, "警告：截面有 " + std::to_string(fibers) +
                         " 根纤维，超过 OpenSees 3.8 允许的 10000 根：OpenSees "
                         "读到这个截面会报错并退出。请减少网格划分数量。\n");
}

}  // namespace
}  // namespace zelqor::test
