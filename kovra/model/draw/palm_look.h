#pragma once

#include <string>

#include "kovra/model/core/geometry.h"
#include "kovra/model/draw/canvas.h"
#include "kovra/model/draw/image.h"

namespace ui {
class Defined;
class IDrawable;
}  // namespace ui

namespace PALM {
struct ControlImage;
}

// The Palm look of each drawable kind, on the model's common interfaces, so that the kinds'
// own Draw operations only pick the right function. Every function draws at the object's
// rectangle in form coordinates; those that size the object from its text or picture set its
// rectangle as they go.
namespace palmdraw {

// Colours of the Palm look (0x00BBGGRR).
inline constexpr ui::Color kBlack = 0x000000;
inline constexpr ui::Color kWhite = 0xFFFFFF;
inline constexpr ui::Color kSilver = 0xC0C0C0;
inline constexpr ui::Color kTitleColor = 0x960032;
inline constexpr ui::Color kKeyColor = 0xFF80FF;

// Text on one line, centred vertically, cut with an ellipsis: left-aligned or centred.
inline constexpr unsigned kLeftLine = ui::kTextVCenter | ui::kTextSingleLine | ui::kTextEndEllipsis;
inline constexpr unsigned kCentredLine = ui::kTextCenter | kLeftLine;

// a + b held at the limits of int: every coordinate sum of the look goes through it, since a
// damaged project file or a pasted text may place a control anywhere.
inline int Plus(int a, int b) { return ui::SaturatingAdd(a, b); }

// The Frame property of the button kinds.
enum FrameKind { kFrameNone = 0, kFrameNormal = 1, kFrameBold = 2, kFrameRectangle = 3 };

// A button's text: centred on one line, transparent, with end ellipsis, in a rectangle one
// pixel wider to the right.
void DrawPalmText(ui::Canvas& dc, const std::string& text, int fontId, ui::Rect r);
void DrawButtonFrame(ui::Canvas& dc, const ui::Rect& r, int frameKind);

// The selector's and the popup's text: the control's width follows the text plus `padding`,
// and the text is drawn left-aligned on one line, `inset` pixels in, in the control's font.
void DrawFittedText(ui::IDrawable& control, ui::Canvas& dc, ui::Rect r, int padding, int inset);

void DrawForm(ui::IDrawable& form, ui::Canvas& dc);
void DrawButton(ui::IDrawable& button, PALM::ControlImage& image, ui::Canvas& dc, bool push);
void DrawCheckBox(ui::IDrawable& box, ui::Canvas& dc);
void DrawSelector(ui::IDrawable& selector, ui::Canvas& dc);
void DrawLabel(ui::IDrawable& label, ui::Canvas& dc);
void DrawField(ui::IDrawable& field, ui::Canvas& dc);
void DrawList(ui::IDrawable& list, ui::Canvas& dc);
void DrawPopup(ui::IDrawable& popup, ui::Canvas& dc);
void DrawScroll(ui::IDrawable& scroll, ui::Canvas& dc);
void DrawSlider(ui::IDrawable& slider, ui::Canvas& dc);
// The control keeps its picture in `image` between drawings.
void DrawBitmapControl(ui::IDrawable& bitmap, PALM::ControlImage& image, ui::Canvas& dc);
void DrawGadget(ui::IDrawable& gadget, ui::Canvas& dc);
void DrawGraffiti(ui::IDrawable& graffiti, PALM::ControlImage& image, ui::Canvas& dc);
void DrawMenuBar(ui::IDrawable& bar, ui::Canvas& dc);
void DrawMenu(ui::IDrawable& menu, ui::Canvas& dc);
void DrawMenuItem(ui::IDrawable& item, ui::Canvas& dc);
// A bitmap resource's picture at the canvas origin.
void DrawBitmapResource(const ui::Defined& bitmap, ui::Canvas& dc);

}  // namespace palmdraw
