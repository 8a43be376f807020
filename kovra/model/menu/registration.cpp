#include "kovra/model/core/factory.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"

namespace ui {

// Registers the menu bar, menu and menu item classes with the factories.
void RegisterMenus(ClassRegistry& registry) {
    registry.Add<Menu>("ui::Menu", Menu::kTypeCode);
    registry.Add<MenuItem>("ui::MenuItem", MenuItem::kTypeCode);
    registry.Add<MenuBar>("ui::MenuBar", MenuBar::kTypeCode);
}

}  // namespace ui
