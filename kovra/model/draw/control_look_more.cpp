#include <algorithm>
#include <string>

#include "kovra/model/core/interfaces.h"
#include "kovra/model/draw/bitmap_draw.h"
#include "kovra/model/draw/bmp_reader.h"
#include "kovra/model/draw/canvas.h"
#include "kovra/model/draw/ide_bitmaps.h"
#include "kovra/model/draw/palm_look.h"
#include "kovra/model/draw/props_read.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/palm/control_image.h"
#include "kovra/model/palm/palm_props.h"

// The Palm look of the list, popup trigger, scroll bar, slider, bitmap, gadget and Graffiti
// shift indicator.
namespace palmdraw {

namespace {

using ui::kPropText;
using PALM::kPropFont;
using PALM::kPropTriggerPopup;
using PALM::kPropBitmap;
using PALM::kPropThumbBitmap;
using PALM::kPropBackBitmap;
using PALM::kPropGadgetType;

const ui::Brush kBlackBrush{ui::BrushStyle::Solid, kBlack};

// The picture of the bitmap resource a property names, when it has one that loads.
bool LoadResourcePicture(const ui::Defined& control, int propId, ui::Image& out) {
    std::string path;
    return ui::BitmapResourceImageFile(IntProp(control, propId), &path) && ui::ReadBmpFile(path, out);
}

}  // namespace

void DrawList(ui::IDrawable& list, ui::Canvas& dc) {
    const ui::Rect r = list.GetRect();  // the list's own GetRect sets H from its rows and font
    const ui::Rect frame{ui::SaturatingSub(r.left, 1), ui::SaturatingSub(r.top, 1), ui::SaturatingAdd(r.right, 1),
                         ui::SaturatingAdd(r.bottom, 1)};
    if (IntProp(list, kPropTriggerPopup) != 0) {
        // A list that only drops down from its popup trigger is outlined faintly.
        ui::ScopedPen pen(dc, ui::Pen{ui::PenStyle::Solid, kSilver});
        dc.Rectangle(frame);
    } else {
        dc.Rectangle(frame);
    }
}

void DrawPopup(ui::IDrawable& popup, ui::Canvas& dc) {
    ui::Rect r = popup.GetRect();
    {
        ui::ScopedBrush brush(dc, kBlackBrush);
        const ui::Point arrow[] = {{Plus(r.left, 3), Plus(r.top, 4)},
                                   {Plus(r.left, 10), Plus(r.top, 4)},
                                   {Plus(r.left, 7), Plus(r.top, 7)},
                                   {Plus(r.left, 6), Plus(r.top, 7)},
                                   {Plus(r.left, 3), Plus(r.top, 4)}};
        dc.Polygon(arrow);
    }
    DrawFittedText(popup, dc, r, 18, 15);
}

void DrawScroll(ui::IDrawable& scroll, ui::Canvas& dc) {
    const ui::Rect r = scroll.GetRect();
    ui::ScopedBrush brush(dc, kBlackBrush);
    const ui::Point up[] = {{Plus(r.left, 3), Plus(r.top, 1)}, {Plus(r.left, 6), Plus(r.top, 4)}, {r.left, Plus(r.top, 4)}};
    const ui::Point down[] = {
        {Plus(r.left, 3), Plus(r.bottom, -2)}, {Plus(r.left, 6), Plus(r.bottom, -5)}, {r.left, Plus(r.bottom, -5)}};
    dc.Polygon(up);
    dc.Polygon(down);
    dc.Rectangle(ui::Rect{Plus(r.left, 2), Plus(r.top, 6), Plus(r.left, 5), Plus(r.bottom, -6)});
}

void DrawSlider(ui::IDrawable& slider, ui::Canvas& dc) {
    const ui::Rect r = slider.GetRect();
    ui::Image back = ui::IdeBitmap(ui::kSliderBackgroundBitmap);
    ui::Image thumb = ui::IdeBitmap(ui::kSliderThumbBitmap);
    const int w = r.Width(), h = r.Height();
    const int bh = back.height;  // the built-in height, whatever picture replaces it
    const int y0 = Plus(Plus(r.top, h / 2), -(bh / 2));
    const int mx = Plus(r.left, w / 2);
    ui::Image custom;
    if (LoadResourcePicture(slider, kPropBackBitmap, custom)) back = std::move(custom);
    if (LoadResourcePicture(slider, kPropThumbBitmap, custom)) thumb = std::move(custom);
    // The background's two ends: a background wider than the slider loses its middle.
    dc.Blit(back, ui::Rect{0, 0, ui::SaturatingSub(mx, r.left), bh}, r.left, y0);
    const int rightWidth = ui::SaturatingSub(r.right, mx);
    const int sx = std::max(0, back.width - rightWidth);
    dc.Blit(back, ui::Rect{sx, 0, sx + rightWidth, bh}, mx, y0);
    dc.Blit(thumb, ui::Rect{0, 0, thumb.width, thumb.height}, Plus(mx, -(thumb.width / 2)),
            Plus(Plus(y0, bh / 2), -(thumb.height / 2)));
}

void DrawBitmapControl(ui::IDrawable& bitmap, PALM::ControlImage& image, ui::Canvas& dc) {
    ui::Rect r = bitmap.GetRect();
    if (!image.Loaded()) {
        std::string path;
        if (ui::BitmapResourceImageFile(IntProp(bitmap, kPropBitmap), &path)) {
            image.path = path;
            if (!ui::ReadBmpFile(path, image.image)) image.image = {};
        }
    }
    if (ui::DrawTransparent(dc, image.image, r.left, r.top, ui::kMaxBitmapSide, ui::kMaxBitmapSide, image.key)) {
        // The control is as large as its picture.
        r.right = Plus(r.left, image.image.width);
        r.bottom = Plus(r.top, image.image.height);
    } else {
        // Without a picture it keeps the size it is made with, so that its placeholder stays
        // there to see and to click; the record stores no size for bitmaps.
        const ui::Size size = bitmap.DefaultSize();
        r.right = Plus(r.left, size.cx);
        r.bottom = Plus(r.top, size.cy);
        bitmap.SetRect(r);
        ui::DrawCornerMarks(&bitmap, &dc, 0);
        ui::ScopedFont font(dc, 0);
        ui::ScopedTextStyle style(dc, kBlack, ui::BackgroundMode::Transparent);
        ui::Rect text = r;
        dc.DrawText("BMP", text, kCentredLine);
    }
    bitmap.SetRect(r);
}

void DrawGadget(ui::IDrawable& gadget, ui::Canvas& dc) {
    ui::Rect r = gadget.GetRect();
    dc.Rectangle(r);
    ui::ScopedFont font(dc, 0);
    ui::ScopedTextStyle style(dc, kBlack, ui::BackgroundMode::Transparent);
    dc.DrawText("[" + TextProp(gadget, kPropGadgetType) + "]", r, kCentredLine);
}

void DrawGraffiti(ui::IDrawable& graffiti, PALM::ControlImage& image, ui::Canvas& dc) {
    if (!image.Loaded()) image.image = ui::IdeBitmap(ui::kGraffitiShiftBitmap);
    const ui::Rect r = graffiti.GetRect();
    dc.Blit(image.image, ui::Rect{0, 0, image.image.width, image.image.height}, r.left, r.top);
}

}  // namespace palmdraw
