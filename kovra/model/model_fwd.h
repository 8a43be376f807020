#pragma once
// Forward declarations of the model's resource classes, for headers that only name them.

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
class AppRes;
class Icon;
class ResString;
class ResBitmap;
}  // namespace ui
