// What the main window's menu bar holds, as data: the menus' titles and, in order, their entries
// with command, text and kind. The command ids, the menus' own keys and the wx items all come
// from here; the items are made from it once (see CMainFrame::MakeMenuItems) and from then on
// live in the wx menus alone.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <wx/defs.h>

namespace workbench {

struct MenuEntry {
    int command = 0;                  // 0: a separator
    const char* text = "";            // with the mnemonic's "&" and, after a tab, the own key
    wxItemKind kind = wxITEM_NORMAL;  // wxITEM_NORMAL or wxITEM_CHECK
    std::vector<MenuEntry> submenu;   // a submenu's entries; the Toolbars submenu is filled later
    bool isSubmenu = false;
};

struct MenuTitle {
    const char* title;  // with the mnemonic's "&"
    std::vector<MenuEntry> entries;
};

// The menu bar, left to right. Lists that change while the program runs follow entries of their
// own: the recent projects the last separator of Project, the user tools that of Tools, and the
// open editors come first in Window.
const std::vector<MenuTitle>& MainMenus();

// Each command of the menu bar's entries with the key its entry names (empty when none).
const std::map<int, std::string>& MenuOwnKeys();

}  // namespace workbench
