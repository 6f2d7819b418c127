#include "plots/section_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "analysis/chains.h"
#include "cli/cli_app.h"
#include "input/column_input.h"
#include "pixels.h"

namespace zelqor {
namespace {

using namespace test;

struct Computed {
    SectionModel m;
    MomentCurvature curve;
};

// The moment-curvature curve of a default section of `type` at `level`, the fibers kept.
Computed computed(int type, double level, double angle, int steps) {
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionType, std::to_string(type - 1));
    Computed c;
    Progress progress;
    c.curve = run_curvature_chain(c.m, read_column_input(in), level, angle, steps, progress);
    return c;
}

int count_where(const Canvas& c, PixelPoint p, int reach, bool (*test)(Colour)) {
    int n = 0;
    for (int x = p.x - reach; x <= p.x + reach; ++x) {
        for (int y = p.y - reach; y <= p.y + reach; ++y) n += test(pixel(c, x, y)) ? 1 : 0;
    }
    return n;
}
bool bluish(Colour c) { return (c & 0xFF) > ((c >> 16) & 0xFF) + 60; }
bool reddish(Colour c) { return ((c >> 16) & 0xFF) > (c & 0xFF) + 60; }

TEST(FiberState, ResultantsAreTheCurvesStepForEverySectionKind) {
    struct Case {
        int type;
        double level, angle;
    };
    const Case cases[] = {{1, 20000, 0}, {2, 10000, 90}, {4, 30000, 30}, {8, 20000, 200}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        const Computed c = computed(k.type, k.level, k.angle, 20);
        const double scale = c.curve.NMAX - c.curve.NMIN;
        for (const size_t step : {size_t{4}, size_t{19}}) {
            const CurvatureStep& s = c.curve.steps[step];
            const SectionState st = fiber_state(c.m, s.eps0, s.phi, k.angle);
            ASSERT_EQ(st.fibers.size(), static_cast<size_t>(c.m.FIB.size()));
            EXPECT_NEAR(st.P, s.P, 1e-8 * scale);
            EXPECT_NEAR(st.M, s.M, 1e-8 * std::fabs(c.curve.peak.M));
            const double rad = k.angle * 3.14159265358979323846 / 180;
            EXPECT_NEAR(-st.Mx * std::sin(rad) + st.My * std::cos(rad), s.M_perp,
                        1e-8 * std::fabs(c.curve.peak.M));
            EXPECT_NEAR(st.depth, s.depth, 1e-6 * (c.m.SEC_B + c.m.SEC_H));
        }
    }
}

TEST(FiberState, StrainsFollowThePlaneAndSteelYieldsAtFyOverEs) {
    const Computed c = computed(1, 20000, 0, 20);
    const CurvatureStep& u = c.curve.steps.back();
    const SectionState st = fiber_state(c.m, u.eps0, u.phi, 0);
    int yielded = 0;
    for (int i = 1; i <= c.m.FIB.size(); ++i) {
        const TFIB& f = c.m.FIB[i];
        const FiberState& fs = st.fibers[static_cast<size_t>(i - 1)];
        EXPECT_DOUBLE_EQ(fs.strain, u.eps0 + u.phi / 1000 * f.Y);  // angle 0: d = Y
        const bool past = is_steel_type(f.TY) && std::fabs(fs.strain) >= f.FY / f.ES;
        EXPECT_EQ(fs.yielded, past) << i;
        yielded += fs.yielded ? 1 : 0;
    }
    EXPECT_GT(yielded, 0);  // at the ultimate the tension bars have yielded
}

TEST(SectionStatePicture, CompressedFibersBlueStretchedSteelRedResultantsWritten) {
    const Computed c = computed(4, 30000, 0, 20);  // concrete with a steel shape
    const CurvatureStep& s = c.curve.steps[15];
    const SectionState st = fiber_state(c.m, s.eps0, s.phi, 0);
    Canvas canvas(STATE_PICTURE_WIDTH, STATE_PICTURE_HEIGHT);
    DRAW_SECTION_STATE(canvas, c.m, st, "test");
    // The most compressed concrete cell and the most stretched steel-shape cell.
    int compressed = 0, stretched = 0;
    for (int i = 1; i <= c.m.FIB.size(); ++i) {
        const int ty = c.m.FIB[i].TY;
        const double e = st.fibers[static_cast<size_t>(i - 1)].strain;
        if (is_solid_concrete_type(ty) && (!compressed || e < st.fibers[compressed - 1].strain)) {
            compressed = i;
        }
        if (ty == FT_STEEL && (!stretched || e > st.fibers[stretched - 1].strain)) stretched = i;
    }
    ASSERT_TRUE(compressed && stretched);
    ASSERT_LT(st.fibers[compressed - 1].stress, 0);
    ASSERT_GT(st.fibers[stretched - 1].stress, 0);
    const auto at = [&](int i) {
        return state_pixel(c.m, canvas.width(), canvas.height(), c.m.FIB[i].X, c.m.FIB[i].Y);
    };
    EXPECT_GE(count_where(canvas, at(compressed), 2, bluish), 12);
    EXPECT_EQ(count_where(canvas, at(compressed), 2, reddish), 0);
    EXPECT_GE(count_where(canvas, at(stretched), 2, reddish), 4);
    EXPECT_EQ(count_where(canvas, at(stretched), 2, bluish), 0);
    // Angle 0 stretches +Y: the stretched steel lies above the compressed concrete.
    EXPECT_LT(at(stretched).y, at(compressed).y);
    const int line = canvas.text_height() + 2;
    EXPECT_TRUE(text_written_at(canvas, 8, 4 + 2 * line, state_resultants_text(st)));
}

// The neutral axis and its name keep to the section's part of the picture: the texts above it
// and the key below it are the same as in the picture of a state without an axis (the same
// fibers at no curvature). Both at the usual size and in a wider window.
TEST(SectionStatePicture, NeutralAxisKeepsClearOfTheTextsAndTheKey) {
    const Computed c = computed(1, 10000, 90, 100);  // about Y: a vertical axis
    const CurvatureStep& u = c.curve.steps.back();
    const SectionState with_axis = fiber_state(c.m, u.eps0, u.phi, 90);
    SectionState without_axis = with_axis;
    without_axis.phi = 0;
    for (const int width : {STATE_PICTURE_WIDTH, 1100}) {
        SCOPED_TRACE(width);
        Canvas with(width, STATE_PICTURE_HEIGHT), without(width, STATE_PICTURE_HEIGHT);
        DRAW_SECTION_STATE(with, c.m, with_axis, "test");
        DRAW_SECTION_STATE(without, c.m, without_axis, "test");
        const int line = with.text_height() + 2;
        const int left_part = width - STATE_PROFILE_WIDTH;
        // The axis is drawn: the pictures differ in the section's part.
        int differ = 0;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < left_part; ++x) differ += pixel(with, x, y) != pixel(without, x, y);
        }
        EXPECT_GT(differ, 100);
        // The resultants' line and what is below the section (the colour scale and its notes).
        const std::pair<int, int> rows[] = {
            {4 + 2 * line, STATE_SECTION_TOP},
            {STATE_PICTURE_HEIGHT - STATE_KEY_HEIGHT, STATE_PICTURE_HEIGHT}};
        for (const auto& [from, to] : rows) {
            for (int y = from; y < to; ++y) {
                for (int x = 0; x < left_part; ++x) {
                    ASSERT_EQ(pixel(with, x, y), pixel(without, x, y)) << x << ", " << y;
                }
            }
        }
    }
}

TEST(StateCommand, WritesThePictureOfTheStepAndPrintsItsResultants) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("zelqor_state_" + std::to_string(getpid()) + ".png"))
                                 .string();
    std::vector<const char*> args = {"zelqor-cli", "state", "--level", "20000",
                                     "--angle",    "90",    "--steps", "20",
                                     "--step",     "7",     "--out",   path.c_str()};
    std::ostringstream out, err;
    ASSERT_EQ(run_cli(static_cast<int>(args.size()), args.data(), out, err), 0) << err.str();
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(path), "PNG"));
    std::filesystem::remove(path);
    EXPECT_EQ(image.width(), STATE_PICTURE_WIDTH);
    const Computed c = computed(1, 20000, 90, 20);
    const CurvatureStep& s = c.curve.steps[6];
    EXPECT_NE(out.str().find(state_resultants_text(fiber_state(c.m, s.eps0, s.phi, 90))),
              std::string::npos)
        << out.str();

    std::vector<const char*> bad = {"zelqor-cli", "state",  "--level", "20000", "--steps",
                                    "20",         "--step", "21",      "--out", path.c_str()};
    std::ostringstream out2, err2;
    EXPECT_EQ(run_cli(static_cast<int>(bad.size()), bad.data(), out2, err2), 2);
    EXPECT_NE(err2.str().find("“--step”为 21"), std::string::npos) << err2.str();
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace zelqor
