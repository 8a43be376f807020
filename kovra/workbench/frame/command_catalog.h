// The frame's commands as the Customize dialog offers them: one category per menu of the menu
// bar, holding the entries of that menu (and its submenus) with their texts and keys.
#pragma once

#include <string>
#include <vector>

namespace workbench {

class CMainFrame;

struct CatalogEntry {
    int command = 0;
    std::string text;  // without the mnemonic's "&" and without the key
    std::string key;   // the key the menu names, as written there; empty when none
};

struct CommandCategory {
    std::string name;
    std::vector<CatalogEntry> commands;
};

// The menu bar's categories: each menu's entries (and its submenus'), a command once, with the key
// the program gives it. Read from the menus' description and the lists as they are now, so the
// menus' entries need not be made.
std::vector<CommandCategory> MenuCatalog(CMainFrame& frame);
// The source editor's own commands, as "Editor".
CommandCategory EditorCategory();
// The menu bar's categories, then "Editor" with the source editor's own commands.
std::vector<CommandCategory> CommandCatalog(CMainFrame& frame);
// The command's text in the catalogue; "command N" when it has none.
std::string CommandName(const std::vector<CommandCategory>& catalog, int command);

}  // namespace workbench
