// The mphi command: the moment-curvature curve as JSON and as text, and the refusals of its
// options (exit 2, the option named and its text quoted, the allowed values said).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_run.h"

namespace zelqor::test {
namespace {

TEST(MphiCommand, RefusesBadOptionsNamingThem) {
    struct Case {
        std::vector<std::string> args;
        std::vector<const char*> says;
    };
    const Case cases[] = {
        {{"mphi", "--angle", "0"}, {"需要“--level”"}},
        {{"mphi", "--level", "1000"}, {"需要“--angle”"}},
        {{"mphi", "--level", "1000000", "--angle", "0"},
         {"轴力水平 1000000 kN 不在截面轴力范围之内", "NMAX"}},
        {{"mphi", "--level", "-1000000", "--angle", "0"}, {"应大于 NMIN"}},
        {{"mphi", "--level", "abc", "--angle", "0"}, {"--level", "abc"}},
        {{"mphi", "--level", "1000, 2x", "--angle", "0"}, {"“--level”中的“2x”不是数"}},
        {{"mphi", "--level", "1000,1e13", "--angle", "0"}, {"“--level”中的 1e13", "1e12"}},
        {{"mphi", "--level", " , ", "--angle", "0"}, {"一个或几个以逗号分隔的轴力"}},
        {{"mphi", "--level", "0", "--angle", "北"}, {"--angle", "北"}},
        {{"mphi", "--level", "0", "--angle", "nan"}, {"--angle", "nan"}},
        {{"mphi", "--level", "0", "--angle", "400"}, {"“--angle”为 400", "-360 到 360"}},
        {{"mphi", "--level", "0", "--angle", "0", "--steps", "0"},
         {"“--steps”为 0", "1 到 100000"}},
        {{"mphi", "--level", "0", "--angle", "0", "--steps", "5000000"}, {"“--steps”为 5000000"}},
        {{"mphi", "--level", "0", "--angle", "0", "--steps", "2.5"}, {"--steps", "2.5"}},
        {{"--set", "Edit32=abc", "mphi", "--level", "0", "--angle", "0"},
         {"PM曲线：混凝土极限应变"}},
    };
    for (const Case& c : cases) {
        const CliResult r = run(c.args);
        SCOPED_TRACE(r.err);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty());
        for (const char* s : c.says) EXPECT_NE(r.err.find(s), std::string::npos) << s;
    }
}

TEST(MphiCommand, JsonHoldsTheStepsAndTheMarkedPoints) {
    const CliResult r =
        run({"mphi", "--level", "20000", "--angle", "90", "--steps", "30", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["P_LEVEL"], 20000.0);
    EXPECT_EQ(j["MPHI_ANGLE"], 90.0);
    EXPECT_EQ(j["MPHI_STEPS"], 30);
    for (const char* key :
         {"MPHI_PHI", "MPHI_EPS0", "MPHI_M", "MPHI_M_PERP", "MPHI_P", "MPHI_DEPTH"})
        EXPECT_EQ(j[key].size(), 30u) << key;
    const std::vector<double> phi = j["MPHI_PHI"], M = j["MPHI_M"], P = j["MPHI_P"];
    EXPECT_EQ(phi.back(), j["PHI_U"].get<double>());
    EXPECT_EQ(M.back(), j["M_U"].get<double>());
    for (size_t k = 0; k < phi.size(); ++k) {
        EXPECT_NEAR(phi[k], phi.back() * double(k + 1) / 30, 1e-12 * phi.back());
        EXPECT_NEAR(P[k], 20000, 1e-9 * (j["NMAX"].get<double>() - j["NMIN"].get<double>()));
    }
    // The default section with 20 000 kN is under-reinforced: the bars yield, then the steel
    // or the concrete ends it.
    EXPECT_EQ(j["YIELD"], "found");
    EXPECT_LT(j["PHI_Y"].get<double>(), j["PHI_U"].get<double>());
    EXPECT_NEAR(j["DUCTILITY"].get<double>(), j["PHI_U"].get<double>() / j["PHI_Y"].get<double>(),
                1e-12);
    EXPECT_TRUE(j["LIMIT"] == "concrete" || j["LIMIT"] == "steel");
    EXPECT_GE(j["M_PEAK"].get<double>(), j["M_U"].get<double>());
    EXPECT_GT(j["M_Y_IDEAL"].get<double>(), j["M_Y"].get<double>());
}

// Several levels give one curve each, in the order given, each the curve of its level alone.
TEST(MphiCommand, SeveralLevelsGiveACurveEachInTheirOrder) {
    const CliResult both =
        run({"mphi", "--level", "20000，5000", "--angle", "90", "--steps", "10", "--json"});
    ASSERT_EQ(both.status, 0) << both.err;
    const nlohmann::json j = nlohmann::json::parse(both.out);
    ASSERT_TRUE(j.is_array());
    ASSERT_EQ(j.size(), 2u);
    const char* alone[] = {"20000", "5000"};
    for (size_t k = 0; k < 2; ++k) {
        const CliResult one =
            run({"mphi", "--level", alone[k], "--angle", "90", "--steps", "10", "--json"});
        ASSERT_EQ(one.status, 0) << one.err;
        EXPECT_EQ(j[k], nlohmann::json::parse(one.out)) << alone[k];
    }
    const CliResult text = run({"mphi", "--level", "20000;5000", "--angle", "90", "--steps", "10"});
    ASSERT_EQ(text.status, 0) << text.err;
    const size_t first = text.out.find("轴力 20000.00 kN"),
                 second = text.out.find("轴力 5000.00 kN");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
}

TEST(MphiCommand, WithoutYieldTheJsonSaysSoWithNulls) {
    const CliResult r =
        run({"mphi", "--level", "120000", "--angle", "0", "--steps", "5", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["YIELD"], "not-reached");
    EXPECT_TRUE(j["PHI_Y"].is_null());
    EXPECT_TRUE(j["DUCTILITY"].is_null());
    EXPECT_TRUE(j["M_Y_IDEAL"].is_null());
    EXPECT_EQ(j["LIMIT"], "concrete");
}

TEST(MphiCommand, TextListsTheMarkedPointsAndOneLinePerStep) {
    const CliResult r = run({"mphi", "--level", "20000", "--angle", "0", "--steps", "12"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* s : {"控制极限：", "首次屈服：φ = ", "峰值弯矩：", "极限状态：",
                          "曲率延性系数 φu/φy：", "等面积双折线屈服点："})
        EXPECT_NE(r.out.find(s), std::string::npos) << s;
    const size_t header = r.out.find("中和轴深度(mm)");
    ASSERT_NE(header, std::string::npos);
    size_t lines = 0;
    for (size_t i = header; i < r.out.size(); ++i) lines += r.out[i] == '\n';
    EXPECT_EQ(lines, 13u);  // the header and 12 steps
}

}  // namespace
}  // namespace zelqor::test
