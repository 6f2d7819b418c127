#include "design/end_moments.h"

#include <algorithm>
#include <cmath>

namespace zelqor::design {

double EndMoments::single_curvature_positive_ratio() const {
    if (m2 == 0.0) return 1.0;
    const double ratio = m1 / m2;
    return single_curvature ? ratio : -ratio;
}

EndMoments end_moments(double moment_at_start, double moment_at_end) {
    const double a = std::fabs(moment_at_start);
    const double b = std::fabs(moment_at_end);
    EndMoments m;
    m.m1 = std::min(a, b);
    m.m2 = std::max(a, b);
    m.single_curvature = moment_at_start * moment_at_end >= 0.0;
    return m;
}

}  // namespace zelqor::design
