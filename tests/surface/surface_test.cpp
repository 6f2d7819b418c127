#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/chains.h"
#include "analysis/mm_curve.h"
#include "surface/pmm_surface.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

// A model with NPM levels of NMM points whose curves are simple numbers: point j of level i
// has Mx = 10·i + j and My = −j.
SectionModel stacked(int NPM, int NMM) {
    SectionModel m;
    PmmSurface s{NPM, NMM, 10000, -2000, {}, {}};
    for (int i = 1; i <= NPM - 1; ++i) {
        MmPoints c;
        for (int j = 0; j <= NMM; ++j) {
            c.X.push_back(10.0 * i + j);
            c.Y.push_back(-j);
        }
        s.levels.push_back(c);
    }
    store_surface(m, s);
    return m;
}

TEST(Surface, DefaultCountsRingsAndMeridians) {
    const SectionModel m = stacked(10, 36);
    EXPECT_EQ(m.NODE.size(), 396);
    EXPECT_EQ(m.FRAME.size(), 756);
    int kinds[4] = {0, 0, 0, 0};
    for (int k = 1; k <= m.FRAME.size(); ++k) ++kinds[m.FRAME[k].CL];
    EXPECT_EQ(kinds[1], 396 - 11);
    EXPECT_EQ(kinds[2], 11);
    EXPECT_EQ(kinds[3], 360);
    // The ring of level 3 runs 109, 110, ..., 144 and closes with (144, 109).
    EXPECT_EQ(m.FRAME[3 * 36 + 1].I, 109);
    EXPECT_EQ(m.FRAME[3 * 36 + 1].J, 110);
    EXPECT_EQ(m.FRAME[4 * 36].I, 144);
    EXPECT_EQ(m.FRAME[4 * 36].J, 109);
    EXPECT_EQ(m.FRAME[4 * 36].CL, 2);
    // The first meridian joins node 1 to node 37, the last node 360 to node 396.
    EXPECT_EQ(m.FRAME[397].I, 1);
    EXPECT_EQ(m.FRAME[397].J, 37);
    EXPECT_EQ(m.FRAME[756].I, 360);
    EXPECT_EQ(m.FRAME[756].J, 396);
}

TEST(Surface, NodesOfTheEndLevelsAndTheLevelsBetween) {
    const SectionModel m = stacked(10, 36);
    for (int k = 1; k <= 36; ++k) {
        EXPECT_EQ(m.NODE[k].X, 0);
        EXPECT_EQ(m.NODE[k].Y, 0);
        EXPECT_EQ(m.NODE[k].Z, -2000);
        EXPECT_EQ(m.NODE[360 + k].Z, 10000);
        EXPECT_EQ(m.NODE[360 + k].X, 0);
    }
    // Node i·36 + j is point j of level i, at level i/10 of the way from NMIN to NMAX; point 0
    // of each curve is not used.
    EXPECT_EQ(m.NODE[3 * 36 + 5].X, 35);
    EXPECT_EQ(m.NODE[3 * 36 + 5].Y, -5);
    EXPECT_EQ(m.NODE[3 * 36 + 5].Z, 0.3 * 12000 - 2000);
    EXPECT_EQ(m.PMM_P[3], 0.3 * 12000 - 2000);
    EXPECT_EQ(m.PMM_X[3][36], 66);
    // Axes: 1.1 times the largest positive Mx (10·9 + 36) and My (none positive: 0), and NMAX.
    EXPECT_DOUBLE_EQ(m.AXIS_NODE[2].X, 1.1 * 126);
    EXPECT_EQ(m.AXIS_NODE[3].Y, 0);
    EXPECT_DOUBLE_EQ(m.AXIS_NODE[4].Z, 11000);
    EXPECT_EQ(m.AXIS_FRAME[3].J, 4);
    EXPECT_EQ(m.AXIS_FRAME[3].CL, 4);
}

TEST(Surface, ForceCombinationsBecomeNodes) {
    SectionModel m;
    m.FORCE = {TFORCE{1500, -200, 300}};
    m.AMP_P = 1.2;
    m.AMP_MX = 1;
    m.AMP_MY = 1;
    store_pmm_levels(m, {2, 4, 1000, -1000, {MmPoints{{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {}}}, {}});
    GEN_PMM_NODE(m);
    EXPECT_EQ(m.FNODE.size(), 1);
    EXPECT_EQ(m.FNODE[1].X, -200);
    EXPECT_EQ(m.FNODE[1].Y, 300);
    EXPECT_EQ(m.FNODE[1].Z, 1800);
    m.FORCE.clear();
    GEN_PMM_NODE(m);
    EXPECT_EQ(m.FNODE.size(), 0);
}

// Regenerating writes the new positions over the old tables. (The pixels of the last picture,
// which the view fits the new surface from, are the view's: see ViewNewSurface.)
TEST(Surface, RegeneratingWritesTheNewPositions) {
    SectionModel m = stacked(3, 4);
    const std::vector<MmPoints> curves(2, MmPoints{{0, 7, 7, 7, 7}, {0, 1, 1, 1, 1}, {}});
    store_pmm_levels(m, {3, 4, 10000, -2000, curves, {}});
    GEN_PMM_NODE(m);
    EXPECT_EQ(m.NODE[5].X, 7);
    EXPECT_EQ(m.NODE[5].Y, 1);
    EXPECT_DOUBLE_EQ(m.AXIS_NODE[2].X, 1.1 * 7);
}

FormInputs coarse() {
    FormInputs in = FormInputs::defaults();
    for (auto [field, text] : {std::pair{Field::MeshDivisionsX, "6"},
                               {Field::MeshDivisionsY, "6"},
                               {Field::PmAxialIntervals, "4"},
                               {Field::MmAngleIntervals, "8"},
                               {Field::MmSweeps, "2"},
                               {Field::MmSweepIntervals, "12"}}) {
        in.set(field, text);
    }
    return in;
}

// The whole chain: levels i/NPM between the capacities, each ring the Mx-My curve of its level,
// and the progress back at 0. The model's own Mx-My curve and its size stay those of the page
// that computed them. (Whoever shows the surface resets its view: see ViewNewSurface.)
TEST(SurfaceChain, BuildsTheTablesAndLeavesTheCurves) {
    SectionModel m;
    int last = -1;
    Progress progress([&](int p) { last = p; });
    FormInputs finer = coarse();
    finer.set(Field::MmAngleIntervals, "12");
    store_mm_curve(m, run_mm_chain(m, read_column_input(finer), 1000, progress));
    const SectionModel with_curve = m;

    const PmmSurface surface = run_surface_chain(m, read_column_input(coarse()), progress);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(surface.NPM, 4);
    EXPECT_EQ(surface.NMM, 8);
    EXPECT_EQ(surface.levels.size(), 3u);
    EXPECT_EQ(m.NMM, 12);
    EXPECT_EQ(m.P_LEVEL, 1000);
    EXPECT_EQ(m.MM_X, with_curve.MM_X);
    EXPECT_EQ(m.MM_Y, with_curve.MM_Y);

    store_surface(m, surface);
    EXPECT_EQ(m.PMM_NPM, 4);
    EXPECT_EQ(m.PMM_NMM, 8);
    EXPECT_EQ(m.NMM, 12);
    EXPECT_EQ(m.MM_X, with_curve.MM_X);
    EXPECT_EQ(m.NODE.size(), 40);
    EXPECT_EQ(m.FRAME.size(), 40 + 32);
    EXPECT_EQ(m.PMM_P[0], m.NMIN);
    EXPECT_EQ(m.PMM_P[4], m.NMAX);
    EXPECT_EQ(m.PMM_P[2], 0.5 * (m.NMAX - m.NMIN) + m.NMIN);
    EXPECT_GT(m.AXIS_NODE[2].X, 0);
    // Ring 3 is the Mx-My curve the Mx-My chain finds at its level.
    SectionModel alone;
    const MmCurve ring = run_mm_chain(alone, read_column_input(coarse()), m.PMM_P[3], progress);
    for (int j = 1; j <= 8; ++j) {
        EXPECT_EQ(m.PMM_X[3][j], ring.points.X[j]) << j;
        EXPECT_EQ(m.PMM_Y[3][j], ring.points.Y[j]) << j;
    }
}

// One level (NPM = 1): only the two end rings, and no Mx-My curve is computed.
TEST(SurfaceChain, FewLevelsGiveTheEndPointsOnly) {
    SectionModel m;
    FormInputs in = coarse();
    in.set(Field::PmAxialIntervals, "1");
    Progress progress;
    const PmmSurface surface = run_surface_chain(m, read_column_input(in), progress);
    EXPECT_TRUE(surface.levels.empty());
    store_surface(m, surface);
    EXPECT_EQ(m.NODE.size(), 16);
    EXPECT_EQ(m.FRAME.size(), 16 + 8);
}

TEST(SurfaceChain, RefusedInputLeavesTheSurfaceAsItWas) {
    SectionModel m;
    Progress progress;
    store_surface(m, run_surface_chain(m, read_column_input(coarse()), progress));
    const SectionModel before = m;
    struct Case {
        Field field;
        const char* text;
        const char* part;
    };
    const Case cases[] = {
        {Field::MmAngleIntervals, "0", "MM曲线划分点数"},
        {Field::PmAxialIntervals, "-2", "轴力划分点数"},
        {Field::PmAxialIntervals, "1000000", "曲面网格过密"},
        {Field::MmSweepIntervals, "1", "MM曲线：内迭代步数N"},
        {Field::MeshDivisionsY, "1", "Y方向划分网格数量"},
    };
    for (const Case& c : cases) {
        FormInputs in = coarse();
        in.set(c.field, c.text);
        try {
            store_surface(m, run_surface_chain(m, read_column_input(in), progress));
            ADD_FAILURE() << c.field << "=" << c.text << " accepted";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << e.what();
        }
        EXPECT_EQ(m.NODE.size(), before.NODE.size());
        EXPECT_EQ(m.FIB.size(), before.FIB.size());
        EXPECT_EQ(m.PMM_P, before.PMM_P);
        EXPECT_EQ(m.MM_X, before.MM_X);
    }
    Progress cancelled;
    cancelled.cancel();
    FormInputs other = coarse();
    other.set(Field::PmAxialIntervals, "6");
    EXPECT_THROW(static_cast<void>(run_surface_chain(m, read_column_input(other), cancelled)),
                 Cancelled);
    EXPECT_EQ(m.NODE.size(), before.NODE.size());
    EXPECT_EQ(m.PMM_P, before.PMM_P);
}

}  // namespace
}  // namespace zelqor
