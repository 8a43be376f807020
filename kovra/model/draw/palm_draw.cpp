/*
 * Connects each concrete control, menu and resource type to the function that paints it. The
 * overload is chosen at compile time from the static type of the argument, so a caller holding
 * only a base reference cannot reach the right one through here. The painters for controls and
 * menus work on the general drawable interface; where one also needs a picture, the control's own
 * image holder is passed along, and the painter may write to it.
 */
#include "kovra/model/draw/palm_draw.h"

#include "kovra/model/draw/palm_look.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/palm/bitmap.h"
#include "kovra/model/palm/button.h"
#include "kovra/model/palm/check_box.h"
#include "kovra/model/palm/field.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/gadget.h"
#include "kovra/model/palm/graffiti.h"
#include "kovra/model/palm/label.h"
#include "kovra/model/palm/list.h"
#include "kovra/model/palm/popup.h"
#include "kovra/model/palm/push_button.h"
#include "kovra/model/palm/repeat_button.h"
#include "kovra/model/palm/scroll.h"
#include "kovra/model/palm/selector.h"
#include "kovra/model/palm/slider.h"

namespace palmdraw {

void Draw(PALM::Form& form, ui::Canvas& canvas) { DrawForm(form, canvas); }
// Drawing also changes the label: its rectangle is set to the extent of its text.
void Draw(PALM::Label& label, ui::Canvas& canvas) { DrawLabel(label, canvas); }
void Draw(PALM::Field& field, ui::Canvas& canvas) { DrawField(field, canvas); }
void Draw(PALM::Button& button, ui::Canvas& canvas) { DrawButton(button, button.Image(), canvas, false); }
// True asks for a plain rectangle, so the frame property that shapes the other button kinds is not
// read.
void Draw(PALM::PushButton& button, ui::Canvas& canvas) { DrawButton(button, button.Image(), canvas, true); }
void Draw(PALM::RepeatButton& button, ui::Canvas& canvas) { DrawButton(button, button.Image(), canvas, false); }
void Draw(PALM::CheckBox& box, ui::Canvas& canvas) { DrawCheckBox(box, canvas); }
void Draw(PALM::Popup& popup, ui::Canvas& canvas) { DrawPopup(popup, canvas); }
void Draw(PALM::List& list, ui::Canvas& canvas) { DrawList(list, canvas); }
void Draw(PALM::Selector& selector, ui::Canvas& canvas) { DrawSelector(selector, canvas); }
// The holder lets a loaded picture serve later drawings without reading the file again. The
// control's rectangle is rewritten to the picture's size, or to the default size when there is
// none.
void Draw(PALM::Bitmap& bitmap, ui::Canvas& canvas) { DrawBitmapControl(bitmap, bitmap.Image(), canvas); }
void Draw(PALM::Graffiti& graffiti, ui::Canvas& canvas) { DrawGraffiti(graffiti, graffiti.Image(), canvas); }
void Draw(PALM::Scroll& scroll, ui::Canvas& canvas) { DrawScroll(scroll, canvas); }
void Draw(PALM::Gadget& gadget, ui::Canvas& canvas) { DrawGadget(gadget, canvas); }
void Draw(PALM::Slider& slider, ui::Canvas& canvas) { DrawSlider(slider, canvas); }
void Draw(ui::MenuBar& bar, ui::Canvas& canvas) { DrawMenuBar(bar, canvas); }
void Draw(ui::Menu& menu, ui::Canvas& canvas) { DrawMenu(menu, canvas); }
void Draw(ui::MenuItem& item, ui::Canvas& canvas) { DrawMenuItem(item, canvas); }
void Draw(ui::ResBitmap& bitmap, ui::Canvas& canvas) { DrawBitmapResource(bitmap, canvas); }

}  // namespace palmdraw
