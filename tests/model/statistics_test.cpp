#include "model/statistics.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "mesh_fixture.h"

namespace zelqor::test {
namespace {

using Texts = std::array<std::string, 6>;  // Edit36, Edit31, Edit37, Edit38, Edit39, Edit40

TEST(Statistics, DefaultRectangularSection) {
    const SectionStats s = CALC_RATIO(meshed(1));
    EXPECT_EQ(s.As, 49062.5);  // 100 bars of 490.625, exactly halfway between two whole numbers
    EXPECT_EQ(stats_texts(s), (Texts{"4840000", "4840000", "49063", "0", "1.014", "0.000"}));
}

TEST(Statistics, EachSectionTypeOfTheDefaultPanel) {
    const std::pair<int, Texts> cases[] = {
        // Two shapes of 2·600·60 + 1480·20, less their 20 × 20 crossing counted once.
        {3, {"4840000", "4840000", "49063", "202800", "1.014", "4.190"}},
        {4, {"4840000", "4840000", "49063", "101600", "1.014", "2.099"}},
        {5, {"3799400", "3528104", "0", "271296", "0.000", "7.140"}},
        {6, {"4840000", "4494400", "0", "345600", "0.000", "7.140"}},
        // The deduction fibers cancel the concrete that the tube's own concrete adds.
        {8, {"4840000", "4840000", "49063", "290136", "1.014", "5.995"}},
    };
    for (const auto& [type, texts] : cases)
        EXPECT_EQ(stats_texts(CALC_RATIO(meshed(type))), texts) << type;
}

TEST(Statistics, CircularGrossAreaComesFromTheOutlineWhateverTheMesh) {
    for (int type : {2, 5, 7}) {
        for (const char* sectors : {"12", "5", "0"}) {
            const SectionStats s = CALC_RATIO(meshed(type, {{Field::MeshDivisionsX, sectors}}));
            EXPECT_EQ(s.Ag, 3.14 * 2200 * 2200 / 4) << type << " with " << sectors;
        }
    }
}

}  // namespace
}  // namespace zelqor::test
