// Levels near the axial capacities: every level inside them is reached by the search, and the
// plane found carries the capacity that an independent bisection finds at that level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/capacity.h"
#include "analysis/mm_curve.h"
#include "analysis/plane_search.h"
#include "analysis/pm_curve.h"
#include "analysis_fixtures.h"
#include "bisection_reference.h"
#include "input/settings.h"
#include "materials/law_table.h"
#include "text/input_error.h"

namespace zelqor {
namespace {

using testing::built;
using testing::inputs_with;

struct Section {
    std::string name;
    FormInputs in;
};

// A rectangle of 600 × 600 with 16 bars of 25, a circle, a steel-reinforced rectangle and the
// composite type 8 with its deduction fibers.
std::vector<Section> sections() {
    return {
        {"600x600", testing::column_600()},
        {"circle", inputs_with({{Field::SectionType, "1"}})},
        {"steel-reinforced", inputs_with({{Field::SectionType, "2"}})},
        {"composite", inputs_with({{Field::SectionType, "7"}})},
    };
}

TEST(Reach, HighAndLowLevelsAreReachedWithTheIndependentMoment) {
    const SweepSettings settings;  // K 5, N 100, λ 1.2, εcu −0.0035
    for (const Section& section : sections()) {
        const SectionModel m = built(section.in);
        const SearchSection sec = make_search_section(m);
        const double range = m.NMAX - m.NMIN;
        for (double level : {0.9 * m.NMAX, 0.95 * m.NMAX, 0.99 * m.NMAX, 0.9 * m.NMIN}) {
            // About X (lines nearly horizontal) and about Y (nearly vertical).
            for (double t : {0.0001, 100.0}) {
                for (EndPlanes ends : {EndPlanes::Selectable, EndPlanes::Excluded}) {
                    SCOPED_TRACE(::testing::Message()
                                 << section.name << " level " << level << " slope " << t
                                 << (ends == EndPlanes::Selectable ? " P-M" : " Mx-My"));
                    SearchScratch scratch;
                    Progress progress;
                    PlaneSums found;
                    ASSERT_EQ(search_plane(sec, t, level, settings, ends, best_sweep_isa(), scratch,
                                           progress, found),
                              SearchOutcome::Found);
                    EXPECT_NEAR(-found.S / 1000, level, 1e-6 * range);
                    const reference::Sums expected =
                        reference::plane_at_level(m, t, level, settings.ecu);
                    const double moment = t < 1 ? found.Sx : found.Sy;
                    const double expected_moment = t < 1 ? expected.Sx : expected.Sy;
                    EXPECT_NEAR(moment, expected_moment, 0.005 * std::fabs(expected_moment));
                }
            }
        }
    }
}

// Every P-M point of every section type reaches its level, the last ones below NMAX too.
TEST(Reach, EveryPmPointOfEveryTypeIsAtItsLevel) {
    PmSettings s;
    s.NPM = 40;
    for (int type = 0; type < 8; ++type) {
        const SectionModel m =
            built(inputs_with({{Field::SectionType, std::to_string(type).c_str()}}));
        Progress progress;
        const std::vector<PmPoints> curves = compute_pm_points(m, s, {0.0, 90.0}, progress);
        for (const PmPoints& c : curves) {
            ASSERT_EQ(c.P.size(), 39u);
            for (int i = 1; i <= 39; ++i) {
                const double level = (m.NMAX - m.NMIN) / 40 * i + m.NMIN;
                EXPECT_NEAR(c.P[static_cast<size_t>(i - 1)], level, 1e-6 * (m.NMAX - m.NMIN))
                    << "type " << type + 1 << " angle " << c.ANG << " point " << i;
            }
        }
    }
}

// A level that no plane reaches, even with the range widened: here the concrete fibers carry a
// law code without a law, so they add nothing to any plane while NMAX still counts A·FC.
TEST(Reach, ALevelNoPlaneReachesIsRefusedNotApproximated) {
    SectionModel m = built(FormInputs::defaults());
    // A concrete law code that names no law: the concrete carries nothing.
    const int no_law = law_count(MaterialFamily::Concrete) + 1;
    for (int i = 1; i <= m.FIB.size(); ++i) m.FIB[i].CONCTYPE = no_law;
    const SectionModel before = m;
    PmSettings s;
    s.NPM = 10;
    Progress progress;
    EXPECT_THROW(GEN_PM_CURVE(m, s, 0, progress), InputError);
    testing::expect_same_results(m, before);
    SearchScratch scratch;
    PlaneSums found;
    EXPECT_EQ(search_plane(make_search_section(m), 0.0001, 0.99 * m.NMAX, s.sweep,
                           EndPlanes::Excluded, best_sweep_isa(), scratch, progress, found),
              SearchOutcome::OutOfReach);
}

}  // namespace
}  // namespace zelqor
