#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_run.h"
#include "model/form_inputs.h"

namespace zelqor::test {
namespace {

nlohmann::json mesh_json(const std::vector<std::string>& args) {
    const CliResult r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    return nlohmann::json::parse(r.out);
}

TEST(MeshCommand, JsonOfTheDefaultSection) {
    const nlohmann::json j = mesh_json({"mesh", "--json"});
    EXPECT_EQ(j["SEC_TYPE"], 1);
    EXPECT_EQ(j["NFIB"], 248);
    EXPECT_EQ(j["Ag"], 4840000.0);
    EXPECT_EQ(j["Ac"], 4840000.0);
    EXPECT_EQ(j["As"], 49062.5);
    EXPECT_EQ(j["Aa"], 0.0);
    EXPECT_DOUBLE_EQ(j["BAR_RATIO"].get<double>(), 49062.5 / 4840000 * 100);
    EXPECT_EQ(j["STEEL_RATIO"], 0.0);
    const nlohmann::json texts = {{"Edit36", "4840000"}, {"Edit31", "4840000"},
                                  {"Edit37", "49063"},   {"Edit38", "0"},
                                  {"Edit39", "1.014"},   {"Edit40", "0.000"}};
    EXPECT_EQ(j["TEXTS"], texts);
    const nlohmann::json summary = mesh_json({"mesh", "--json", "--summary"});
    EXPECT_EQ(summary["TEXTS"], texts);
    EXPECT_FALSE(summary.contains("FIB"));

    const nlohmann::json& fib = j["FIB"];
    ASSERT_EQ(fib.size(), 248u);
    const nlohmann::json& core = fib[0];  // fiber 1
    EXPECT_EQ(core["X"], -954.0);
    EXPECT_EQ(core["Y"], -954.0);
    EXPECT_EQ(core["A"], 44944.0);
    EXPECT_EQ(core["TY"], 1);
    EXPECT_EQ(core["POS"],
              (std::vector<double>{-1060, -848, -848, -848, -848, -1060, -1060, -1060}));
    EXPECT_EQ(core["FC"], 27.5);
    EXPECT_EQ(core["E0"], 0.002);
    EXPECT_EQ(core["FCU"], 27.5);
    EXPECT_EQ(core["ECU"], 0.0035);
    EXPECT_EQ(core["CONCTYPE"], 1);
    const nlohmann::json& corner = fib[244];  // fiber 245, the bottom-left corner bars
    EXPECT_EQ(corner["X"], -1060.0);
    EXPECT_EQ(corner["TY"], 11);
    EXPECT_EQ(corner["DB"], 25.0);
    EXPECT_EQ(corner["A"], 490.625);
    EXPECT_EQ(corner["ES"], 206000.0);
    EXPECT_EQ(corner["FY"], 330.0);
    EXPECT_EQ(corner["STEELTYPE"], 1);
    for (const nlohmann::json& f : fib) {
        for (const char* key : {"X", "Y", "A", "TY", "DB", "POS", "FC", "E0", "FCU", "ECU", "ES",
                                "FY", "CONCTYPE", "STEELTYPE"}) {
            EXPECT_TRUE(f.contains(key)) << key;
        }
    }
}

TEST(MeshCommand, TypeAndSetChangeTheSection) {
    const nlohmann::json j =
        mesh_json({"--type", "8", "--set", "Edit42=1400", "--set", "Edit44=50", "mesh", "--json"});
    EXPECT_EQ(j["SEC_TYPE"], 8);
    EXPECT_EQ(j["NFIB"], 404);
    const nlohmann::json& wall = j["FIB"][392];  // fiber 393, the first sector of the tube wall
    EXPECT_EQ(wall["TY"], 12);
    EXPECT_DOUBLE_EQ(wall["A"].get<double>(), (3.14 * 700 * 700 - 3.14 * 650 * 650) / 12);
    EXPECT_EQ(wall["ES"], 215000.0);
}

TEST(MeshCommand, TextReportWithStatisticsAndOneLinePerFiber) {
    const CliResult r = run({"mesh"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("SEC_TYPE = 1\n"), std::string::npos);
    EXPECT_NE(r.out.find("钢筋总面积 = 49063\n"), std::string::npos);
    EXPECT_NE(r.out.find("配筋率(%) = 1.014\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n1  -9.5400E+002  -9.5400E+002  4.4944E+004  1\n"), std::string::npos)
        << r.out.substr(0, 600);
    EXPECT_NE(r.out.find("\n248  -1.0600E+003  1.0600E+003  4.9063E+002  11\n"), std::string::npos);
}

TEST(FieldsCommand, EveryControlWithItsLabelForTheTypeAndItsText) {
    const CliResult plain = run({"fields"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    size_t lines = 0;
    for (char c : plain.out) lines += c == '\n';
    EXPECT_EQ(lines, form_fields().size());
    EXPECT_NE(plain.out.find("Edit1\t截面宽度B\t2200\n"), std::string::npos);
    EXPECT_NE(plain.out.find("Edit16\t边缘区混凝土本构：极限强度对应应变ecu\t0.0035\n"),
              std::string::npos);
    const CliResult circle = run({"--type", "2", "--set", "Edit1=1800", "fields"});
    EXPECT_NE(circle.out.find("Edit1\t直径D\t1800\n"), std::string::npos);
    EXPECT_NE(circle.out.find("ComboBox1\t截面类型\t1\n"), std::string::npos);
}

TEST(Cli, BadInputExitsWithStatus2AndTheMessageOnStandardError) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--set", "Edit6=12.5", "mesh"}, "X方向钢筋：根数"},
        {{"--set", "Nope=1", "mesh"}, "Nope"},
        {{"--set", "Edit1", "mesh"}, "--set"},
        {{"--set", "=5", "fields"}, "--set"},
        {{"--type", "9", "mesh"}, "--type"},
        {{"--type", "0", "mesh"}, "--type"},
        {{"--type", "x", "fields"}, "--type"},
        {{"--set", "ComboBox1=8", "mesh"}, "截面类型"},
        {{"--type", "2", "--set", "Edit12=-1", "mesh", "--json"}, "环向划分网格数量"},
        {{"--set", "Edit26=0", "mesh", "--json"}, "钢筋本构：弹性模量 Es"},
        {{"--set", "Edit12=1500", "--set", "Edit13=1500", "mesh"}, "2000000"},
        {{"mm", "--level", "200000"},
         "轴力水平 200000 kN 超出截面轴力范围（NMIN -16190.63 到 NMAX 149290.63 kN）"},
        {{"mm", "--level", "-16191", "--json"}, "超出截面轴力范围"},
        {{}, ""},          // no command
        {{"nosuch"}, ""},  // unknown command
        {{"mesh", "--bogus"}, ""},
    };
    for (const Case& c : cases) {
        std::string where;
        for (const std::string& a : c.args) where += a + " ";
        const CliResult r = run(c.args);
        EXPECT_EQ(r.status, 2) << where;
        EXPECT_EQ(r.out, "") << where;
        EXPECT_FALSE(r.err.empty()) << where;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << where << ": " << r.err;
    }
}

}  // namespace
}  // namespace zelqor::test
