#include "kovra/model/draw/bitmap_draw.h"

#include <algorithm>
#include <climits>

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
    // The sums are taken wide: a rectangle from a project file may reach the ends of int.
    const auto centre = [](int low, int high, int size) {
        const long long at = (static_cast<long long>(low) + high) / 2 - size / 2;
        return static_cast<int>(std::clamp<long long>(at, INT_MIN, INT_MAX));
    };
    Point p{centre(r.left, r.right, w), centre(r.top, r.bottom, h)};
    p.x = std::max(p.x, r.left);
    p.y = std::max(p.y, r.top);
    return p;
}

}  // namespace ui
