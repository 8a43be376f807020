/*
 * Sets up a menu bar node with its starting size and commands, and passes drawing, ordering and
 * record conversion on to helpers.
 */
#include "kovra/model/menu/menu_bar.h"

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/menu/menu_shared.h"
#include "kovra/model/record/record_io.h"

namespace ui {

MenuBar::MenuBar() {
    const int id = NewControlId();
    SetId(id);
    HideGeometry(*this);
    AddProp(kPropName, prop(DefaultObjectName("menuBar", id)), 0);
    // The width is a minimum: Layout keeps the height at 15 but widens the bar past 160 when the
    // titles need it.
    SetRect({0, 0, kWidth, kHeight});
    Categories().push_back({"Attributes", {kPropName}});
    SetImageIndex(kImage);
    Commands().emplace_back(12142, 0, kActionAddMenu);
    Commands().emplace_back(0, MenuCommand::kSeparator, 0);
    AddEditableNodeCommands();
}

void MenuBar::Draw(Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

// Layout walks the menus in child order, so sort before the layout that is to show the result.
void MenuBar::SortChildren() { SortByCentre(*this); }

void MenuBar::FromRecord(const MenuBarRecord& record) { record::ReadRecord(*this, record); }
void MenuBar::ToRecord(MenuBarRecord& record) const { record::WriteRecord(*this, record); }

}  // namespace ui
