// The picture of a designer: the objects drawn in Palm look at 1:1 into the model's canvas, the
// selection frames and handles and the grid dots on top, then enlarged by the zoom one pixel
// to a zoom x zoom block (scaled here, never smoothed).
#pragma once

#include <cstdint>
#include <vector>

#include "kovra/designers/form/control_tracker.h"
#include "kovra/designers/form/grid_snap.h"
#include "kovra/model/draw/canvas.h"

namespace designers {

enum class PaintOrder {
    BackToFront,  // the form first, then the list from the last tracker up (the form designer)
    ListOrder,    // the list in order: a menu before its items (the menu designer)
};

struct PaintRequest {
    int width = 0;   // the canvas, in form pixels
    int height = 0;
    ui::Color background = 0xFFFFFF;
    PaintOrder order = PaintOrder::BackToFront;
    const GridSettings* grid = nullptr;  // dots drawn when set and its grid is drawn
};

// Draws the trackers' objects, the selected trackers' frames and handles, then the grid.
void PaintTrackers(const CControlTracker& tracker, const PaintRequest& request, ui::Canvas& canvas);

// The frame (the rectangle grown by 1, dotted) and the handles of the mask.
void DrawTrackerFrame(ui::Canvas& canvas, const ui::Rect& rect, int handleMask);

// The canvas enlarged by the zoom into an RGB buffer of (width * zoom) x (height * zoom).
void ScaleToRgb(const ui::Canvas& canvas, int zoom, std::vector<std::uint8_t>& rgb);

}  // namespace designers
