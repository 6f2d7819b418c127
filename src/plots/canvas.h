#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

#include "model/section_colours.h"
#include "model/section_model.h"

namespace zelqor {

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// A picture with a drawing state, in the classic device conventions: a rectangle or ellipse
// from (x1, y1) to (x2, y2) covers the pixels x1..x2-1 and y1..y2-1; a line of width 1 does not
// paint its end pixel; text is placed by its top-left corner and drawn on the brush colour
// unless the brush is clear. Antialiasing is off, so every pixel is exact.
class Canvas {
   public:
    // A white picture of width × height pixels, black pen of width 1, white solid brush,
    // the label font in black.
    Canvas(int width, int height);

    // A picture of width × height pixels of which only the part `visible` is kept (a zoomed
    // view): drawing goes to the picture's own coordinates and image() holds the visible part.
    Canvas(int width, int height, QRect visible);

    // The picture's size, in the coordinates the drawing uses.
    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels: the whole picture, or its visible part.
    const QImage& image() const { return image_; }

    // Fonts, pen widths and the sizes a plot asks through px() grow by `scale` (≥ 1 in use), so
    // a picture drawn larger than the window's keeps its proportions. 1 draws every size as
    // written.
    void set_scale(double scale) { scale_ = scale; }
    double scale() const { return scale_; }
    // A size in pixels times the scale, rounded; at least 1 for a positive size.
    int px(double size) const;

    // Drawing outside `clip` leaves the picture alone; nullopt: no limit.
    void set_clip(std::optional<QRect> clip) { clip_ = clip; }

    // Copies the picture of `other` (its pixels and size); the drawing state stays as it is.
    // The copy is independent: drawing on either later does not change the other.
    void copy_picture(const Canvas& other);

    void set_pen_colour(Colour c) { pen_colour_ = c; }
    void set_pen_width(int w) { pen_width_ = w; }
    void set_pen_style(PenStyle s) { pen_style_ = s; }
    void set_brush_colour(Colour c) { brush_colour_ = c; }
    void set_brush_style(BrushStyle s) { brush_style_ = s; }
    void set_font(const QFont& font) { font_ = font; }
    void set_font_colour(Colour c) { font_colour_ = c; }

    Colour pen_colour() const { return pen_colour_; }
    int pen_width() const { return pen_width_; }
    const QFont& font() const { return font_; }

    // Filled with the brush and framed with the pen.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // Closed polygon through the points, filled with the brush and framed with the pen.
    void Polygon(const std::vector<PixelPoint>& points);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // UTF-8 text with its top-left corner at (x, y).
    void TextOut(int x, int y, const std::string& text);
    // Width and height in pixels of a text in the current font.
    int text_width(const std::string& text) const;
    int text_height() const;

   private:
    void begin(QPainter& p) const;
    // A painter on the picture in its own coordinates, limited to the clip.
    void open(QPainter& p);
    QFont scaled_font() const;

    int width_ = 0, height_ = 0;
    QPoint origin_;  // the visible part's top-left corner in the picture
    QImage image_;
    double scale_ = 1.0;
    std::optional<QRect> clip_;
    Colour pen_colour_ = 0x000000;
    int pen_width_ = 1;
    PenStyle pen_style_ = PenStyle::Solid;
    Colour brush_colour_ = 0xFFFFFF;
    BrushStyle brush_style_ = BrushStyle::Solid;
    QFont font_;
    Colour font_colour_ = 0x000000;
    PixelPoint pen_position_;
};

}  // namespace zelqor
