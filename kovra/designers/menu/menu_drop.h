// What a drag in the menu designer does to the model once the mouse is let go: a menu dropped
// in the bar's strip takes its place among the menus by its centre; menu items dropped on a
// menu move into it and every menu keeps its items ordered by height. No window code.
#pragma once

#include <utility>
#include <vector>

#include "kovra/designers/form/control_tracker.h"

namespace designers {

// The menu bar of a menu bar, menu or menu item; null for anything else.
ui::IDrawable* FindOwningMenuBar(ui::Defined* object);

// Each object of the bar's subtree with its parent's id, in tree order: compared before and
// after a drag, it tells whether the drag changed the menus at all.
using MenuOrder = std::vector<std::pair<int, int>>;
MenuOrder MenuOrderOf(const ui::Defined& bar);

// Sorts the bar's menus by centre when the dragged menu's centre lies inside the strip
// (0 < y < 15); true when it did.
bool SortMenusIfInStrip(ui::Defined& bar, const ui::Rect& menuRect);

struct MenuDropResult {
    int firstMovedId = 0;  // 0 when no item changed menus
    int oldParentId = 0;
    int newMenuId = 0;
};

// Drops the selected items (the first one's horizontal centre decides) on the menu whose
// rectangle holds that centre strictly between its left and right; items of other menus move
// there, and that menu sorts its items by height. A centre on no menu moves nothing.
MenuDropResult DropMenuItems(ui::Defined& bar, const std::vector<ui::Defined*>& selectedItems);

}  // namespace designers
