#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "kovra/model/core/geometry.h"
#include "kovra/model/draw/image.h"

namespace palm {
struct Glyph;
}  // namespace palm

namespace ui {

// Text flags, with the values of the desktop GDI that the Palm look was first drawn with.
enum TextFlags : unsigned {
    kTextLeft = 0x0,
    kTextCenter = 0x1,
    kTextRight = 0x2,
    kTextVCenter = 0x4,    // single lines only
    kTextBottom = 0x8,     // single lines only
    kTextSingleLine = 0x20,
    kTextCalcRect = 0x400,  // measure only: the rectangle becomes the text's extent
    kTextNoPrefix = 0x800,  // '&' is drawn as itself with or without it, as the handheld shows it
    kTextEndEllipsis = 0x8000,
};

enum class PenStyle { Solid, Dot, Null };
enum class BrushStyle { Solid, Null };
enum class BackgroundMode { Transparent, Opaque };

struct Pen {
    PenStyle style = PenStyle::Solid;
    Color color = 0x000000;
};

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Color color = 0xFFFFFF;
};

// A headless RGB canvas with the drawing rules of the desktop GDI:
// - Rectangle and RoundRect cover [left, right) x [top, bottom): the outline is drawn in the
//   selected pen on the outermost pixels, the inside filled with the selected brush;
// - a line leaves out its end point; a dotted pen sets one pixel and skips the next, its
//   pattern running on from the start of each line (and round a shape's outline);
// - DrawText clips to its rectangle; vertical centring and bottom alignment apply to single
//   lines only; the end ellipsis shortens a line that does not fit with "...";
// - everything is clipped to the clip rectangle, which starts as the whole canvas.
// A new canvas has a black solid pen, a white solid brush, black text on an opaque white
// background and Palm font 0, like a fresh device context.
class Canvas {
public:
    Canvas(int width, int height, Color background = 0xFFFFFF);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    const std::vector<Color>& Pixels() const { return pixels_; }

    // Drawing state; each setter returns the previous value so that a scope can restore it.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    int SelectFont(int palmFontId);
    Color SetTextColor(Color c);
    Color SetBkColor(Color c);
    BackgroundMode SetBkMode(BackgroundMode mode);
    Rect SetClip(const Rect& clip);  // intersected with the canvas
    Rect Clip() const { return clip_; }
    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }
    int CurrentFont() const { return font_; }

    // Shapes.
    void Rectangle(const Rect& r);
    void RoundRect(const Rect& r, int ellipseWidth, int ellipseHeight);
    void Line(int x0, int y0, int x1, int y1);
    void Polygon(std::span<const Point> points);  // convex polygons
    void FillSolidRect(const Rect& r, Color c);

    // Text in the selected Palm font. Returns the height of the text drawn (or measured).
    int DrawText(const std::string& utf8, Rect& r, unsigned flags);

    // Copies part of an image; with a key colour, the image's pixels of that colour are left out.
    void Blit(const Image& image, const Rect& source, int x, int y);
    void BlitTransparent(const Image& image, const Rect& source, int x, int y, Color key);

    // This canvas enlarged by an integer zoom, one pixel becoming a zoom x zoom block.
    Canvas Scaled(int zoom) const;

private:
    // Wide, so that callers' sums cannot overflow. Defined here: every pixel of a line or a glyph
    // passes through it.
    void Plot(long long x, long long y, Color c) {
        if (x < clip_.left || x >= clip_.right || y < clip_.top || y >= clip_.bottom) return;
        pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)] = c;
    }
    void Span(int x0, int x1, int y, Color c);  // [x0, x1)
    void DrawInk(const palm::Glyph& glyph, long long left, long long top, Color c);  // clipped
    void DrawRun(int x0, int y0, int x1, int y1, int& phase);
    void DrawStraightRun(int x0, int y0, int x1, int y1, int& phase);
    bool PenDot(int& phase) const;

    int width_;
    int height_;
    std::vector<Color> pixels_;
    Rect clip_;
    Pen pen_;
    Brush brush_;
    int font_ = 0;
    Color textColor_ = 0x000000;
    Color bkColor_ = 0xFFFFFF;
    BackgroundMode bkMode_ = BackgroundMode::Opaque;
};

// Selects a pen, brush, font or clip rectangle for one scope and restores the previous one.
class ScopedPen {
public:
    ScopedPen(Canvas& c, const Pen& pen) : canvas_(c), old_(c.SelectPen(pen)) {}
    ~ScopedPen() { canvas_.SelectPen(old_); }
    ScopedPen(const ScopedPen&) = delete;
    ScopedPen& operator=(const ScopedPen&) = delete;

private:
    Canvas& canvas_;
    Pen old_;
};

class ScopedBrush {
public:
    ScopedBrush(Canvas& c, const Brush& brush) : canvas_(c), old_(c.SelectBrush(brush)) {}
    ~ScopedBrush() { canvas_.SelectBrush(old_); }
    ScopedBrush(const ScopedBrush&) = delete;
    ScopedBrush& operator=(const ScopedBrush&) = delete;

private:
    Canvas& canvas_;
    Brush old_;
};

class ScopedFont {
public:
    ScopedFont(Canvas& c, int palmFontId) : canvas_(c), old_(c.SelectFont(palmFontId)) {}
    ~ScopedFont() { canvas_.SelectFont(old_); }
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;

private:
    Canvas& canvas_;
    int old_;
};

// Text colour, background colour and mode for one scope.
class ScopedTextStyle {
public:
    ScopedTextStyle(Canvas& c, Color text, BackgroundMode mode)
        : canvas_(c), oldText_(c.SetTextColor(text)), oldMode_(c.SetBkMode(mode)) {}
    ~ScopedTextStyle() {
        canvas_.SetTextColor(oldText_);
        canvas_.SetBkMode(oldMode_);
    }
    ScopedTextStyle(const ScopedTextStyle&) = delete;
    ScopedTextStyle& operator=(const ScopedTextStyle&) = delete;

private:
    Canvas& canvas_;
    Color oldText_;
    BackgroundMode oldMode_;
};

}  // namespace ui
