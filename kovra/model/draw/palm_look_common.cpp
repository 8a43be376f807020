/*
 * Draws the smaller parts of the Palm look: button captions and frames, text that sets its
 * control's width, bitmap pictures and corner marks. Properties are read with defaults, so a
 * control that lacks its font or text still draws. Pens, brushes and fonts are selected for a
 * scope around the drawing that needs them, and coordinate sums stop at the limits of int, so that
 * an edge far out cannot wrap to the other side.
 */
#include <algorithm>
#include <string>

#include "kovra/model/core/interfaces.h"
#include "kovra/model/core/model_host.h"
#include "kovra/model/draw/bmp_reader.h"
#include "kovra/model/draw/canvas.h"
#include "kovra/model/draw/bitmap_draw.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/draw/palm_look.h"
#include "kovra/model/draw/props_read.h"
#include "kovra/model/palm/palm_props.h"

namespace palmdraw {

void DrawPalmText(ui::Canvas& dc, const std::string& text, int fontId, ui::Rect r) {
    ui::ScopedFont font(dc, fontId);
    // The mode is put back by hand after the text, so a return added in between would leave it
    // transparent for later drawing.
    const ui::BackgroundMode oldMode = dc.SetBkMode(ui::BackgroundMode::Transparent);
    r.right = ui::SaturatingAdd(r.right, 1);
    dc.DrawText(text, r, ui::kTextCenter | ui::kTextVCenter | ui::kTextSingleLine | ui::kTextEndEllipsis);
    dc.SetBkMode(oldMode);
}

void DrawFittedText(ui::IDrawable& control, ui::Canvas& dc, ui::Rect r, int padding, int inset) {
    ui::ScopedFont font(dc, IntProp(control, PALM::kPropFont));
    const std::string text = TextProp(control, ui::kPropText);
    // Measuring writes into its rectangle, so it gets a copy and r keeps its left, top and bottom.
    // The font must be selected first, since the width depends on it. With left 10, a text 30 wide
    // and padding 12, the right edge becomes 52.
    ui::Rect measured = r;
    dc.DrawText(text, measured, ui::kTextCalcRect);
    r.right = ui::SaturatingAdd(r.left, ui::SaturatingAdd(measured.Width(), padding));
    control.SetRect(r);
    ui::ScopedTextStyle style(dc, kBlack, ui::BackgroundMode::Transparent);
    ui::Rect textRect{ui::SaturatingAdd(r.left, inset), r.top, r.right, r.bottom};
    dc.DrawText(text, textRect, kLeftLine);
}

void DrawButtonFrame(ui::Canvas& dc, const ui::Rect& r, int frameKind) {
    switch (frameKind) {
        // This kind still gets a silver outline; the others use the pen the caller has selected.
        case kFrameNone: {
            ui::ScopedPen pen(dc, ui::Pen{ui::PenStyle::Solid, kSilver});
            dc.Rectangle(r);
            break;
        }
        case kFrameNormal: dc.RoundRect(r, 8, 8); break;
        case kFrameBold: {
            dc.RoundRect(r, 12, 12);
            // The two outer outlines only add to the first: filled with the brush, each would
            // paint over the one before and the frame would not come out two pixels thick.
            ui::ScopedBrush hollow(dc, ui::Brush{ui::BrushStyle::Null, 0});
            // For a button from 10,10 to 50,22 this outline runs from 10,9 to 50,23 and the next
            // from 9,9 to 51,23, so the bold frame reaches one pixel outside the rectangle.
            dc.RoundRect(ui::Rect{r.left, Plus(r.top, -1), r.right, Plus(r.bottom, 1)}, 12, 12);
            dc.RoundRect(ui::Rect{Plus(r.left, -1), Plus(r.top, -1), Plus(r.right, 1), Plus(r.bottom, 1)}, 12, 12);
            break;
        }
        case kFrameRectangle: dc.Rectangle(r); break;
        default: break;
    }
}

void DrawBitmapResource(const ui::Defined& bitmap, ui::Canvas& dc) {
    std::string path;
    if (!ui::BitmapResourceImageFile(bitmap.Id(), &path)) return;
    ui::Image image;
    if (ui::ReadBmpFile(path, image)) ui::DrawTransparent(dc, image, 0, 0, ui::kMaxBitmapSide, ui::kMaxBitmapSide, kKeyColor);
}

}  // namespace palmdraw

namespace ui {

void DrawCornerMarks(const Defined* object, Canvas* dc, int bottomInset) {
    if (!object || !dc) return;
    const auto* drawable = dynamic_cast<const IDrawable*>(object);
    const Rect r = drawable ? drawable->GetRect() : AbsoluteRect(object);
    const int left = r.left, top = r.top;
    const int right = SaturatingSub(r.right, 1), bottom = SaturatingSub(SaturatingSub(r.bottom, 1), bottomInset);
    if (right < left || bottom < top) return;
    ScopedPen pen(*dc, Pen{PenStyle::Solid, palmdraw::kSilver});
    // Each stroke is three pixels long, or reaches the opposite edge of a smaller rectangle.
    const int across = static_cast<int>(std::min<long long>(3, static_cast<long long>(right) - left + 1));
    // The subtraction is done in long long because the edges may lie further apart than int can
    // hold.
    const int down = static_cast<int>(std::min<long long>(3, static_cast<long long>(bottom) - top + 1));
    // dx and dy are 1 or -1 and point into the rectangle, so each corner's two strokes run
    // inwards.
    auto corner = [&](int x, int y, int dx, int dy) {
        dc->Line(x, y, SaturatingAdd(x, dx * across), y);
        dc->Line(x, y, x, SaturatingAdd(y, dy * down));
    };
    corner(left, top, 1, 1);
    corner(right, top, -1, 1);
    corner(left, bottom, 1, -1);
    corner(right, bottom, -1, -1);
}

}  // namespace ui
