#pragma once

// Drawing of Palm forms, controls, menus and bitmap resources in the look of the handheld,
// into the model's headless canvas. Each drawable's Draw forwards here.

namespace PALM {
class Form;
class Label;
class Field;
class Button;
class PushButton;
class RepeatButton;
class CheckBox;
class Popup;
class List;
class Selector;
class Bitmap;
class Graffiti;
class Scroll;
class Gadget;
class Slider;
}  // namespace PALM

namespace ui {
class Canvas;
class MenuBar;
class Menu;
class MenuItem;
class ResBitmap;
}  // namespace ui

namespace palmdraw {

void Draw(const PALM::Form& form, ui::Canvas& canvas);
void Draw(const PALM::Label& label, ui::Canvas& canvas);
void Draw(const PALM::Field& field, ui::Canvas& canvas);
void Draw(const PALM::Button& button, ui::Canvas& canvas);
void Draw(const PALM::PushButton& button, ui::Canvas& canvas);
void Draw(const PALM::RepeatButton& button, ui::Canvas& canvas);
void Draw(const PALM::CheckBox& box, ui::Canvas& canvas);
void Draw(const PALM::Popup& popup, ui::Canvas& canvas);
void Draw(const PALM::List& list, ui::Canvas& canvas);
void Draw(const PALM::Selector& selector, ui::Canvas& canvas);
void Draw(const PALM::Bitmap& bitmap, ui::Canvas& canvas);
void Draw(const PALM::Graffiti& graffiti, ui::Canvas& canvas);
void Draw(const PALM::Scroll& scroll, ui::Canvas& canvas);
void Draw(const PALM::Gadget& gadget, ui::Canvas& canvas);
void Draw(const PALM::Slider& slider, ui::Canvas& canvas);
void Draw(const ui::MenuBar& bar, ui::Canvas& canvas);
void Draw(const ui::Menu& menu, ui::Canvas& canvas);
void Draw(const ui::MenuItem& item, ui::Canvas& canvas);
void Draw(const ui::ResBitmap& bitmap, ui::Canvas& canvas);

}  // namespace palmdraw
