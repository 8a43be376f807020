#include "kovra/model/draw/palm_draw.h"

namespace palmdraw {

void Draw(const PALM::Form&, ui::Canvas&) {}
void Draw(const PALM::Label&, ui::Canvas&) {}
void Draw(const PALM::Field&, ui::Canvas&) {}
void Draw(const PALM::Button&, ui::Canvas&) {}
void Draw(const PALM::PushButton&, ui::Canvas&) {}
void Draw(const PALM::RepeatButton&, ui::Canvas&) {}
void Draw(const PALM::CheckBox&, ui::Canvas&) {}
void Draw(const PALM::Popup&, ui::Canvas&) {}
void Draw(const PALM::List&, ui::Canvas&) {}
void Draw(const PALM::Selector&, ui::Canvas&) {}
void Draw(const PALM::Bitmap&, ui::Canvas&) {}
void Draw(const PALM::Graffiti&, ui::Canvas&) {}
void Draw(const PALM::Scroll&, ui::Canvas&) {}
void Draw(const PALM::Gadget&, ui::Canvas&) {}
void Draw(const PALM::Slider&, ui::Canvas&) {}
void Draw(const ui::MenuBar&, ui::Canvas&) {}
void Draw(const ui::Menu&, ui::Canvas&) {}
void Draw(const ui::MenuItem&, ui::Canvas&) {}
void Draw(const ui::ResBitmap&, ui::Canvas&) {}

}  // namespace palmdraw
