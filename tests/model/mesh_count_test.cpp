#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "mesh_fixture.h"

namespace zelqor::test {
namespace {

TEST(MeshCount, DefaultPanelOfEachSectionType) {
    const int expected[9] = {0, 248, 180, 308, 278, 156, 148, 240, 404};
    for (int type = 1; type <= 8; ++type) {
        const SectionModel m = meshed(type);
        EXPECT_EQ(m.SEC_TYPE, type);
        EXPECT_EQ(m.FIB.size(), expected[type]) << "type " << type;
        EXPECT_EQ(fiber_count(m), m.FIB.size()) << "type " << type;
    }
}

// Uneven counts, zero counts and the smallest meshes: the count formula of each type must
// equal the number of fibers its generator writes.
TEST(MeshCount, FormulaMatchesTheFibersWrittenForOtherCounts) {
    struct Case {
        int type;
        std::initializer_list<std::pair<const char*, const char*>> changes;
        int nfib;
    };
    const Case cases[] = {
        // core 3·5, strips 2·5 + 2·7, X bars 2·3·4, Y bars 2·1·0, corners 4
        {1,
         {{"Edit12", "5"},
          {"Edit13", "7"},
          {"Edit5", "3"},
          {"Edit6", "4"},
          {"Edit4", "1"},
          {"Edit8", "0"}},
         67},
        {1, {{"Edit12", "2"}, {"Edit13", "2"}, {"Edit5", "0"}, {"Edit4", "0"}}, 12},
        {2, {{"Edit12", "7"}, {"Edit13", "3"}, {"Edit5", "1"}, {"Edit6", "5"}}, 21 + 7 + 5},
        {2, {{"Edit12", "0"}}, 24},  // no concrete, only the bars
        {3,
         {{"Edit12", "4"}, {"Edit13", "4"}, {"Edit50", "3"}, {"Edit51", "2"}},
         4 + 16 + 96 + 4 + 12 + 4},
        {3, {{"Edit51", "5"}}, 248 + 4 * 12 + 5 + 2 * 3},  // the X web: two pieces of 3
        {4, {{"Edit50", "0"}, {"Edit51", "5"}}, 248 + 5},
        {5, {{"Edit12", "1"}, {"Edit13", "0"}}, 1},
        {5, {{"Edit12", "0"}, {"Edit13", "5"}}, 0},
        {6, {{"Edit12", "2"}, {"Edit13", "9"}}, 0 + 4 + 18},
        {7,
         {{"Edit12", "0"},
          {"Edit13", "5"},
          {"Edit5", "1"},
          {"Edit6", "8"},
          {"Edit50", "1"},
          {"Edit51", "0"}},
         8 + 4},
        {8, {{"Edit50", "5"}, {"Edit51", "3"}}, 248 + 2 * 15 + 5},
    };
    for (const Case& c : cases) {
        const SectionModel m = meshed(c.type, c.changes);
        EXPECT_EQ(m.FIB.size(), c.nfib) << "type " << c.type;
        EXPECT_EQ(fiber_count(m), m.FIB.size()) << "type " << c.type;
    }
}

// The fiber types a kind names without meshing are those its mesh writes, for each type with
// its default panel and with a coarser mesh and fewer bars.
TEST(MeshCount, KindFiberTypesAreTheTypesTheMeshWrites) {
    for (const SectionKind& kind : section_kinds()) {
        for (const auto& changes :
             {std::initializer_list<std::pair<const char*, const char*>>{},
              {{"Edit12", "4"}, {"Edit13", "4"}, {"Edit5", "1"}, {"Edit6", "2"}}}) {
            const SectionModel m = meshed(kind.number, changes);
            std::set<int> written;
            for (const TFIB& f : m.FIB) written.insert(f.TY);
            const std::vector<int> named = kind_fiber_types(kind);
            EXPECT_EQ(std::set<int>(named.begin(), named.end()), written) << "type " << kind.number;
            EXPECT_TRUE(std::is_sorted(named.begin(), named.end())) << "type " << kind.number;
        }
    }
}

}  // namespace
}  // namespace zelqor::test
