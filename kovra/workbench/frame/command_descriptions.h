// What each command does, in a line: the keyboard map's description column, and what the status
// bar says while its menu item or toolbar button is highlighted.
#pragma once

namespace workbench {

// Empty for a command without a description of its own. The keyboard map, the menus' and
// toolbars' fly-by help in the status bar and the context menus all read this one table.
const char* CommandDescription(int command);

}  // namespace workbench
