#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "analysis/chains.h"
#include "cli_run.h"
#include "model/form_inputs.h"

namespace zelqor {
namespace {

// Moment capacity about X at axial force P, read off the P-M curve about X by linear
// interpolation between its points.
double pm_capacity(const SectionModel& m, double P) {
    for (int i = 0; i < m.NPM; ++i) {
        const double p0 = m.PMX_P[i], p1 = m.PMX_P[i + 1];
        if (P >= p0 && P <= p1)
            return m.PMX_M[i] + (P - p0) / (p1 - p0) * (m.PMX_M[i + 1] - m.PMX_M[i]);
    }
    return 0;
}

// An engineer's run: the default type 3 column and a few hundred combinations over several
// stories, written as an old-layout ETABS export (P in column 5 with compression negative,
// M2 in column 9, M3 in column 10). Every combination bends about X only, at a known share of
// the P-M capacity; one of them, on the third story, lies 30 % outside the curve.
TEST(CheckCommand, GoverningCombinationIsTheOneFurthestOutsideThePmCurve) {
    SectionModel m;
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionType, "2");
    Progress progress;
    store_pm_curves(m, run_pm_chain(m, read_column_input(in), progress));

    const auto path = std::filesystem::temp_directory_path() / "zelqor_check_command.csv";
    std::vector<double> shares;
    {
        std::ofstream csv(path);
        csv << "Story,Column,Load,Loc,P,V2,V3,T,M2,M3\n";
        int n = 0;
        for (int story = 1; story <= 6; ++story) {
            for (int combo = 1; combo <= 50; ++combo) {
                ++n;
                const double P = m.NMAX * (0.05 + 0.7 * ((n * 37) % 100) / 100.0);
                const double share = n == 123 ? 1.3 : 0.2 + 0.7 * ((n * 53) % 100) / 100.0;
                const double sign = n % 2 == 0 ? 1.0 : -1.0;
                shares.push_back(share);
                csv << "STORY" << story << ",C1,DCON" << combo << ",0," << -P << ",1,1,0,0,"
                    << sign * share * pm_capacity(m, P) << "\n";
            }
        }
    }

    const test::CliResult r =
        test::run({"--type", "3", "check", "--forces", path.string(), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["NLOAD"], 300);
    EXPECT_EQ(j["NPM"], 10);
    EXPECT_EQ(j["NMM"], 36);
    EXPECT_EQ(j["GOVERNING"], 123);
    EXPECT_EQ(j["EXCEEDING"], 1);
    // Every ratio follows the share of the P-M capacity the combination was built with; the
    // surface's rings are interpolated between levels, so they agree within a few percent.
    double previous = INFINITY;
    for (const auto& row : j["ROWS"]) {
        const int n = row["N"];
        EXPECT_NEAR(row["RATIO"].get<double>(), shares[n - 1], 0.05 * shares[n - 1])
            << "combination " << n;
        EXPECT_LE(row["RATIO"].get<double>(), previous);
        previous = row["RATIO"];
    }
    std::filesystem::remove(path);
}

TEST(CheckCommand, TextTableNamesTheSurfaceAndMarksTheExceedingRows) {
    const auto path = std::filesystem::temp_directory_path() / "zelqor_check_text.csv";
    {
        std::ofstream csv(path);
        csv << "Story,Column,Load,Loc,P,V2,V3,T,M2,M3\n"
            << "S1,C1,A,0,-1000,0,0,0,100,200\n"
            << "S1,C1,B,0,-9000000,0,0,0,0,0\n";
    }
    const test::CliResult r =
        test::run({"--set", "Edit33=6", "--set", "Edit35=24", "check", "--forces", path.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("轴力划分点数 = 6，MM曲线划分点数 = 24"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("比值大于 1 的组合数 = 1"), std::string::npos);
    EXPECT_NE(r.out.find("控制组合 = 2，比值 = 超出轴力范围"), std::string::npos);
    EXPECT_NE(r.out.find("超出轴力范围  *"), std::string::npos);
    std::filesystem::remove(path);
}

TEST(CheckCommand, MissingForceFileIsRefused) {
    const test::CliResult r = test::run({"check", "--forces", "/nonexistent/forces.csv"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("/nonexistent/forces.csv"), std::string::npos);
}

// A factor of 0 leaves a force out of every ratio: the check says so on standard error, naming
// the factor; the results themselves are those asked for.
TEST(CheckCommand, AForceFactorOfZeroIsWarned) {
    const std::string forces = std::string(ZELQOR_TEST_DATA_DIR) + "/golden_forces.csv";
    const auto plain = test::run({"check", "--forces", forces, "--json"});
    const auto zero = test::run({"--set", "Edit57=0", "check", "--forces", forces, "--json"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(zero.status, 0) << zero.err;
    EXPECT_EQ(plain.err.find("为 0"), std::string::npos) << plain.err;
    EXPECT_NE(zero.err.find("警告：内力放大倍数“轴力P：放大倍数”为 0"), std::string::npos)
        << zero.err;
}

// With GB chosen the check carries each combination's design checks: the ratio of every
// combination equals the plain check's (no γRE: the file names no seismic combination, no
// second-order: no member ends), every check names its clause; without it nothing changes.
TEST(CheckCommand, DesignCodeAddsTheVerdict) {
    const std::string forces = std::string(ZELQOR_TEST_DATA_DIR) + "/golden_forces.csv";
    const auto plain = test::run({"check", "--forces", forces, "--json"});
    const auto gb =
        test::run({"--set", "DesignCodeSelector=1", "check", "--forces", forces, "--json"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(gb.status, 0) << gb.err;
    const nlohmann::json p = nlohmann::json::parse(plain.out), g = nlohmann::json::parse(gb.out);
    EXPECT_FALSE(p.contains("DESIGN"));
    ASSERT_TRUE(g.contains("DESIGN"));
    const nlohmann::json& d = g["DESIGN"];
    ASSERT_EQ(d["COMBINATIONS"].size(), p["ROWS"].size());
    for (const nlohmann::json& row : p["ROWS"]) {
        const nlohmann::json& c = d["COMBINATIONS"][row["N"].get<int>() - 1];
        EXPECT_FALSE(c["SEISMIC"].get<bool>());
        const nlohmann::json& ratio = c["CHECKS"][0];
        EXPECT_EQ(ratio["KEY"], "pmm_ratio");
        if (row["RATIO"].is_number()) {
            EXPECT_DOUBLE_EQ(ratio["VALUE"].get<double>(), row["RATIO"].get<double>());
        }
        EXPECT_FALSE(ratio["CLAUSES"].empty());
    }
    EXPECT_NE(d["MESSAGES"].dump().find("6.2.3"), std::string::npos);  // no member ends
    // A bad setting is refused, naming the field.
    const auto bad = test::run({"--set", "DesignCodeSelector=1", "--set", "SeismicGradeSelector=9",
                                "check", "--forces", forces});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("承载力验算：抗震等级"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace zelqor
