#pragma once
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "analysis/capacity.h"
#include "input/section_build.h"
#include "input/settings.h"
#include "model/form_inputs.h"
#include "model/section_model.h"

namespace zelqor::testing {

// The default inputs with some texts changed.
inline FormInputs inputs_with(std::initializer_list<std::pair<Field, const char*>> texts) {
    FormInputs in = FormInputs::defaults();
    for (const auto& [field, text] : texts) in.set(field, text);
    return in;
}

// A 600 × 600 column with 16 bars of 25 (one row of three on each face and the corner bars),
// meshed 60 × 60, with some texts changed.
inline FormInputs column_600(std::initializer_list<std::pair<Field, const char*>> texts = {}) {
    FormInputs in = inputs_with({{Field::SectionWidth, "600"},
                                 {Field::SectionDepth, "600"},
                                 {Field::XBarRows, "1"},
                                 {Field::YBarRows, "1"},
                                 {Field::XBarsPerRow, "3"},
                                 {Field::YBarsPerRow, "3"},
                                 {Field::MeshDivisionsX, "60"},
                                 {Field::MeshDivisionsY, "60"}});
    for (const auto& [field, text] : texts) in.set(field, text);
    return in;
}

// A model with its section built (fibers, materials) and its capacities.
inline SectionModel built(const FormInputs& in) {
    SectionModel m;
    build_section(m, read_column_input(in));
    CALC_NMAX(m, SweepSettings{}.ecu);
    return m;
}

// Equal to the last bit (so 0 and −0 differ, and NaN equals itself).
inline ::testing::AssertionResult same_bits(const std::vector<double>& a,
                                            const std::vector<double>& b) {
    if (a.size() != b.size()) {
        return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size();
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) {
            return ::testing::AssertionFailure()
                   << "element " << i << ": " << a[i] << " and " << b[i];
        }
    }
    return ::testing::AssertionSuccess();
}

// Everything the analysis chains may write, for checking that a refused or cancelled chain
// left the model as it was.
inline void expect_same_results(const SectionModel& a, const SectionModel& b) {
    EXPECT_EQ(a.SEC_B, b.SEC_B);
    EXPECT_EQ(a.SEC_TYPE, b.SEC_TYPE);
    EXPECT_EQ(a.NDIV_X, b.NDIV_X);
    ASSERT_EQ(a.FIB.size(), b.FIB.size());
    for (int i = 1; i <= a.FIB.size(); ++i) {
        EXPECT_EQ(a.FIB[i].X, b.FIB[i].X);
        EXPECT_EQ(a.FIB[i].FC, b.FIB[i].FC);
    }
    EXPECT_EQ(a.NMAX, b.NMAX);
    EXPECT_EQ(a.NMIN, b.NMIN);
    EXPECT_EQ(a.NPM, b.NPM);
    EXPECT_TRUE(same_bits(a.PMX_P, b.PMX_P));
    EXPECT_TRUE(same_bits(a.PMX_M, b.PMX_M));
    EXPECT_TRUE(same_bits(a.PMY_P, b.PMY_P));
    EXPECT_TRUE(same_bits(a.PMY_M, b.PMY_M));
    EXPECT_EQ(a.NMM, b.NMM);
    EXPECT_EQ(a.P_LEVEL, b.P_LEVEL);
    EXPECT_TRUE(same_bits(a.MM_X, b.MM_X));
    EXPECT_TRUE(same_bits(a.MM_Y, b.MM_Y));
    EXPECT_TRUE(same_bits(a.PMM_P, b.PMM_P));
    EXPECT_EQ(a.NODE.size(), b.NODE.size());
    EXPECT_EQ(a.FRAME.size(), b.FRAME.size());
}

}  // namespace zelqor::testing
