// The net-concrete option: the concrete under every bar and steel-shape fiber is taken out by
// deduction fibers in the zone it lies in.
#include "model/net_concrete.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "mesh_fixture.h"
#include "model/statistics.h"
#include "text/input_error.h"

namespace zelqor::test {
namespace {

// One row of bars on each face: every bar on the line between the cover and the core.
constexpr std::initializer_list<std::pair<Field, const char*>> kOneRow = {{Field::XBarRows, "1"},
                                                                          {Field::YBarRows, "1"}};

SectionModel meshed_net(int type, const char* net = "1", bool one_row = false) {
    SectionModel m;
    FormInputs in = panel(type, {{Field::NetConcrete, net}});
    if (one_row) {
        for (const auto& [control, text] : kOneRow) in.set(control, text);
    }
    INPUT(in, m);
    m.FIB = mesh_fibers(m);
    return m;
}

// The areas taken out of each concrete zone.
std::map<int, double> deducted_by_type(const SectionModel& m) {
    std::map<int, double> sums;
    for (const TFIB& f : m.FIB) {
        if (is_deduction_type(f.TY)) sums[f.TY] += f.A;
    }
    return sums;
}

// The net concrete area is the gross area less the bars and the steel inside the concrete;
// the walls of the filled tubes (types 5 and 6) lie outside it and take nothing out.
TEST(NetConcrete, TakesOutTheBarsAndTheShapesInsideTheConcrete) {
    for (int type = 1; type <= 8; ++type) {
        SCOPED_TRACE(type);
        const SectionStats gross = CALC_RATIO(meshed(type));
        const SectionStats net = CALC_RATIO(meshed_net(type));
        const bool walls_outside = type == 5 || type == 6;
        const double expected = walls_outside ? gross.Ac : gross.Ac - gross.As - gross.Aa;
        EXPECT_NEAR(net.Ac, expected, 1e-9 * gross.Ag);
        EXPECT_EQ(net.As, gross.As);
        EXPECT_EQ(net.Aa, gross.Aa);
    }
}

TEST(NetConcrete, OffLeavesTheFibersAsTheyWere) {
    for (int type = 1; type <= 8; ++type) {
        const SectionModel off = meshed_net(type, "0");
        EXPECT_EQ(off.FIB.size(), meshed(type).FIB.size()) << type;
        EXPECT_TRUE(deducted_by_type(off).empty() || type == 8) << type;
    }
}

// The outer bars of a rectangle sit on the line between the cover and the core: half of each
// bar's concrete comes out of each zone. The deduction keeps the bar's place.
TEST(NetConcrete, ABarOnTheLineBetweenTwoZonesTakesHalfFromEach) {
    const SectionModel m = meshed_net(1, "1", true);
    const SectionStats s = CALC_RATIO(m);
    const std::map<int, double> sums = deducted_by_type(m);
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_NEAR(sums.at(FT_EDGE_CONCRETE_DEDUCT), s.As / 2, 1e-9 * s.As);
    EXPECT_NEAR(sums.at(FT_CORE_CONCRETE1_DEDUCT), s.As / 2, 1e-9 * s.As);
    // Each bar's place holds its two halves.
    std::map<std::pair<double, double>, double> at_bar, at_deduction;
    for (const TFIB& f : m.FIB) {
        if (f.TY == FT_REBAR) at_bar[{f.X, f.Y}] += f.A;
        if (is_deduction_type(f.TY)) at_deduction[{f.X, f.Y}] += f.A;
    }
    EXPECT_EQ(at_deduction, at_bar);
}

// Type 8 already takes its tube's core out of the rectangle; its tube wall lies in the
// rectangle's core concrete and comes out of it, its bars half from each zone.
TEST(NetConcrete, TheTubeOfTypeEightComesOutOfTheRectangleCore) {
    const SectionModel gross = meshed(8, kOneRow);
    const SectionModel net = meshed_net(8, "1", true);
    const SectionStats s = CALC_RATIO(gross);
    const std::map<int, double> before = deducted_by_type(gross);
    const std::map<int, double> after = deducted_by_type(net);
    EXPECT_NEAR(after.at(FT_CORE_CONCRETE1_DEDUCT) - before.at(FT_CORE_CONCRETE1_DEDUCT),
                s.Aa + s.As / 2, 1e-9 * s.Ag);
    EXPECT_NEAR(after.at(FT_EDGE_CONCRETE_DEDUCT), s.As / 2, 1e-9 * s.As);
    EXPECT_EQ(after.count(FT_CORE_CONCRETE2_DEDUCT), 0u);
}

TEST(NetConcrete, TheCheckBoxTakesOnlyZeroOrOne) {
    for (const char* text : {"2", "yes", "", "-1"}) {
        SectionModel m;
        EXPECT_THROW(INPUT(panel(1, {{Field::NetConcrete, text}}), m), InputError) << text;
    }
    try {
        SectionModel m;
        INPUT(panel(1, {{Field::NetConcrete, "2"}}), m);
        ADD_FAILURE() << "2 accepted";
    } catch (const InputError& e) {
        EXPECT_STREQ(
            e.what(),
            "“扣除钢筋和型钢占用的混凝土”为 2，超出允许范围：只能是 0（不勾选）或 1（勾选）。");
    }
}

}  // namespace
}  // namespace zelqor::test
