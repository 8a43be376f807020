// The geometry of one rectangle tracker: its resize handles, what lies under a point, how a
// drag with a handle reshapes the rectangle and how the form's tracker is kept on the screen.
#pragma once

#include <array>

#include "kovra/model/core/geometry.h"

namespace designers {

// Handles: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left, 4 top, 5 right, 6 bottom,
// 7 left; the inside is 8 and nothing is -1.
inline constexpr int kHitNothing = -1;
inline constexpr int kHitInside = 8;
inline constexpr int kHandleSize = 5;
inline constexpr int kAllHandles = 0xFF;

// The handle's square, lying just outside the rectangle.
ui::Rect HandleRect(const ui::Rect& rect, int handle);

// The handle whose bit is set in the mask and whose square holds the point (handles only when
// withHandles), else the inside, else nothing.
int HitTestRect(const ui::Rect& rect, const ui::Point& point, int handleMask, bool withHandles);

// The bounds a tracker is kept inside while it is dragged; off unless set.
struct ClampBounds {
    bool on = false;
    ui::Rect bounds;
};

// One drag with a handle (or the inside): where the mouse took hold, and the rectangle as it was.
class TrackGesture {
public:
    TrackGesture(int handle, const ui::Rect& start, const ui::Point& grip);

    int Handle() const { return handle_; }
    const ui::Rect& Start() const { return start_; }
    // The rectangle for the mouse at the point: each coordinate the handle moves follows the
    // point, the inside keeps its size; then the clamping, unless the point leaves the rectangle
    // as it started.
    ui::Rect RectAt(const ui::Point& point, const ClampBounds& clamp) const;

private:
    int handle_;
    ui::Rect start_;
    ui::Point offset_;  // grip minus the moved coordinates of the start rectangle
};

// Keeps a rectangle inside the bounds: a move shifts it back whole, a resize limits the moved
// coordinates.
ui::Rect ClampRect(const ui::Rect& rect, int handle, const ui::Rect& bounds);

// The rectangle with left <= right and top <= bottom.
ui::Rect Normalized(const ui::Rect& rect);

}  // namespace designers
