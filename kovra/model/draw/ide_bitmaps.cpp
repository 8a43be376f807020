/*
 * Paints the slider's background, its thumb and the shift arrow in code, each on a small canvas
 * whose pixels are then copied into an image. IdeBitmap builds all of them on its first call,
 * whichever id is asked for, and afterwards hands out references to the same images, which callers
 * copy if they need to change them. Pixels outside the shapes keep the canvas's white background.
 */
#include "kovra/model/draw/ide_bitmaps.h"

#include "kovra/model/draw/canvas.h"

namespace ui {

namespace {

Image ToImage(const Canvas& c) {
    Image img;
    img.width = c.Width();
    img.height = c.Height();
    img.pixels = c.Pixels();
    return img;
}

// A long rounded groove across the middle, its ends closed.
Image SliderBackground() {
    Canvas c(161, 19);
    c.SelectPen(Pen{PenStyle::Solid, 0x000000});
    c.SelectBrush(Brush{BrushStyle::Solid, 0xC0C0C0});
    c.RoundRect(Rect{0, 6, 161, 13}, 6, 6);
    c.SelectPen(Pen{PenStyle::Solid, 0x808080});
    c.Line(3, 7, 158, 7);
    return ToImage(c);
}

// A rounded knob with a grip line.
Image SliderThumb() {
    Canvas c(9, 11);
    c.SelectPen(Pen{PenStyle::Solid, 0x000000});
    c.SelectBrush(Brush{BrushStyle::Solid, 0xFFFFFF});
    c.RoundRect(Rect{0, 0, 9, 11}, 4, 4);
    // Column 4 is the middle of 9; the end point is left out, so rows 2 to 8 are set, with two
    // rows free above and below.
    c.Line(4, 2, 4, 9);
    return ToImage(c);
}

// The hollow up arrow of the shift state.
Image GraffitiShift() {
    Canvas c(12, 12);
    c.SelectPen(Pen{PenStyle::Solid, 0x000000});
    c.SelectBrush(Brush{BrushStyle::Null, 0});
    const Point arrow[] = {{6, 1}, {11, 6}, {8, 6}, {8, 10}, {4, 10}, {4, 6}, {1, 6}};
    for (std::size_t i = 0; i < std::size(arrow); ++i) {
        // The modulo joins the last point to the first. Each line omits its end point, which the
        // next one sets as its start.
        const Point a = arrow[i], b = arrow[(i + 1) % std::size(arrow)];
        c.Line(a.x, a.y, b.x, b.y);
    }
    return ToImage(c);
}

}  // namespace

const Image& IdeBitmap(int resourceId) {
    static const Image background = SliderBackground();
    static const Image thumb = SliderThumb();
    static const Image shift = GraffitiShift();
    static const Image none;
    switch (resourceId) {
        case kSliderBackgroundBitmap: return background;
        case kSliderThumbBitmap: return thumb;
        case kGraffitiShiftBitmap: return shift;
        default: return none;
    }
}

}  // namespace ui
