/*
 * Sets up a menu node and passes its drawing, ordering and record conversion on to helpers. The
 * constructor takes an id first, because the default name and text are both made from it.
 */
#include "kovra/model/menu/menu.h"

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/menu/menu_shared.h"
#include "kovra/model/record/record_io.h"

namespace ui {

Menu::Menu() {
    const int id = NewFileId();
    SetId(id);
    // The four geometry properties are not added here, so the base classes must already have them
    // when this runs.
    HideGeometry(*this);
    AddProp(kPropName, prop(DefaultObjectName("menu", id)), 0);
    AddProp(kPropText, prop(DefaultObjectName("MenuText", id)), 0);
    Categories().push_back({"Attributes", {kPropName, kPropText}});
    SetImageIndex(kImage);
    // Menus lie side by side, so moving one is to the left or right.
    Commands().emplace_back(0, MenuCommand::kSeparator, 0);
    Commands().emplace_back(102, 0, kActionMoveUp);
    Commands().emplace_back(103, 0, kActionMoveDown);
    Commands().emplace_back(0, MenuCommand::kSeparator, 0);
    Commands().emplace_back(12143, 0, kActionAddMenuItem);
    Commands().emplace_back(12230, 0, kActionAddSeparator);
    Commands().emplace_back(0, MenuCommand::kSeparator, 0);
    Commands().emplace_back(12099, 0, kActionDelete);
}

void Menu::Draw(Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

// Reads the item rectangles, which MenuBar::Layout assigns. Layout stacks items in child order, so
// the new order shows only after the next layout.
void Menu::SortChildren() { SortByCentre(*this); }

void Menu::FromRecord(const MenuRecord& record) { record::ReadRecord(*this, record); }
void Menu::ToRecord(MenuRecord& record) const { record::WriteRecord(*this, record); }

}  // namespace ui
