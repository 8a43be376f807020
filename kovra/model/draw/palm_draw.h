#pragma once

// Drawing of Palm forms, controls, menus and bitmap resources in the look of the handheld,
// into the model's headless canvas. Each drawable's Draw forwards here. Some kinds take their size
// from what they draw (a label from its text, a bitmap from its picture), so the objects are
// not const.

#include "kovra/model/model_fwd.h"

namespace palmdraw {

void Draw(PALM::Form& form, ui::Canvas& canvas);
void Draw(PALM::Label& label, ui::Canvas& canvas);
void Draw(PALM::Field& field, ui::Canvas& canvas);
void Draw(PALM::Button& button, ui::Canvas& canvas);
void Draw(PALM::PushButton& button, ui::Canvas& canvas);
void Draw(PALM::RepeatButton& button, ui::Canvas& canvas);
void Draw(PALM::CheckBox& box, ui::Canvas& canvas);
void Draw(PALM::Popup& popup, ui::Canvas& canvas);
void Draw(PALM::List& list, ui::Canvas& canvas);
void Draw(PALM::Selector& selector, ui::Canvas& canvas);
void Draw(PALM::Bitmap& bitmap, ui::Canvas& canvas);
void Draw(PALM::Graffiti& graffiti, ui::Canvas& canvas);
void Draw(PALM::Scroll& scroll, ui::Canvas& canvas);
void Draw(PALM::Gadget& gadget, ui::Canvas& canvas);
void Draw(PALM::Slider& slider, ui::Canvas& canvas);
void Draw(ui::MenuBar& bar, ui::Canvas& canvas);
void Draw(ui::Menu& menu, ui::Canvas& canvas);
void Draw(ui::MenuItem& item, ui::Canvas& canvas);
void Draw(ui::ResBitmap& bitmap, ui::Canvas& canvas);

}  // namespace palmdraw
