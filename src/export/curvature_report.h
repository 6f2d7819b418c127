#pragma once
#include <string>
#include <vector>

#include "analysis/moment_curvature.h"

namespace zelqor {

// The limit that ended a moment-curvature curve, in words.
std::string curvature_limit_text(CurvatureLimit limit);
// Why a curve has no first-yield point (and no ductility), in words; "" when it has one.
std::string first_yield_note(FirstYield yield);

// The report of one curve: settings, the section's axial range, the limit, the first-yield,
// peak and ultimate points, the ductility, the bilinear yield point, then one row per step
// (step, φ, ε0, M, M⊥, P, neutral axis depth).
std::string curvature_report_text(const MomentCurvature& c);

// The steps of every curve as CSV: a header row, then one row per step of each curve in turn
// (P level, angle, step, φ, ε0, M, M⊥, P, depth) with the numbers in full precision.
std::string curvature_csv_text(const std::vector<MomentCurvature>& curves);

}  // namespace zelqor
