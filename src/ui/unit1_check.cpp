// Page "PMM三维曲面", group "承载力验算": the demand/capacity ratio of every imported combination
// against the surface on show.
#include <QLabel>
#include <memory>

#include "surface/capacity_check.h"
#include "text/format.h"
#include "text/input_error.h"
#include "ui/string_grid.h"
#include "ui/unit1.h"

namespace zelqor {

std::optional<std::string> TForm1::surface_change() const {
    const auto made = sources_.find(ResultKind::Surface);
    if (made == sources_.end()) return std::nullopt;  // no surface: the check says so
    const ResultSource now = result_source(ResultKind::Surface, inputs());
    if (now.inputs != made->second.inputs) {
        return "截面、材料或曲面设置在生成三维PMM曲面之后已修改：请先按“生成三维PMM曲面图”重新生成"
               "曲面，再做承载力验算。";
    }
    if (!(now == made->second)) {
        return "内力组合或放大倍数在生成三维PMM曲面之后已修改：请先按“生成三维PMM曲面图”重新生成曲"
               "面，再做承载力验算。";
    }
    return std::nullopt;
}

const CapacityCheck* TForm1::current_check() const {
    // A check of a surface that no longer matches belongs to a column the window does not show.
    return last_check_ && !surface_change() ? last_check_.get() : nullptr;
}

void TForm1::Button25Click() {
    handle([&] {
        if (const auto change = surface_change()) throw InputError(*change);
        auto check = std::make_shared<const CapacityCheck>(check_capacity(model_));
        mark_exceeding(model_, *check);
        last_check_ = std::move(check);
        show_capacity_check();
        redraw_view(false);
    });
}

void TForm1::show_capacity_check() {
    auto* table = named<StringGrid>(QStringLiteral("StringGrid3"));
    auto* summary = named<QLabel>(QStringLiteral("Label75"));
    static const QString kTitles[] = {QStringLiteral("编号"), QStringLiteral("P"),
                                      QStringLiteral("MX"), QStringLiteral("MY"),
                                      QStringLiteral("比值")};
    if (!last_check_) {
        summary->setText(
            QStringLiteral("生成三维PMM曲面后，按“验算内力组合”求每个内力组合的需求/承载力比值。"));
        table->set_table(1, [](int, int column) { return kTitles[column]; });
        return;
    }
    QStringList lines;
    for (const std::string& line : capacity_summary(*last_check_))
        lines << QString::fromStdString(line);
    summary->setText(lines.join(QLatin1Char('\n')));
    std::shared_ptr<const CapacityCheck> check = last_check_;
    table->set_table(
        static_cast<int>(check->rows.size()) + 1,
        [check](int row, int column) -> QString {
            if (row == 0) return kTitles[column];
            const CapacityRow& r = check->rows[static_cast<std::size_t>(row - 1)];
            switch (column) {
                case 0: return QString::number(r.number);
                case 1: return QString::fromStdString(format_f0(r.P));
                case 2: return QString::fromStdString(format_f0(r.MX));
                case 3: return QString::fromStdString(format_f0(r.MY));
                default: return QString::fromStdString(ratio_text(r));
            }
        },
        [check](int row) { return check->rows[static_cast<std::size_t>(row - 1)].exceeds(); });
}

}  // namespace zelqor
