#include "kovra/model/core/factory.h"

namespace ui {

// Registers the menu bar, menu and menu item classes with the factories.
void RegisterMenus(ClassRegistry& registry) {}

}  // namespace ui
