#include "kovra/model/draw/bitmap_draw.h"

#include <algorithm>

#include "kovra/model/draw/canvas.h"

namespace ui {

bool DrawTransparent(Canvas& canvas, const Image& image, int x, int y, int w, int h, Color key) {
    if (image.Empty()) return false;
    const int cx = std::min(image.width, w);
    const int cy = std::min(image.height, h);
    if (cx <= 0 || cy <= 0) return false;
    canvas.BlitTransparent(image, Rect{0, 0, cx, cy}, x, y, key);
    return true;
}

Point CentreInRect(const Rect& r, int w, int h) {
    Point p{(r.left + r.right) / 2 - w / 2, (r.top + r.bottom) / 2 - h / 2};
    p.x = std::max(p.x, r.left);
    p.y = std::max(p.y, r.top);
    return p;
}

}  // namespace ui
