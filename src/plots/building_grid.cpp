#include "plots/building_grid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "building/building_table.h"
#include "plots/fonts.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/translate.h"

namespace zelqor {

namespace {

constexpr Colour kUncovered = rgb(190, 190, 190);
constexpr Colour kNoRows = rgb(255, 255, 255);
constexpr Colour kFailing = rgb(220, 0, 0);
constexpr int kMargin = 8;
constexpr int kCellHeight = 20;
constexpr int kLegendHeight = 46;
constexpr int kSymbolLegendHeight = 18;  // the line of the design checks' symbols
constexpr int kMaxGridPixels = 16000;    // a side of the picture

// Where the cells lie: the same for drawing and for finding the cell under the mouse.
struct GridLayout {
    int left = 0, top = 0, cell_width = 0, rows = 0, columns = 0;
    bool designed = false;
    int width() const { return left + columns * cell_width + kMargin; }
    int height() const {
        return top + rows * kCellHeight + kLegendHeight + (designed ? kSymbolLegendHeight : 0);
    }
};

// How a member's cell looks: by its governing row, or with a design code by its governing check
// (how far it uses its limit, and the check's symbol).
struct CellLook {
    Colour fill;
    std::string text;
};
CellLook member_look(const MemberCheck& m) {
    if (!m.verdict) {
        const CapacityRow& row = m.governing;
        return {ratio_colour(row), row.state == CapacityState::Ratio
                                       ? format_f2(row.ratio)
                                       : text::tr_text("plots", "超限")};
    }
    const std::optional<design::CheckResult>& governing = m.verdict->governing;
    if (!governing) return {kUncovered, text::tr_text("plots", "未验算")};
    const std::optional<double> use = design::utilisation(*governing);
    CapacityRow as_ratio;
    as_ratio.ratio = use ? *use : 0.0;
    const Colour fill = m.fails() ? kFailing : ratio_colour(as_ratio);
    return {fill, (use ? format_f2(*use) : text::tr_text("plots", "超限")) + " " +
                      check_symbol(governing->key)};
}

GridLayout layout_of(const BuildingCheck& c, const Canvas& measure) {
    GridLayout g;
    g.rows = static_cast<int>(c.forces.stories.size());
    g.columns = static_cast<int>(c.forces.columns.size());
    int story_width = measure.text_width(text::tr_text("plots", "楼层"));
    for (const std::string& s : c.forces.stories)
        story_width = std::max(story_width, measure.text_width(s));
    // A ratio, or the mark of a row beyond the axial range (its English is wider).
    g.cell_width = std::max(measure.text_width("0.00") + 10,
                            measure.text_width(text::tr_text("plots", "超限")) + 8);
    for (const std::string& l : c.forces.columns)
        g.cell_width = std::max(g.cell_width, measure.text_width(l) + 8);
    g.designed = c.design.has_value();
    for (const MemberCheck& m : c.members) {
        if (m.verdict)
            g.cell_width = std::max(g.cell_width, measure.text_width(member_look(m).text) + 8);
    }
    g.left = kMargin + story_width + 8;
    g.top = kMargin + measure.text_height() + 6;
    return g;
}

Colour blend(Colour a, Colour b, double t) {
    const auto channel = [&](int shift) {
        const double x = static_cast<double>((a >> shift) & 0xFF);
        const double y = static_cast<double>((b >> shift) & 0xFF);
        return static_cast<unsigned>(std::lround(x + (y - x) * t));
    };
    return rgb(channel(16), channel(8), channel(0));
}

// The member of every (story, column) pair: its index in c.members, −1 uncovered, −2 no rows.
std::vector<int> member_cells(const BuildingCheck& c) {
    const size_t columns = c.forces.columns.size();
    std::vector<int> cells(c.forces.stories.size() * columns, -2);
    for (size_t k = 0; k < c.members.size(); ++k) {
        const MemberCheck& m = c.members[k];
        cells[static_cast<size_t>(m.story) * columns + static_cast<size_t>(m.column)] =
            static_cast<int>(k);
    }
    for (const UncoveredMember& u : c.uncovered) {
        cells[static_cast<size_t>(u.story) * columns + static_cast<size_t>(u.column)] = -1;
    }
    return cells;
}

void draw_cell(Canvas& canvas, int x, int y, int width, Colour fill, const std::string& text) {
    canvas.set_pen_colour(rgb(120, 120, 120));
    canvas.set_brush_style(BrushStyle::Solid);
    canvas.set_brush_colour(fill);
    canvas.Rectangle(x, y, x + width + 1, y + kCellHeight + 1);
    if (text.empty()) return;
    canvas.set_brush_style(BrushStyle::Clear);
    canvas.set_font_colour(fill == kFailing ? rgb(255, 255, 255) : rgb(0, 0, 0));
    canvas.TextOut(x + (width - canvas.text_width(text)) / 2 + 1,
                   y + (kCellHeight - canvas.text_height()) / 2 + 1, text);
}

// The line under the legend that names the design checks' symbols.
std::string symbol_legend() {
    return text::tr_text(
        "plots",
        "控制验算：S/R 承载力比（地震组合乘γRE），μN 轴压比，ρ 全部纵筋配筋率，ρ1 一侧纵筋配筋率（min 最小，max 最大）");
}

void draw_legend(Canvas& canvas, const GridLayout& g) {
    const int y = g.top + g.rows * kCellHeight + 12;
    int x = kMargin;
    canvas.set_pen_style(PenStyle::Clear);
    canvas.set_brush_style(BrushStyle::Solid);
    constexpr int kRampWidth = 120;
    for (int i = 0; i < kRampWidth; ++i) {
        CapacityRow row;
        row.ratio = static_cast<double>(i) / (kRampWidth - 1);
        canvas.set_brush_colour(ratio_colour(row));
        canvas.Rectangle(x + i, y, x + i + 1, y + 12);
    }
    canvas.set_pen_style(PenStyle::Solid);
    canvas.set_font_colour(rgb(0, 0, 0));
    canvas.set_brush_style(BrushStyle::Clear);
    canvas.TextOut(x, y + 14, "0");
    canvas.TextOut(x + kRampWidth / 2 - canvas.text_width("0.5") / 2, y + 14, "0.5");
    canvas.TextOut(x + kRampWidth - canvas.text_width("1.0"), y + 14, "1.0");
    x += kRampWidth + 14;
    const std::pair<Colour, const char*> keys[] = {
        {kFailing, g.designed ? ZTR_NOOP("plots", "不满足") : ZTR_NOOP("plots", "大于 1")},
        {kUncovered, ZTR_NOOP("plots", "未指定截面")},
        {kNoRows, ZTR_NOOP("plots", "无内力")}};
    for (const auto& [fill, key] : keys) {
        const std::string caption = text::tr_text("plots", key);
        canvas.set_brush_style(BrushStyle::Solid);
        canvas.set_brush_colour(fill);
        canvas.set_pen_colour(rgb(120, 120, 120));
        canvas.Rectangle(x, y, x + 16, y + 12);
        canvas.set_brush_style(BrushStyle::Clear);
        canvas.TextOut(x + 20, y - 1, caption);
        x += 20 + canvas.text_width(caption) + 14;
    }
    if (g.designed) {
        canvas.TextOut(kMargin, y + 32, symbol_legend());
    }
}

}  // namespace

Colour ratio_colour(const CapacityRow& row) {
    if (row.exceeds()) return kFailing;
    const double r = std::clamp(row.ratio, 0.0, 1.0);
    constexpr Colour green = rgb(40, 170, 60), yellow = rgb(235, 215, 40),
                     orange = rgb(250, 130, 30);
    return r <= 0.5 ? blend(green, yellow, r / 0.5) : blend(yellow, orange, (r - 0.5) / 0.5);
}

Canvas draw_building_grid(const BuildingCheck& c) {
    Canvas measure(1, 1);
    const GridLayout g = layout_of(c, measure);
    if (g.width() > kMaxGridPixels || g.height() > kMaxGridPixels) {
        throw InputError(text::fill(
            text::tr_text(
                "plots",
                "内力文件有 %1 个楼层、%2 个柱号，比值分布图将宽 %3、高 %4 像素，超过 %5 像素，无法绘制：请把整楼分成几组分别验算。"),
            {format_int(g.rows), format_int(g.columns), format_int(g.width()),
             format_int(g.height()), format_int(kMaxGridPixels)}));
    }
    const int least_width =
        g.designed ? std::max(420, measure.text_width(symbol_legend()) + 2 * kMargin) : 420;
    Canvas canvas(std::max(g.width(), least_width), g.height());
    canvas.set_brush_style(BrushStyle::Clear);
    canvas.TextOut(kMargin, g.top - canvas.text_height() - 4, text::tr_text("plots", "楼层"));
    for (int k = 0; k < g.columns; ++k) {
        const std::string& label = c.forces.columns[static_cast<size_t>(k)];
        canvas.TextOut(g.left + k * g.cell_width + (g.cell_width - canvas.text_width(label)) / 2,
                       g.top - canvas.text_height() - 4, label);
    }
    const std::vector<int> cells = member_cells(c);
    for (int s = 0; s < g.rows; ++s) {
        const int y = g.top + s * kCellHeight;
        canvas.set_brush_style(BrushStyle::Clear);
        canvas.set_font_colour(rgb(0, 0, 0));
        canvas.TextOut(kMargin, y + (kCellHeight - canvas.text_height()) / 2 + 1,
                       c.forces.stories[static_cast<size_t>(s)]);
        for (int k = 0; k < g.columns; ++k) {
            const int member = cells[static_cast<size_t>(s * g.columns + k)];
            const int x = g.left + k * g.cell_width;
            if (member < 0) {
                draw_cell(canvas, x, y, g.cell_width, member == -1 ? kUncovered : kNoRows, "");
                continue;
            }
            const CellLook look = member_look(c.members[static_cast<size_t>(member)]);
            draw_cell(canvas, x, y, g.cell_width, look.fill, look.text);
        }
    }
    draw_legend(canvas, g);
    return canvas;
}

std::optional<GridCell> building_grid_cell(const BuildingCheck& c, int x, int y) {
    Canvas measure(1, 1);
    const GridLayout g = layout_of(c, measure);
    if (x < g.left || y < g.top) return std::nullopt;
    const int column = (x - g.left) / g.cell_width;
    const int story = (y - g.top) / kCellHeight;
    if (column >= g.columns || story >= g.rows) return std::nullopt;
    return GridCell{story, column};
}

}  // namespace zelqor
