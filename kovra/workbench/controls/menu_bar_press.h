// A press of a mouse button on a menu bar, heard before the toolkit opens the menu under it. wx
// tells of a menu only once the toolkit has measured and mapped it, too late to give the menu
// its entries.
#pragma once

#include <functional>

class wxMenuBar;

namespace controls {

// Calls press whenever a mouse button goes down on the bar, before the toolkit acts on it;
// nothing where the toolkit has no such signal.
void OnMenuBarPress(wxMenuBar& bar, std::function<void()> press);

}  // namespace controls
