#include "pixels.h"

#include <QColor>

namespace zelqor::test {

int count_colour(const Canvas& c, Colour colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) n += pixel(c, x, y) == colour;
    }
    return n;
}

int count_ink(const Canvas& c, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) n += pixel(c, x, y) != WHITE;
    }
    return n;
}

bool text_written_at(const Canvas& c, int x, int y, const std::string& text) {
    Canvas reference(c.width(), c.height());
    reference.set_font(c.font());
    reference.set_scale(c.scale());
    reference.set_brush_style(BrushStyle::Clear);
    reference.TextOut(x, y, text);
    int dark = 0;
    for (int py = 0; py < c.height(); ++py) {
        for (int px = 0; px < c.width(); ++px) {
            if (QColor(reference.image().pixel(px, py)).lightness() >= 100) continue;
            ++dark;
            if (QColor(c.image().pixel(px, py)).lightness() >= 160) return false;
        }
    }
    return dark > 0;
}

}  // namespace zelqor::test
