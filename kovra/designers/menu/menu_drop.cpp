/*
 * Applies a finished drag to the menu tree, going by the rectangles the dragged objects now have.
 * A menu dropped in the strip has its bar sorted again; dropped items are detached from their
 * menus and added to the one under them. The order snapshot taken before and after tells the
 * caller whether anything changed.
 */
#include "kovra/designers/menu/menu_drop.h"

#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"

namespace designers {
namespace {

int IdOf(const ui::Defined& object) { return object.HasId() ? object.Id() : 0; }

// Lists children depth first, without the bar itself: bar 1 with menus 2 and 4, and item 3 in menu
// 2, gives (2,1), (3,2), (4,1).
void CollectOrder(const ui::Defined& parent, MenuOrder& order) {
    for (const auto& child : parent.Children()) {
        order.emplace_back(IdOf(*child), IdOf(parent));
        CollectOrder(*child, order);
    }
}

}  // namespace

// Looks up a fixed number of levels, one for a menu and two for an item. A menu or item not
// attached to a bar gives null, as a cast of a null parent does.
ui::IDrawable* FindOwningMenuBar(ui::Defined* object) {
    if (!object) return nullptr;
    if (auto* bar = dynamic_cast<ui::MenuBar*>(object)) return bar;
    ui::Defined* parent = object->Parent();
    if (dynamic_cast<ui::Menu*>(object)) return dynamic_cast<ui::MenuBar*>(parent);
    if (dynamic_cast<ui::MenuItem*>(object) && parent) return dynamic_cast<ui::MenuBar*>(parent->Parent());
    return nullptr;
}

MenuOrder MenuOrderOf(const ui::Defined& bar) {
    MenuOrder order;
    CollectOrder(bar, order);
    return order;
}

bool SortMenusIfInStrip(ui::Defined& bar, const ui::Rect& r) {
    const int cy = (r.top + r.bottom) / 2;
    if (!(cy > 0 && cy < ui::MenuBar::kHeight)) return false;
    if (auto* drawable = dynamic_cast<ui::IDrawable*>(&bar)) drawable->SortChildren();
    return true;
}

MenuDropResult DropMenuItems(ui::Defined& bar, const std::vector<ui::Defined*>& selectedItems) {
    MenuDropResult result;
    if (selectedItems.empty()) return result;
    auto* first = dynamic_cast<ui::MenuItem*>(selectedItems.front());
    if (!first || !first->Parent() || first->Parent()->Parent() != &bar || !dynamic_cast<ui::MenuBar*>(&bar))
        return result;
    const ui::Rect fr = first->GetRect();
    const int cx = (fr.left + fr.right) / 2;
    for (const auto& child : bar.Children()) {
        auto* menu = dynamic_cast<ui::Menu*>(child.get());
        if (!menu) continue;
        const ui::Rect mr = menu->GetRect();
        // An item from 50 to 90 has its centre at 70 and lands on a menu from 40 to 100. A centre
        // exactly on an edge does not count.
        if (!(mr.left < cx && cx < mr.right)) continue;
        for (ui::Defined* item : selectedItems) {
            ui::Defined* parent = item ? item->Parent() : nullptr;
            // Items already in this menu are not moved, but the sort below still gives them their
            // new place.
            if (!dynamic_cast<ui::MenuItem*>(item) || !parent || parent == menu) continue;
            const int oldParent = IdOf(*parent);
            auto owned = parent->DetachChild(item);
            if (!owned) continue;
            // Ownership passes from the old parent to this menu, so item stays valid for the lines
            // below.
            menu->AddChild(std::move(owned), true);
            if (result.firstMovedId == 0) {
                result.firstMovedId = IdOf(*item);
                result.oldParentId = oldParent;
                result.newMenuId = IdOf(*menu);
            }
        }
        menu->SortChildren();
        break;
    }
    return result;
}

}  // namespace designers
