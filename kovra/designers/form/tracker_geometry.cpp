/*
 * Works out where a tracker's handles lie, what a point hits and which rectangle a drag produces.
 * HitTestRect yields a handle number, kHitInside or kHitNothing; a TrackGesture built with a
 * handle remembers the starting rectangle and the grip, and RectAt turns a later pointer position
 * into a new rectangle, limited by ClampRect. MovesOf tells both which edges a handle drags.
 * Dragging an edge past its opposite gives an inverted rectangle, which is why HandleRect and
 * HitTestRect normalize their input.
 */
#include "kovra/designers/form/tracker_geometry.h"

#include <utility>

namespace designers {
namespace {

// Right and bottom are exclusive, so a handle touching the rectangle shares no point with its
// inside.
bool Contains(const ui::Rect& r, const ui::Point& p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

struct Moves {
    bool left = false, top = false, right = false, bottom = false;
};

// Handles 0 to 3 are the corners clockwise from the top left, 4 to 7 the sides clockwise from the
// top; HandleRect must keep the same numbering.
Moves MovesOf(int handle) {
    switch (handle) {
        case 0: return {true, true, false, false};
        case 1: return {false, true, true, false};
        case 2: return {false, false, true, true};
        case 3: return {true, false, false, true};
        case 4: return {false, true, false, false};
        case 5: return {false, false, true, false};
        case 6: return {false, false, false, true};
        case 7: return {true, false, false, false};
        case kHitInside: return {true, true, true, true};
        default: return {};
    }
}

}  // namespace

ui::Rect Normalized(const ui::Rect& rect) {
    ui::Rect r = rect;
    if (r.right < r.left) std::swap(r.left, r.right);
    if (r.bottom < r.top) std::swap(r.top, r.bottom);
    return r;
}

ui::Rect HandleRect(const ui::Rect& rect, int handle) {
    const ui::Rect r = Normalized(rect);
    const int s = kHandleSize;
    const int cx = (r.left + r.right) / 2 - s / 2;
    const int cy = (r.top + r.bottom) / 2 - s / 2;
    switch (handle) {
        case 0: return {r.left - s, r.top - s, r.left, r.top};
        case 1: return {r.right, r.top - s, r.right + s, r.top};
        case 2: return {r.right, r.bottom, r.right + s, r.bottom + s};
        case 3: return {r.left - s, r.bottom, r.left, r.bottom + s};
        case 4: return {cx, r.top - s, cx + s, r.top};
        case 5: return {r.right, cy, r.right + s, cy + s};
        case 6: return {cx, r.bottom, cx + s, r.bottom + s};
        case 7: return {r.left - s, cy, r.left, cy + s};
        default: return {};
    }
}

int HitTestRect(const ui::Rect& rect, const ui::Point& point, int handleMask, bool withHandles) {
    if (withHandles) {
        for (int h = 0; h < 8; ++h)
            if ((handleMask & (1 << h)) && Contains(HandleRect(rect, h), point)) return h;
    }
    return Contains(Normalized(rect), point) ? kHitInside : kHitNothing;
}

TrackGesture::TrackGesture(int handle, const ui::Rect& start, const ui::Point& grip)
    : handle_(handle), start_(start) {
    const Moves m = MovesOf(handle);
    // Keeps the distance from the dragged edge to the grip so that the edge does not jump: gripped
    // at 53 with the right edge at 50, the offset is 3, and a pointer at 70 puts the edge at 67.
    offset_.x = grip.x - (m.right && !m.left ? start.right : start.left);
    offset_.y = grip.y - (m.bottom && !m.top ? start.bottom : start.top);
}

ui::Rect TrackGesture::RectAt(const ui::Point& point, const ClampBounds& clamp) const {
    const Moves m = MovesOf(handle_);
    // Each position is worked out from the starting rectangle, not from the last result, so
    // clamping never builds up during a drag.
    ui::Rect r = start_;
    const int x = point.x - offset_.x;
    const int y = point.y - offset_.y;
    if (handle_ == kHitInside) {
        r = {x, y, x + start_.Width(), y + start_.Height()};
    } else {
        if (m.left) r.left = x;
        if (m.right) r.right = x;
        if (m.top) r.top = y;
        if (m.bottom) r.bottom = y;
    }
    // The bounds limit where the pointer takes the object; while the pointer has taken it nowhere
    // (a plain click) it stays where it is, even beyond them (a form moved there by a typed X).
    if (!clamp.on || r == start_) return r;
    return ClampRect(r, handle_, clamp.bounds);
}

ui::Rect ClampRect(const ui::Rect& rect, int handle, const ui::Rect& b) {
    ui::Rect r = rect;
    if (handle == kHitInside) {
        // The size is taken before left or top changes, because right and bottom are rebuilt from
        // it at the end.
        const int w = r.Width(), h = r.Height();
        if (r.right > b.right) r.left = b.right - w;
        else if (r.left < b.left) r.left = b.left;
        if (r.bottom > b.bottom) r.top = b.bottom - h;
        else if (r.top < b.top) r.top = b.top;
        r.right = r.left + w;
        r.bottom = r.top + h;
        return r;
    }
    const Moves m = MovesOf(handle);
    auto limit = [](int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; };
    // Only dragged edges are limited; a fixed edge already outside the bounds stays there.
    if (m.left) r.left = limit(r.left, b.left, b.right);
    if (m.right) r.right = limit(r.right, b.left, b.right);
    if (m.top) r.top = limit(r.top, b.top, b.bottom);
    if (m.bottom) r.bottom = limit(r.bottom, b.top, b.bottom);
    return r;
}

}  // namespace designers
