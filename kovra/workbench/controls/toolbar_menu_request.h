// The context menu asked for on a toolbar's own surface. GTK's toolbar tells wx of right clicks
// on its buttons only; a right click (or the menu key) on the rest of it is its own signal.
#pragma once

#include <functional>

class wxToolBar;

namespace controls {

// Calls ask (after the toolkit's handling of the click) when the developer asks for the
// toolbar's context menu anywhere on it outside its buttons; nothing where the toolkit has no
// such signal.
void OnToolbarMenuRequest(wxToolBar& toolbar, std::function<void()> ask);

}  // namespace controls
