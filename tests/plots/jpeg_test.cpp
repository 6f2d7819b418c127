#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "input/section_build.h"
#include "pixels.h"
#include "plots/jpeg_writer.h"
#include "plots/picture_sizes.h"
#include "plots/section_plot.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using namespace test;

std::filesystem::path temp_path(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("zelqor_plots_" + std::to_string(getpid()) + "_" + name);
}

Canvas default_section_picture() {
    SectionModel m;
    build_section(m, read_column_input(FormInputs::defaults()));
    Canvas c(SECTION_PICTURE.width, SECTION_PICTURE.height);
    DRAW_SECTION(c, m, default_section_colours());
    return c;
}

int channel_difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

TEST(Jpeg, WrittenPictureReadsBackWithItsSizeAndColours) {
    const Canvas c = default_section_picture();
    const auto path = temp_path("section.jpg");
    write_jpeg(c.image(), path.string());
    QImage back;
    ASSERT_TRUE(back.load(QString::fromStdString(path.string()), "JPEG"));
    EXPECT_EQ(back.width(), 607);
    EXPECT_EQ(back.height(), 447);
    // Flat areas keep their colour; the average error over the whole picture stays small.
    EXPECT_LE(channel_difference(back.pixel(300, 230), c.image().pixel(300, 230)), 8);  // aqua
    EXPECT_LE(channel_difference(back.pixel(550, 300), c.image().pixel(550, 300)), 4);  // white
    double total = 0;
    for (int y = 0; y < 447; ++y) {
        for (int x = 0; x < 607; ++x)
            total += channel_difference(back.pixel(x, y), c.image().pixel(x, y));
    }
    EXPECT_LT(total / (607.0 * 447.0), 4.0);
    std::filesystem::remove(path);
}

TEST(Jpeg, FileIsReplacedWhole) {
    const auto path = temp_path("replace.jpg");
    { std::ofstream(path) << std::string(1000000, 'x'); }
    Canvas small(40, 30);
    write_jpeg(small.image(), path.string());
    QImage back;
    ASSERT_TRUE(back.load(QString::fromStdString(path.string()), "JPEG"));
    EXPECT_EQ(back.size(), QSize(40, 30));
    EXPECT_LT(std::filesystem::file_size(path), 10000u);
    std::filesystem::remove(path);
}

TEST(Jpeg, UnwritablePathGivesAChineseMessageNamingTheFile) {
    const Canvas c(20, 20);
    const std::string path = "/nonexistent-folder/pm.jpg";
    try {
        write_jpeg(c.image(), path);
        FAIL() << "no error";
    } catch (const InputError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("无法写入文件"), std::string::npos) << message;
        EXPECT_NE(message.find(path), std::string::npos) << message;
    }
}

TEST(Jpeg, EmptyPictureWritesNoFile) {
    const auto path = temp_path("empty.jpg");
    write_jpeg(QImage(), path.string());
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace zelqor
