#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/form_inputs.h"
#include "model/input.h"
#include "model/mesh.h"
#include "model/section_model.h"

namespace zelqor::test {

// The panel's default texts for section type `type`, with some controls changed.
inline FormInputs panel(int type,
                        std::initializer_list<std::pair<Field, const char*>> changes = {}) {
    FormInputs in = FormInputs::defaults();
    in.set(Field::SectionType, std::to_string(type - 1));
    for (const auto& [control, text] : changes) in.set(control, text);
    return in;
}

// INPUT and the type's generator on a fresh model. The generators are tested for every count
// they are defined for, including meshes the input check refuses as too coarse to represent a
// section (those refusals are tested with the input check).
inline SectionModel meshed(int type,
                           std::initializer_list<std::pair<Field, const char*>> changes = {}) {
    SectionModel m;
    INPUT(panel(type, changes), m);
    m.FIB = generate_fibers(m);
    return m;
}

inline double total_area(const SectionModel& m, int ty) {
    double sum = 0;
    for (int i = 1; i <= m.FIB.size(); ++i) {
        if (m.FIB[i].TY == ty) sum += m.FIB[i].A;
    }
    return sum;
}

inline int count_type(const SectionModel& m, int ty) {
    int n = 0;
    for (int i = 1; i <= m.FIB.size(); ++i) n += m.FIB[i].TY == ty;
    return n;
}

constexpr double kDeg = 0.017453292519943295;

// Checks a fiber's centre, area and type.
inline void expect_fiber(const TFIB& f, double x, double y, double a, int ty, double tol = 1e-9) {
    EXPECT_NEAR(f.X, x, tol);
    EXPECT_NEAR(f.Y, y, tol);
    EXPECT_NEAR(f.A, a, tol * std::fmax(1.0, std::fabs(a)));
    EXPECT_EQ(f.TY, ty);
}

// Checks a fiber's outline, corners 1 to 4.
inline void expect_corners(const TFIB& f, std::initializer_list<std::pair<double, double>> corners,
                           double tol = 1e-9) {
    int k = 0;
    for (const auto& [x, y] : corners) {
        EXPECT_NEAR(f.POS[2 * k], x, tol) << "corner " << k + 1 << " X";
        EXPECT_NEAR(f.POS[2 * k + 1], y, tol) << "corner " << k + 1 << " Y";
        ++k;
    }
}

}  // namespace zelqor::test
