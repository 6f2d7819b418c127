#include "model/finite_results.h"

#include <cmath>
#include <string>

#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

bool all_finite(const std::vector<double>& values) {
    for (double v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

[[noreturn]] void refuse(const std::string& result, const std::string& inputs) {
    throw InputError(text::fill(
        text::tr_text("model", "计算结果%1中出现了无穷大或非数值，结果没有输出：请检查%2。"),
        {result, text::tr_text("model", inputs.c_str())}));
}

const char* const kSectionInputs = ZTR_NOOP("model", "截面尺寸、钢筋、型钢与网格数量的输入");
const char* const kAnalysisInputs = ZTR_NOOP(
    "model", "截面尺寸、材料本构参数和曲线计算参数（极限应变、迭代步数、外延长系数）的输入");

}  // namespace

void require_finite_fibers(const OneBased<TFIB>& fib) {
    for (int i = 1; i <= fib.size(); ++i) {
        const TFIB& f = fib[i];
        bool finite =
            std::isfinite(f.X) && std::isfinite(f.Y) && std::isfinite(f.A) && std::isfinite(f.DB);
        for (double p : f.POS) finite = finite && std::isfinite(p);
        if (!finite)
            refuse(text::fill(text::tr_text("model", "（第 %1 根纤维的位置或面积）"),
                              {std::to_string(i)}),
                   kSectionInputs);
    }
}

void require_finite_curve(const std::vector<double>& values, const std::string& result) {
    if (!all_finite(values))
        refuse(text::fill(text::tr_text("model", "（%1）"), {result}), kAnalysisInputs);
}

}  // namespace zelqor
