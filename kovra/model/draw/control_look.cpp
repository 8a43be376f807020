#include <algorithm>
#include <string>

#include "kovra/model/core/interfaces.h"
#include "kovra/model/draw/bitmap_draw.h"
#include "kovra/model/draw/bmp_reader.h"
#include "kovra/model/draw/canvas.h"
#include "kovra/model/draw/palm_font.h"
#include "kovra/model/draw/palm_look.h"
#include "kovra/model/draw/props_read.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/palm/control_image.h"
#include "kovra/model/palm/palm_props.h"

// The Palm look of the button kinds, the check box, the selector, the label and the field.
namespace palmdraw {

namespace {

using ui::kPropText;
using PALM::kPropNormalBitmap;
using PALM::kPropFont;
using PALM::kPropGraphic;
using PALM::kPropFrame;
using PALM::kPropUnderline;
using PALM::kPropMultiline;

ui::Rect Grown(const ui::Rect& r) {
    return ui::Rect{ui::SaturatingSub(r.left, 1), ui::SaturatingSub(r.top, 1), ui::SaturatingAdd(r.right, 1),
                    ui::SaturatingAdd(r.bottom, 1)};
}

// A dotted black pen: one pixel set, one left out.
const ui::Pen kDottedPen{ui::PenStyle::Dot, kBlack};

// The picture of a graphic button, loaded again at every drawing, drawn centred in the frame.
void DrawButtonPicture(ui::IDrawable& button, PALM::ControlImage& image, ui::Canvas& dc, const ui::Rect& frame) {
    std::string path;
    bool loaded = false;
    if (ui::BitmapResourceImageFile(IntProp(button, kPropNormalBitmap), &path)) {
        image.path = path;
        loaded = ui::ReadBmpFile(path, image.image);
    }
    if (!loaded) {
        image.image = {};
        ui::DrawCornerMarks(&button, &dc, 0);
        return;
    }
    const ui::Point at = ui::CentreInRect(frame, image.image.width, image.image.height);
    ui::DrawTransparent(dc, image.image, at.x, at.y, ui::SaturatingSub(frame.right, frame.left),
                      ui::SaturatingSub(frame.bottom, frame.top), image.key);
}

}  // namespace

void DrawButton(ui::IDrawable& button, PALM::ControlImage& image, ui::Canvas& dc, bool push) {
    const ui::Rect frame = Grown(button.GetRect());
    if (push) dc.Rectangle(frame);
    else DrawButtonFrame(dc, frame, IntProp(button, kPropFrame, kFrameNormal));
    if (BoolProp(button, kPropGraphic)) DrawButtonPicture(button, image, dc, frame);
    else DrawPalmText(dc, TextProp(button, kPropText), IntProp(button, kPropFont), frame);
}

void DrawCheckBox(ui::IDrawable& box, ui::Canvas& dc) {
    const ui::Rect r = box.GetRect();
    dc.Rectangle(ui::Rect{Plus(r.left, 2), Plus(r.top, 2), Plus(r.left, 10), Plus(r.top, 10)});
    ui::ScopedFont font(dc, IntProp(box, kPropFont));
    ui::ScopedTextStyle style(dc, kBlack, ui::BackgroundMode::Transparent);
    // The label stands a few pixels after the box, as on the handheld, so that a check box of the
    // default width holds a short label ("Done") whole.
    ui::Rect text{Plus(r.left, 14), r.top, r.right, r.bottom};
    dc.DrawText(TextProp(box, kPropText), text, kLeftLine);
}

void DrawSelector(ui::IDrawable& selector, ui::Canvas& dc) {
    ui::Rect r = selector.GetRect();
    {
        ui::ScopedPen pen(dc, kDottedPen);
        dc.Rectangle(Grown(r));
    }
    DrawFittedText(selector, dc, r, 4, 3);
}

void DrawLabel(ui::IDrawable& label, ui::Canvas& dc) {
    ui::Rect r = label.GetRect();
    ui::ScopedFont font(dc, IntProp(label, kPropFont));
    const std::string text = TextProp(label, kPropText);
    // The label takes the extent of its text: its longest line by all its lines.
    dc.DrawText(text, r, ui::kTextCalcRect);
    label.SetRect(r);
    ui::ScopedTextStyle style(dc, kBlack, ui::BackgroundMode::Transparent);
    dc.DrawText(text, r, kCentredLine);
}

void DrawField(ui::IDrawable& field, ui::Canvas& dc) {
    ui::DrawCornerMarks(&field, &dc, 1);
    const int fontId = IntProp(field, kPropFont);
    if (!palm::IsPalmFontId(fontId) || !BoolProp(field, kPropUnderline)) return;
    const ui::Rect r = field.GetRect();
    const int h = palm::kFonts[fontId].height;
    const bool multiline = BoolProp(field, kPropMultiline);
    ui::ScopedPen pen(dc, kDottedPen);
    ui::ScopedBrush hollow(dc, ui::Brush{ui::BrushStyle::Null, 0});
    // Rows are counted wide and only those that can reach the canvas are drawn: the height of
    // a field from a project file may run to the end of int.
    long long y = static_cast<long long>(r.top) + h - 1;
    const long long last = std::min<long long>(r.bottom, dc.Clip().bottom - 1);
    if (multiline && y < dc.Clip().top) y += (dc.Clip().top - y) / h * h;
    for (; y <= last; y += h) {
        dc.Line(r.left, static_cast<int>(y), r.right, static_cast<int>(y));
        if (!multiline) break;
    }
}

}  // namespace palmdraw
