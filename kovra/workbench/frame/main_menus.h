// What the main window's menu bar holds, as data: the menus' titles and, in order, their entries
// with command, text and kind. The command ids, the menus' own keys, the command catalog and the
// wx items all come from here; the items are made from it once (see CMainFrame::MakeMenuItems)
// and from then on live in the wx menus alone.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <wx/defs.h>

namespace workbench {

// The lists among the entries that change while the program runs.
enum class MenuList { None, Toolbars, RecentProjects, UserTools, OpenEditors };

struct MenuEntry {
    int command = 0;                  // 0: a separator (or a list)
    const char* text = "";            // with the mnemonic's "&" and, after a tab, the own key
    wxItemKind kind = wxITEM_NORMAL;  // wxITEM_NORMAL or wxITEM_CHECK
    std::vector<MenuEntry> submenu;   // a submenu's entries
    bool isSubmenu = false;
    MenuList list = MenuList::None;   // where a list's entries stand, as it is at the time
};

// An entry of a list as the list is now (CMainFrame::EntriesOf).
struct ListedEntry {
    int command = 0;  // 0: a separator
    std::string text;
    wxItemKind kind = wxITEM_NORMAL;
    friend bool operator==(const ListedEntry&, const ListedEntry&) = default;
};

struct MenuTitle {
    const char* title;  // with the mnemonic's "&"
    std::vector<MenuEntry> entries;
};

// The menu bar, left to right.
const std::vector<MenuTitle>& MainMenus();

// Each command of the menu bar's entries with the key its entry names (empty when none).
const std::map<int, std::string>& MenuOwnKeys();

}  // namespace workbench
