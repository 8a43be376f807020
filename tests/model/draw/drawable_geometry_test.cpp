// Default sizes, resize handles and owner forms of every drawable kind, as the designers use them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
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

namespace {

// Returns the base pointer, so that every kind has a maker of the same signature and fits in one
// table. T must be default constructible.
template <class T>
std::unique_ptr<ui::IDrawable> Make() {
    return std::make_unique<T>();
}

TEST(DrawableGeometry, DefaultSizeAndHandleMaskOfEachKind) {
    // The mask has one bit for each handle: 0xFF sets all eight, 0 none. 0xA0 and 0x50 set two
    // bits each and share none, so a check box and a selector offer different handles despite
    // their equal size.
    const struct {
        const char* kind;
        std::function<std::unique_ptr<ui::IDrawable>()> make;
        ui::Size size;
        int mask;
    } kinds[] = {
        {"Form", Make<PALM::Form>, {160, 160}, 0xFF},
        {"Button", Make<PALM::Button>, {40, 12}, 0xFF},
        {"PushButton", Make<PALM::PushButton>, {40, 12}, 0xFF},
        {"RepeatButton", Make<PALM::RepeatButton>, {40, 12}, 0xFF},
        {"CheckBox", Make<PALM::CheckBox>, {40, 12}, 0xA0},
        {"Selector", Make<PALM::Selector>, {40, 12}, 0x50},
        {"Label", Make<PALM::Label>, {60, 12}, 0},
        {"Field", Make<PALM::Field>, {60, 12}, 0xA0},
        {"List", Make<PALM::List>, {60, 44}, 0xA0},
        {"Popup", Make<PALM::Popup>, {40, 12}, 0},
        {"Scroll", Make<PALM::Scroll>, {7, 80}, 0xFF},
        {"Slider", Make<PALM::Slider>, {80, 12}, 0xFF},
        {"Bitmap", Make<PALM::Bitmap>, {32, 32}, 0},
        {"Gadget", Make<PALM::Gadget>, {60, 60}, 0xFF},
        {"Graffiti", Make<PALM::Graffiti>, {12, 12}, 0},
        {"MenuBar", Make<ui::MenuBar>, {160, 15}, 0},
        {"Menu", Make<ui::Menu>, {0, 0}, 0},
        {"MenuItem", Make<ui::MenuItem>, {0, 0}, 0},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        // The object is new and has no parent, so its size and mask must not depend on a form
        // being there. Calls go through ui::IDrawable, which tests the overrides of each kind.
        auto object = k.make();
        EXPECT_EQ(object->DefaultSize(), k.size);
        EXPECT_EQ(object->GetHandleMask(), k.mask);
    }
}

TEST(DrawableGeometry, RectangleIsPositionPlusSize) {
    PALM::Button button;
    // The rectangle is given by its edges but stored as position and size: 23 - 3 = 20 wide and 16
    // - 4 = 12 high.
    button.SetRect(ui::Rect{3, 4, 23, 16});
    EXPECT_EQ(button.GetProp(ui::kPropX).GetInt(), 3);
    EXPECT_EQ(button.GetProp(ui::kPropY).GetInt(), 4);
    EXPECT_EQ(button.GetProp(ui::kPropW).GetInt(), 20);
    EXPECT_EQ(button.GetProp(ui::kPropH).GetInt(), 12);
    // Moves the button back to the origin as well as giving it its default size; the earlier
    // position 3, 4 is not kept.
    button.ResetRect();
    EXPECT_EQ(button.GetRect(), (ui::Rect{0, 0, 40, 12}));
}

TEST(DrawableGeometry, OwnerFormsOfControlsAndMenus) {
    auto form = std::make_unique<PALM::Form>();
    // The parent takes over the object and AddChild hands back a plain pointer to it. These
    // pointers are good only as long as `form` lives, and must not be deleted.
    auto* button = dynamic_cast<PALM::Button*>(form->AddChild(std::make_unique<PALM::Button>()));
    auto* bar = dynamic_cast<ui::MenuBar*>(form->AddChild(std::make_unique<ui::MenuBar>()));
    auto* menu = dynamic_cast<ui::Menu*>(bar->AddChild(std::make_unique<ui::Menu>()));
    auto* item = dynamic_cast<ui::MenuItem*>(menu->AddChild(std::make_unique<ui::MenuItem>()));
    // A form is its own owner form, which is where the search upwards ends. The menu item has the
    // longest way to it, through menu and menu bar.
    EXPECT_EQ(form->OwnerForm(), form.get());
    EXPECT_EQ(button->OwnerForm(), form.get());
    EXPECT_EQ(bar->OwnerForm(), form.get());
    EXPECT_EQ(menu->OwnerForm(), form.get());
    EXPECT_EQ(item->OwnerForm(), form.get());
    // With no parent there is no form to find, and the answer is null rather than an error, so
    // callers have to allow for it.
    ui::MenuItem loose;
    ui::Menu lonely;
    EXPECT_EQ(loose.OwnerForm(), nullptr);
    EXPECT_EQ(lonely.OwnerForm(), nullptr);
}

}  // namespace
