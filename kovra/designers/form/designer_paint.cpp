/*
 * Paints a designer's view in layers and enlarges a finished canvas. PaintTrackers draws the
 * objects, then the selection frames through DrawTrackerFrame, then the grid dots, so each layer
 * lies over the one before. ScaleToRgb reads the canvas pixels and repeats them by the zoom, so
 * handles and dots grow with the rest.
 */
#include "kovra/designers/form/designer_paint.h"

#include <algorithm>

namespace designers {
namespace {

constexpr ui::Color kGridDot = 0x7D7D7D;
constexpr ui::Color kBlack = 0x000000;

void DrawObject(const CControlTracker& tracker, const CControlRect& t, ui::Canvas& canvas) {
    if (ui::IDrawable* object = tracker.Drawable(t)) object->Draw(&canvas);
}

}  // namespace

void DrawTrackerFrame(ui::Canvas& canvas, const ui::Rect& rect, int handleMask) {
    const ui::Rect r = Normalized(rect);
    {
        ui::ScopedPen pen(canvas, ui::Pen{ui::PenStyle::Dot, kBlack});
        ui::ScopedBrush brush(canvas, ui::Brush{ui::BrushStyle::Null, kBlack});
        canvas.Rectangle({r.left - 1, r.top - 1, r.right + 1, r.bottom + 1});
    }
    for (int h = 0; h < 8; ++h)
        if (handleMask & (1 << h)) canvas.FillSolidRect(HandleRect(r, h), kBlack);
}

void PaintTrackers(const CControlTracker& tracker, const PaintRequest& request, ui::Canvas& canvas) {
    const auto& list = tracker.Trackers();
    if (!list.empty()) {
        DrawObject(tracker, *list.front(), canvas);
        if (request.order == PaintOrder::BackToFront) {
            // For a list of form, A, B, C this draws C, B, A over the form, leaving A on top; with
            // one entry i starts at 0 and nothing more is drawn.
            for (std::size_t i = list.size() - 1; i >= 1; --i) DrawObject(tracker, *list[i], canvas);
        } else {
            for (std::size_t i = 1; i < list.size(); ++i) DrawObject(tracker, *list[i], canvas);
        }
        // Frames wait for a second pass so that no object drawn later can cover them.
        for (const auto& t : list) {
            if (!t->IsSelected()) continue;
            const ui::IDrawable* object = tracker.Drawable(*t);
            // The frame follows the object as it is now.
            DrawTrackerFrame(canvas, object ? object->GetRect() : t->Rect(), object ? object->GetHandleMask() : kAllHandles);
        }
    }
    if (request.grid && request.grid->drawGrid) {
        // The fallback keeps the step above zero; with a step of 0 the loops below would never
        // end.
        const int cw = GridCellOrDefault(request.grid->cellWidth);
        const int ch = GridCellOrDefault(request.grid->cellHeight);
        for (int y = 0; y < canvas.Height(); y += ch)
            for (int x = 0; x < canvas.Width(); x += cw) canvas.SetPixel(x, y, kGridDot);
    }
}

void ScaleToRgb(const ui::Canvas& canvas, int zoom, std::vector<std::uint8_t>& rgb) {
    zoom = std::max(zoom, 1);
    const int w = canvas.Width(), h = canvas.Height();
    const std::size_t outW = static_cast<std::size_t>(w) * zoom;
    rgb.resize(outW * h * zoom * 3);
    const auto& pixels = canvas.Pixels();
    for (int y = 0; y < h; ++y) {
        // At width 2 and zoom 3 an output row takes 18 bytes, so canvas row 1 starts at byte 54.
        std::uint8_t* row = rgb.data() + static_cast<std::size_t>(y) * zoom * outW * 3;
        std::uint8_t* out = row;
        for (int x = 0; x < w; ++x) {
            const ui::Color c = pixels[static_cast<std::size_t>(y) * w + x];
            const std::uint8_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;  // 0x00BBGGRR
            for (int k = 0; k < zoom; ++k) {
                *out++ = r;
                *out++ = g;
                *out++ = b;
            }
        }
        // The other rows of the block repeat the first.
        for (int k = 1; k < zoom; ++k) std::copy_n(row, outW * 3, row + k * outW * 3);
    }
}

}  // namespace designers
