#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "cli/cli_app.h"
#include "plots/curvature_plot.h"
#include "plots/picture_sizes.h"

namespace zelqor {
namespace {

struct CliRun {
    int status;
    std::string out, err;
};

CliRun run(std::vector<const char*> args) {
    args.insert(args.begin(), "zelqor-cli");
    std::ostringstream out, err;
    const int status = run_cli(static_cast<int>(args.size()), args.data(), out, err);
    return {status, out.str(), err.str()};
}

std::string temp_jpeg(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("zelqor_cli_plot_" + std::to_string(getpid()) + "_" + name + ".jpg"))
        .string();
}

QImage read_back(const std::string& path) {
    QImage image;
    image.load(QString::fromStdString(path), "JPEG");
    std::filesystem::remove(path);
    return image;
}

// Pixels close to a colour (the file is JPEG, so colours come back within a few steps).
int count_near(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += std::abs(qRed(p) - qRed(colour)) < 40 &&
                 std::abs(qGreen(p) - qGreen(colour)) < 40 &&
                 std::abs(qBlue(p) - qBlue(colour)) < 40;
        }
    }
    return n;
}

TEST(CliPlot, EveryKindHasTheSizeOfItsWindowPicture) {
    struct Case {
        const char* kind;
        QSize size;
    };
    const Case cases[] = {{"section", {607, 447}}, {"pm-x", {388, 391}}, {"pm-y", {388, 391}},
                          {"mm", {391, 391}},      {"pmm", {639, 504}},  {"concrete", {271, 247}},
                          {"steel", {271, 247}}};
    for (const Case& c : cases) {
        const std::string path = temp_jpeg(c.kind);
        const CliRun r = run({"plot", c.kind, "--out", path.c_str()});
        ASSERT_EQ(r.status, 0) << c.kind << ": " << r.err;
        const QImage image = read_back(path);
        EXPECT_EQ(image.size(), c.size) << c.kind;
        EXPECT_GT(count_near(image, qRgb(255, 0, 0)), 100) << c.kind << ": no red curve or bar";
    }
}

TEST(CliPlot, MomentCurvatureCurveAtTheLevelAndAngle) {
    const std::string path = temp_jpeg("mphi");
    const CliRun r =
        run({"plot", "mphi", "--level", "20000", "--angle", "90", "--out", path.c_str()});
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage image = read_back(path);
    EXPECT_EQ(image.size(), QSize(CURVATURE_PICTURE.width, CURVATURE_PICTURE.height));
    const Colour first = curvature_colour(0);
    EXPECT_GT(count_near(image, qRgb((first >> 16) & 0xFF, (first >> 8) & 0xFF, first & 0xFF)),
              100);

    for (const char* refused : {"1e9", "-1e9"}) {  // outside NMIN..NMAX
        const CliRun bad = run({"plot", "mphi", "--level", refused, "--out", path.c_str()});
        EXPECT_EQ(bad.status, 2) << refused;
        EXPECT_FALSE(std::filesystem::exists(path)) << refused;
    }
    const CliRun angle = run({"plot", "mphi", "--angle", "400", "--out", path.c_str()});
    EXPECT_EQ(angle.status, 2);
    // Named as typed on the command line, as mphi and state name it.
    EXPECT_NE(angle.err.find("“--angle”为 400"), std::string::npos) << angle.err;
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(CliPlot, ForcesAndLevelAreDrawnOnTheCurve) {
    const std::string forces = std::string(ZELQOR_TEST_DATA_DIR) + "/etabs_columns_old.csv";
    const std::string plain = temp_jpeg("pm_plain"), marked = temp_jpeg("pm_marked");
    ASSERT_EQ(run({"plot", "pm-x", "--out", plain.c_str()}).status, 0);
    const CliRun r = run(
        {"plot", "pm-x", "--out", marked.c_str(), "--forces", forces.c_str(), "--level", "20000"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage without = read_back(plain), with = read_back(marked);
    EXPECT_GT(count_near(with, qRgb(128, 0, 128)), 300);  // the level line, 2 × 288 pixels
    EXPECT_LT(count_near(without, qRgb(128, 0, 128)), 20);
    EXPECT_GT(count_near(with, qRgb(0, 0, 255)), count_near(without, qRgb(0, 0, 255)) + 20);
}

TEST(CliPlot, SurfaceMarksTheCombinationsAboveCapacityInRed) {
    // The default section carries at most about 149 300 kN in compression: the first
    // combination lies beyond it, the second well inside the surface.
    const std::string forces = temp_jpeg("forces") + ".csv";
    {
        std::ofstream f(forces);
        f << "Story,Column,Load,Loc,P,V2,V3,T,M2,M3\n"
          << "S1,C1,D1,0,-160000,0,0,0,0,2000\n"
          << "S1,C1,D2,0,-1000,0,0,0,0,100\n";
    }
    const std::string plain = temp_jpeg("pmm_plain"), marked = temp_jpeg("pmm_marked");
    ASSERT_EQ(run({"plot", "pmm", "--out", plain.c_str()}).status, 0);
    const CliRun r = run({"plot", "pmm", "--out", marked.c_str(), "--forces", forces.c_str()});
    std::filesystem::remove(forces);
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage without = read_back(plain), with = read_back(marked);
    // One red dot of about 60 pixels more than the red axes; one green dot, partly covered by the
    // surface lines drawn over it.
    const int extra_red = count_near(with, qRgb(255, 0, 0)) - count_near(without, qRgb(255, 0, 0));
    EXPECT_GT(extra_red, 30);
    EXPECT_LT(extra_red, 90);
    EXPECT_GT(count_near(with, qRgb(0, 128, 0)), 15);
    EXPECT_LT(count_near(without, qRgb(0, 128, 0)), 10);
}

TEST(CliPlot, RefusedInputsWriteNoFile) {
    const std::string path = temp_jpeg("refused");
    CliRun r = run({"plot", "mm", "--level", "1e3x", "--out", path.c_str()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--level"), std::string::npos) << r.err;
    r = run({"--set", "Edit14=abc", "plot", "concrete", "--out", path.c_str()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("abc"), std::string::npos) << r.err;
    r = run({"plot", "steel", "--group", "3", "--out", path.c_str()});
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(std::filesystem::exists(path));
    r = run({"plot", "histogram", "--out", path.c_str()});
    EXPECT_EQ(r.status, 2);
    r = run({"plot", "section", "--out", "/nonexistent-folder/s.jpg"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("无法写入文件"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace zelqor
