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
        std::initializer_list<std::pair<Field, const char*>> changes;
        int nfib;
    };
    const Case cases[] = {
        // core 3·5, strips 2·5 + 2·7, X bars 2·3·4, Y bars 2·1·0, corners 4
        {1,
         {{Field::MeshDivisionsX, "5"},
          {Field::MeshDivisionsY, "7"},
          {Field::XBarRows, "3"},
          {Field::XBarsPerRow, "4"},
          {Field::YBarRows, "1"},
          {Field::YBarsPerRow, "0"}},
         67},
        {1,
         {{Field::MeshDivisionsX, "2"},
          {Field::MeshDivisionsY, "2"},
          {Field::XBarRows, "0"},
          {Field::YBarRows, "0"}},
         12},
        {2,
         {{Field::MeshDivisionsX, "7"},
          {Field::MeshDivisionsY, "3"},
          {Field::XBarRows, "1"},
          {Field::XBarsPerRow, "5"}},
         21 + 7 + 5},
        {2, {{Field::MeshDivisionsX, "0"}}, 24},  // no concrete, only the bars
        {3,
         {{Field::MeshDivisionsX, "4"},
          {Field::MeshDivisionsY, "4"},
          {Field::FlangeDivisions, "3"},
          {Field::WebDivisions, "2"}},
         4 + 16 + 96 + 4 + 12 + 4},
        {3, {{Field::WebDivisions, "5"}}, 248 + 4 * 12 + 5 + 2 * 3},  // the X web: two pieces of 3
        {4, {{Field::FlangeDivisions, "0"}, {Field::WebDivisions, "5"}}, 248 + 5},
        {5, {{Field::MeshDivisionsX, "1"}, {Field::MeshDivisionsY, "0"}}, 1},
        {5, {{Field::MeshDivisionsX, "0"}, {Field::MeshDivisionsY, "5"}}, 0},
        {6, {{Field::MeshDivisionsX, "2"}, {Field::MeshDivisionsY, "9"}}, 0 + 4 + 18},
        {7,
         {{Field::MeshDivisionsX, "0"},
          {Field::MeshDivisionsY, "5"},
          {Field::XBarRows, "1"},
          {Field::XBarsPerRow, "8"},
          {Field::FlangeDivisions, "1"},
          {Field::WebDivisions, "0"}},
         8 + 4},
        {8, {{Field::FlangeDivisions, "5"}, {Field::WebDivisions, "3"}}, 248 + 2 * 15 + 5},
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
        for (const auto& changes : {std::initializer_list<std::pair<Field, const char*>>{},
                                    {{Field::MeshDivisionsX, "4"},
                                     {Field::MeshDivisionsY, "4"},
                                     {Field::XBarRows, "1"},
                                     {Field::XBarsPerRow, "2"}}}) {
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
